/*
 * Builds the receipt card and fits its picture and height to the outcome of an image load. A
 * configure call with a path starts the load and lets the loader's events pick the layout; without
 * one it drops the earlier load and shows a placeholder at once. The layout lives in the image's
 * height constraint, which sizeThatFits reads back, so the row's height follows the constraint and
 * not the flag. buildNib has to set the outlets before awakeFromNib runs, since that needs the
 * image view.
 */
#include "app/expense/rows/ExpenseControllerReceiptViewCell.h"

#include "app/expense/ExpensePagesStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITapGestureRecognizer.h"

TALLYVANE_REGISTER_CLASS(ExpenseControllerReceiptViewCell);
TALLYVANE_REGISTER_NIB(ExpenseControllerReceiptViewCell);

namespace {
constexpr const char* kMissingReceipt = "thumbnail-missing-receipt";
}  // namespace

UINib::Objects ExpenseControllerReceiptViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<ExpenseControllerReceiptViewCell>(kBigHeight);
    auto image = std::make_shared<AlignedImageView>(CGRect(0, 0, card->bounds().size.width, kBigHeight));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {image});
    // Kept in a local because setShouldUseBigLayout later changes its constant. It starts at 350
    // to agree with shouldUseBigLayout_, which starts as true.
    auto height = image->heightAnchor().constraintEqualToConstant(kBigHeight);
    NSLayoutConstraint::activateConstraints({
        image->topAnchor().constraintEqualToAnchor(card->topAnchor()),
        image->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
        card->trailingAnchor().constraintEqualToAnchor(image->trailingAnchor()),
        height,
    });
    cell->buildSeparator();
    // The outlets are weak and keep neither the view nor the constraint alive, so their accessors
    // can return null.
    cell->outlets_ = {.receiptImageViewHeightContraint = height, .receiptImageView = image};
    return {cell};
}

void ExpenseControllerReceiptViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    auto self = sharedFromThis<ExpenseControllerReceiptViewCell>();
    auto image = receiptImageView();
    // Image views ignore touches by default; without this the tap recognizer would never fire.
    image->setUserInteractionEnabled(true);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // The image holds the recognizer and the cell holds the image, so a strong capture would close
    // a cycle and keep the cell alive.
    std::weak_ptr<ExpenseControllerReceiptViewCell> weak = self;
    tap->addTarget(std::weak_ptr<void>(self), [weak](const std::shared_ptr<UIGestureRecognizer>&) {
        if (auto cell = weak.lock()) cell->onReceiptImageViewSelected();
    });
    image->addGestureRecognizer(tap);
    ExpensePagesStyler::styleMiddleCard(self);
    ExpensePagesStyler::styleWhiteBackground(image);
    ExpensePagesStyler::styleSeparator(separatorLineView());
}

void ExpenseControllerReceiptViewCell::setShouldUseBigLayout(bool big) {
    // Compared before the flag is overwritten. As the flag starts as true, a new cell's first row
    // without a receipt counts as a change and shrinks from 350 to 225.
    bool changes = big != shouldUseBigLayout_;
    shouldUseBigLayout_ = big;
    auto table = changes ? UIViewTallyvane::enclosingTableView(sharedFromThis<UIView>()) : nullptr;
    if (changes) {
        // This switch is global to UIKit, so it must be turned on again below under the same
        // condition, or animations would stay off for the whole app.
        UIView::setAnimationsEnabled(false);
        // An empty update block makes the table ask for row heights again at endUpdates, so the
        // new constant has to be set between the two calls. Outside a table only the constraint
        // changes.
        if (table) table->beginUpdates();
    }
    // Runs even when the flag stays the same, because beginDownload centres the picture without
    // touching the flag. A cell already big that loads another receipt goes from true to true, and
    // only this step brings back aspect fill and top alignment.
    if (auto height = receiptImageViewHeightContraint()) height->setConstant(big ? kBigHeight : kSmallHeight);
    if (auto image = receiptImageView()) {
        image->setContentMode(big ? UIViewContentMode::ScaleAspectFill : UIViewContentMode::Center);
        image->setAlignTop(big);
    }
    if (changes) {
        if (table) table->endUpdates();
        UIView::setAnimationsEnabled(true);
    }
}

void ExpenseControllerReceiptViewCell::showImageNamed(const char* name) {
    if (auto image = receiptImageView()) image->setImage(UIImage::imageNamed(name));
}

void ExpenseControllerReceiptViewCell::configure(const std::optional<std::string>& receiptFilePath,
                                                 const std::string& expenseType, bool hasViolation,
                                                 bool isReadonly) {
    auto image = receiptImageView();
    if (receiptFilePath) {
        // The completion keeps the cell while the load runs.
        auto self = sharedFromThis<ExpenseControllerReceiptViewCell>();
        UIImageViewLoading::loadImage(image, receiptFilePath, false, false,
                                      [self](UIImageViewLoadImageEvent event) {
                                          switch (event) {
                                              case UIImageViewLoadImageEvent::success:
                                                  self->setShouldUseBigLayout(true);
                                                  break;
                                              case UIImageViewLoadImageEvent::error:
                                                  self->setShouldUseBigLayout(false);
                                                  self->showImageNamed(kMissingReceipt);
                                                  break;
                                              // Only the picture and its placement change here;
                                              // the height waits for the result. A row that was
                                              // 350 tall shows the placeholder centred in 350
                                              // points until success or error arrives.
                                              case UIImageViewLoadImageEvent::beginDownload:
                                                  self->showImageNamed(kMissingReceipt);
                                                  if (auto view = self->receiptImageView()) {
                                                      view->setContentMode(UIViewContentMode::Center);
                                                      view->setAlignTop(false);
                                                  }
                                                  break;
                                          }
                                      });
        // Going on would hand the loader an empty path and drop the load just started.
        return;
    }
    // The view forgets a download still running for the cell's earlier row, whose success
    // would otherwise show that row's receipt here.
    UIImageViewLoading::loadImage(image, std::nullopt, false, false, nullptr);
    setShouldUseBigLayout(false);
    // A violation wins over the expense type and the read-only state, which are not looked at in
    // this case.
    if (hasViolation) {
        showImageNamed("empty-missing-receipt");
        return;
    }
    auto placeholder = ExpensePagesStyler::emptyReceiptImage(expenseType, isReadonly);
    // The styler can return null for an expense type; the general picture then stands in, so the
    // earlier row's image is replaced in any case.
    if (!placeholder) placeholder = UIImage::imageNamed(kMissingReceipt);
    if (image) image->setImage(placeholder);
}

void ExpenseControllerReceiptViewCell::onReceiptImageViewSelected() {
    // The callback is read at the moment of the tap, so setting a new one for the next row needs
    // no new recognizer.
    VAVIVE::callFunction(onReceiptSelectedCallback_, {Value(true)});
}

CGSize ExpenseControllerReceiptViewCell::sizeThatFits(CGSize size) const {
    // Gives the card 225 points after a switch to the small layout, and falls back to 350 when the
    // constraint is gone.
    auto height = receiptImageViewHeightContraint();
    return cardRowSize(size, height ? height->constant() : kBigHeight);
}
