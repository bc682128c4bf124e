/*
 * Builds the sub-rate line, a tappable selector, a quantity field and a delete button, and reports
 * what the user does to script callbacks. buildNib lays out the views but leaves the quantity's
 * content view empty; at wake setupViews embeds the amount field there and connects its reports.
 * Taps and field reports read the callback stored at that moment and skip the script call when it
 * is not callable. The field's reports also keep the active input field up to date, whether or not
 * the script is called.
 */
#include "app/expense/rows/PerDiemSubRateSelectorViewCell.h"

#include "app/expense/ExpensePagesStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIAmountTextField.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(PerDiemSubRateSelectorViewCell);
TALLYVANE_REGISTER_NIB(PerDiemSubRateSelectorViewCell);

namespace {
constexpr double kRowHeight = 70;
constexpr double kSide = 15;
constexpr double kQuantityWidth = 90;
constexpr double kButtonSide = 24;

// A title over a value, filling the part's box.
void buildPart(const std::shared_ptr<UIView>& part, const std::shared_ptr<UILabel>& title,
               const std::shared_ptr<UIView>& value) {
    // The frames and the constraints describe the same layout and should change together: the
    // title starts at 14 and is 15 high, and a gap of 3 puts the value at 32. Its 24 points end at
    // 56, which leaves 14 below in a part 70 high.
    CGSize size = part->bounds().size;
    title->setFrame(CGRect(0, 14, size.width, 15));
    value->setFrame(CGRect(0, 32, size.width, 24));
    UIViewTallyvane::addSubviewsForAutoLayout(part, {title, value});
    NSLayoutConstraint::activateConstraints({
        title->topAnchor().constraintEqualToAnchor(part->topAnchor(), 14),
        title->leadingAnchor().constraintEqualToAnchor(part->leadingAnchor()),
        part->trailingAnchor().constraintEqualToAnchor(title->trailingAnchor()),
        title->heightAnchor().constraintEqualToConstant(15),
        value->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 3),
        value->leadingAnchor().constraintEqualToAnchor(part->leadingAnchor()),
        part->trailingAnchor().constraintEqualToAnchor(value->trailingAnchor()),
        value->heightAnchor().constraintEqualToConstant(24),
    });
}
}  // namespace

// The selector part takes the width left by the quantity part and the delete button.
UINib::Objects PerDiemSubRateSelectorViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<PerDiemSubRateSelectorViewCell>(kRowHeight);
    double width = card->bounds().width();
    double selectorWidth = width - 4 * kSide - kQuantityWidth - kButtonSide - 1;
    auto selector = std::make_shared<UIView>(CGRect(kSide, 0, selectorWidth, kRowHeight));
    auto line = std::make_shared<UIView>(CGRect(2 * kSide + selectorWidth, 10, 1, kRowHeight - 20));
    auto quantity =
        std::make_shared<UIView>(CGRect(3 * kSide + selectorWidth + 1, 0, kQuantityWidth, kRowHeight));
    // Centred vertically by hand in the starting frame: (70 - 24) / 2 gives 23. The centerY
    // constraint below keeps it there.
    auto button = std::make_shared<UIButton>(
        CGRect(width - kSide - kButtonSide, (kRowHeight - kButtonSide) / 2, kButtonSide, kButtonSide));
    button->setImage(UIImage::imageNamed("delete-row"), UIControlStateNormal);
    UIViewTallyvane::addSubviewsForAutoLayout(card, {selector, line, quantity, button});
    auto selectorTitle = std::make_shared<UILabel>();
    auto selectorContent = std::make_shared<UILabel>();
    buildPart(selector, selectorTitle, selectorContent);
    auto quantityTitle = std::make_shared<UILabel>();
    // A plain empty view that only reserves the place; setupViews puts the amount field into it.
    auto quantityContent = std::make_shared<UIView>();
    buildPart(quantity, quantityTitle, quantityContent);
    // The views form one chain from the card's left edge to its right. Line, quantity and button
    // have fixed widths and the selector has none, so it alone stretches; a fixed width for it too
    // would conflict as soon as the card's width changed.
    NSLayoutConstraint::activateConstraints({
        selector->topAnchor().constraintEqualToAnchor(card->topAnchor()),
        selector->bottomAnchor().constraintEqualToAnchor(card->bottomAnchor()),
        selector->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        line->leadingAnchor().constraintEqualToAnchor(selector->trailingAnchor(), kSide),
        line->topAnchor().constraintEqualToAnchor(card->topAnchor(), 10),
        card->bottomAnchor().constraintEqualToAnchor(line->bottomAnchor(), 10),
        line->widthAnchor().constraintEqualToConstant(1),
        quantity->leadingAnchor().constraintEqualToAnchor(line->trailingAnchor(), kSide),
        quantity->topAnchor().constraintEqualToAnchor(card->topAnchor()),
        quantity->bottomAnchor().constraintEqualToAnchor(card->bottomAnchor()),
        quantity->widthAnchor().constraintEqualToConstant(kQuantityWidth),
        button->leadingAnchor().constraintEqualToAnchor(quantity->trailingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(button->trailingAnchor(), kSide),
        button->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        button->widthAnchor().constraintEqualToConstant(kButtonSide),
        button->heightAnchor().constraintEqualToConstant(kButtonSide),
    });
    cell->buildSeparator();
    // The outlets have to be in place before awakeFromNib, whose setup methods reach the views
    // through them.
    cell->outlets_ = {.subRateSelectorViewContainer = selector,
                      .subRateSelectorTitleLabel = selectorTitle,
                      .subRateSelectorContentLabel = selectorContent,
                      .subRateQuantityViewContainer = quantity,
                      .subRateQuantityTitleLabel = quantityTitle,
                      .subRateQuantityContentView = quantityContent,
                      .deleteButton = button,
                      .verticalSeparatorLineView = line};
    return {cell};
}

void PerDiemSubRateSelectorViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    // Both setup calls add actions, and this one also embeds a field, so they belong to the single
    // wake of a cell. Run again for each row, they would stack up actions and one tap would call
    // the script several times.
    setupViews();
    setupDeleteButton();
    ExpensePagesStyler::styleMiddleCard(sharedFromThis<PerDiemSubRateSelectorViewCell>());
}

void PerDiemSubRateSelectorViewCell::setupViews() {
    ListPagesStyler::styleFieldTitleLabel(subRateSelectorTitleLabel());
    ListPagesStyler::styleFieldTitleLabel(subRateQuantityTitleLabel());
    std::weak_ptr<PerDiemSubRateSelectorViewCell> weak = sharedFromThis<PerDiemSubRateSelectorViewCell>();
    if (auto selector = subRateSelectorViewContainer()) {
        // The whole selector area takes the tap, not just its label. The callback is looked up at
        // the tap, so a row without one ignores it.
        UIViewTallyvane::addTouchUpInsideAction(selector, [weak] {
            auto cell = weak.lock();
            if (cell && cell->onSubRateSelectorTapCallback_.isCallable())
                VAVIVE::callFunction(cell->onSubRateSelectorTapCallback_);
        });
    }
    ExpensePagesStyler::styleBodyLabel(subRateSelectorContentLabel());

    // The cell keeps the component in a member because quantityTextField needs it later to name
    // the active input field.
    quantityFieldComponent_ = UIAmountTextField::embedIn(subRateQuantityContentView());
    if (auto field = quantityFieldComponent_) {
        // Whole, non-negative numbers: no sign button, and decimalPlaces stays 0 (number pad).
        field->setAllowNegativeValues(false);
        // The cell owns the field: its reports hold the cell weakly.
        field->setOnFocusChangedCallback([weak](const std::string& text, bool isFocused) {
            if (auto cell = weak.lock()) cell->quantityFocusChanged(text, isFocused);
        });
        field->setOnTextChangedCallback([weak](const std::string& text) {
            if (auto cell = weak.lock()) cell->quantityTextChanged(text);
        });
    }
    ExpensePagesStyler::styleSeparator(verticalSeparatorLineView());
}

void PerDiemSubRateSelectorViewCell::setupDeleteButton() {
    auto button = deleteButton();
    if (!button) return;
    std::weak_ptr<PerDiemSubRateSelectorViewCell> weak = sharedFromThis<PerDiemSubRateSelectorViewCell>();
    // The button holds this action and the cell holds the button, so the cell is captured weakly
    // to avoid a cycle.
    UIViewTallyvane::addTouchUpInsideAction(button, [weak] {
        auto cell = weak.lock();
        if (cell && cell->onDeleteTapCallback_.isCallable()) VAVIVE::callFunction(cell->onDeleteTapCallback_);
    });
}

std::shared_ptr<UIView> PerDiemSubRateSelectorViewCell::quantityTextField() const {
    // Null until setupViews has embedded the field, or if embedding gave none.
    return quantityFieldComponent_ ? quantityFieldComponent_->textField() : nullptr;
}

void PerDiemSubRateSelectorViewCell::quantityFocusChanged(const std::string& text, bool isFocused) {
    // The script gets the focus state first and then the text as a string, not as a number;
    // gaining and losing focus are both reported.
    if (onQuantityFocusChangedCallback_.isCallable())
        VAVIVE::callFunction(onQuantityFocusChangedCallback_, {Value(isFocused), Value(text)});
    auto field = quantityTextField();
    // Losing focus clears the active field only while it is still this one. If another field has
    // already registered itself when this report arrives, its entry stays.
    if (isFocused) {
        setActiveInputField(field);
    } else if (activeInputField() == field) {
        setActiveInputField(nullptr);
    }
}

void PerDiemSubRateSelectorViewCell::quantityTextChanged(const std::string& text) {
    // The text goes out as typed, as a string; turning it into a number is left to the receiver.
    if (onQuantityTextChangedCallback_.isCallable())
        VAVIVE::callFunction(onQuantityTextChangedCallback_, {Value(text)});
    // Comes after the script call, so the edited field ends up as the active one even if that call
    // changed it. It also runs when no callback is set.
    setActiveInputField(quantityTextField());
}
