/*
 * Builds and runs a card row with a title, a number field and a photo that gives way to a
 * placeholder. buildNib lays out the views and fills the outlets, which awakeFromNib then needs to
 * wire the photo tap, embed the number field and apply the styles. From then on taps, focus
 * changes and edits go to whichever script functions the cell holds at that moment. The height
 * constraint links the margin flag to the measured size: setHasExtraBottomMargin writes its
 * constant and sizeThatFits reads it.
 */
#include "app/capture/distance/OdometerControllerReadingViewCell.h"

#include "app/expense/ExpensePagesStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIAmountTextField.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(OdometerControllerReadingViewCell);
TALLYVANE_REGISTER_NIB(OdometerControllerReadingViewCell);

namespace {
// Used for both outer margins and for the gap between the text column and the photo, which is why
// the text widths subtract it three times.
constexpr double kSide = 15;
constexpr double kImageSide = 90;
}  // namespace

UINib::Objects OdometerControllerReadingViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<OdometerControllerReadingViewCell>(kContentHeight);
    double width = card->bounds().width();
    // On a card 345 wide the title gets 345 - 45 - 90 = 210 and ends at 225; the photo starts at
    // 345 - 15 - 90 = 240, leaving the gap of 15.
    auto title = std::make_shared<UILabel>(CGRect(kSide, 15, width - 3 * kSide - kImageSide, 15));
    auto amount = std::make_shared<UIView>(CGRect(kSide, 34, width - 3 * kSide - kImageSide, 30));
    auto photo =
        std::make_shared<UIImageView>(CGRect(width - kSide - kImageSide, 15, kImageSide, kImageSide));
    // Has the same frame as the photo and is pinned to its four edges below, so hiding or showing
    // it swaps the two without moving anything.
    auto placeholder =
        std::make_shared<UIImageView>(CGRect(width - kSide - kImageSide, 15, kImageSide, kImageSide));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {title, amount, photo, placeholder});
    // Kept in a variable because it also becomes an outlet, whose constant is changed later for
    // the taller row.
    auto height = card->heightAnchor().constraintEqualToConstant(kContentHeight);
    // The title has no width of its own: it is held between the card's leading edge and the photo,
    // whose width is fixed, so the text column takes up any change in card width. The amount view
    // follows the title's edges, and its starting y of 34 matches the constraints: 15 above the
    // title, 15 for the title and 4 between them.
    NSLayoutConstraint::activateConstraints({
        height,
        title->topAnchor().constraintEqualToAnchor(card->topAnchor(), 15),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        photo->leadingAnchor().constraintEqualToAnchor(title->trailingAnchor(), kSide),
        amount->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 4),
        amount->leadingAnchor().constraintEqualToAnchor(title->leadingAnchor()),
        amount->trailingAnchor().constraintEqualToAnchor(title->trailingAnchor()),
        amount->heightAnchor().constraintEqualToConstant(30),
        photo->topAnchor().constraintEqualToAnchor(card->topAnchor(), 15),
        card->trailingAnchor().constraintEqualToAnchor(photo->trailingAnchor(), kSide),
        photo->widthAnchor().constraintEqualToConstant(kImageSide),
        photo->heightAnchor().constraintEqualToConstant(kImageSide),
        placeholder->topAnchor().constraintEqualToAnchor(photo->topAnchor()),
        placeholder->leadingAnchor().constraintEqualToAnchor(photo->leadingAnchor()),
        placeholder->trailingAnchor().constraintEqualToAnchor(photo->trailingAnchor()),
        placeholder->bottomAnchor().constraintEqualToAnchor(photo->bottomAnchor()),
    });
    cell->buildSeparator();
    cell->outlets_ = {.cellContentHeightConstraint = height,
                      .odometerImageView = photo,
                      .emptyOdometerImageView = placeholder,
                      .titleLabel = title,
                      .amountView = amount};
    return {cell};
}

void OdometerControllerReadingViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    setUpImageViews();
    setUpAmountField();
    ExpensePagesStyler::styleMiddleCard(sharedFromThis<OdometerControllerReadingViewCell>());
    ExpensePagesStyler::styleWhiteBackground(odometerImageView());
    ExpensePagesStyler::styleReceiptImageView(emptyOdometerImageView());
    ListPagesStyler::styleFieldTitleLabel(titleLabel());
    // Must come after setUpAmountField, which creates the component; without one there is nothing
    // to style.
    if (amountFieldComponent_) ExpensePagesStyler::styleLargeValueLabel(amountFieldComponent_->textField());
}

void OdometerControllerReadingViewCell::setUpImageViews() {
    // The photo view belongs to the cell and holds the action, so a strong pointer here would form
    // a cycle and keep the cell alive.
    std::weak_ptr<OdometerControllerReadingViewCell> weak =
        sharedFromThis<OdometerControllerReadingViewCell>();
    // The action also makes the photo take touches.
    UIViewTallyvane::addTouchUpInsideAction(odometerImageView(), [weak] {
        if (auto cell = weak.lock()) cell->onImageViewSelected();
    });
    if (auto placeholder = emptyOdometerImageView())
        placeholder->setImage(UIImage::imageNamed("empty-upload-receipt"));
}

void OdometerControllerReadingViewCell::setOdometerImage(const std::optional<std::string>& path) {
    auto imageView = odometerImageView();
    if (!path) {
        // A load without a path makes the view forget the path it waits for.
        UIImageViewLoading::loadImage(imageView, std::nullopt, false, false, nullptr);
        setHasOdometerImage(false);
        return;
    }
    std::weak_ptr<OdometerControllerReadingViewCell> weak =
        sharedFromThis<OdometerControllerReadingViewCell>();
    // Until the load reports, the cell keeps the photo state it had. Any event other than success
    // brings the placeholder back, and a report that comes after the cell is gone is ignored.
    UIImageViewLoading::loadImage(imageView, path, false, false, [weak](UIImageViewLoadImageEvent event) {
        if (auto cell = weak.lock()) cell->setHasOdometerImage(event == UIImageViewLoadImageEvent::success);
    });
}

// The flag, the placeholder's visibility and the photo's style change together here; setting one
// of them elsewhere would let them disagree.
void OdometerControllerReadingViewCell::setHasOdometerImage(bool hasImage) {
    hasOdometerImage_ = hasImage;
    if (auto placeholder = emptyOdometerImageView()) placeholder->setHidden(hasImage);
    ExpensePagesStyler::styleReceiptImageView(odometerImageView(), !hasImage);
}

void OdometerControllerReadingViewCell::setHasExtraBottomMargin(bool hasMargin) {
    hasExtraBottomMargin_ = hasMargin;
    // Changes the constant of the existing constraint instead of adding a second one, which would
    // conflict with it.
    if (auto height = cellContentHeightConstraint())
        height->setConstant(hasMargin ? kContentHeightWithExtraBottomMargin : kContentHeight);
}

void OdometerControllerReadingViewCell::onImageViewSelected() {
    VAVIVE::callFunction(onImageSelectedCallback_);
}

void OdometerControllerReadingViewCell::setUpAmountField() {
    amountFieldComponent_ = UIAmountTextField::embedIn(amountView());
    auto field = amountFieldComponent_;
    // Without an embedded field the row still shows its title and photo; the later uses of the
    // component check for null as well.
    if (!field) return;
    // Readings have one decimal and no sign, such as 12345.6, and the empty prefix leaves nothing
    // in front of the number.
    field->setDecimalPlaces(1);
    field->setAllowNegativeValues(false);
    if (auto prefix = field->prefixLabel()) prefix->setText("");
    // The cell owns the field: its reports hold the cell weakly.
    std::weak_ptr<OdometerControllerReadingViewCell> weak =
        sharedFromThis<OdometerControllerReadingViewCell>();
    field->setOnFocusChangedCallback([weak](const std::string& text, bool isFocused) {
        if (auto cell = weak.lock()) cell->amountFocusChanged(text, isFocused);
    });
    field->setOnTextChangedCallback([weak](const std::string& text) {
        if (auto cell = weak.lock()) cell->amountTextChanged(text);
    });
}

void OdometerControllerReadingViewCell::amountFocusChanged(const std::string& text, bool isFocused) {
    // The field reports the text first and the focus second, but the script function takes them
    // the other way round.
    VAVIVE::callFunction(onFocusChangedCallback_, {Value(isFocused), Value(text)});
    auto field = amountFieldComponent_ ? amountFieldComponent_->textField() : nullptr;
    // On losing focus, the active field is cleared only if it is this one or none is set. If
    // another field became active before this report arrived, its entry must stay.
    if (isFocused) {
        setActiveInputField(field);
    } else if (auto active = activeInputField(); !active || active == field) {
        setActiveInputField(nullptr);
    }
}

void OdometerControllerReadingViewCell::amountTextChanged(const std::string& text) {
    // The script function runs before the field is marked active, so the mark made here holds even
    // if the script changed it.
    VAVIVE::callFunction(onTextChangedCallback_, {Value(text)});
    setActiveInputField(amountFieldComponent_ ? amountFieldComponent_->textField() : nullptr);
}

CGSize OdometerControllerReadingViewCell::sizeThatFits(CGSize size) const {
    // Without the constraint the normal content height is used, so the row can still be measured.
    auto height = cellContentHeightConstraint();
    return cardRowSize(size, height ? height->constant() : kContentHeight);
}
