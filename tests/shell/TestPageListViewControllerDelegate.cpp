/*
 * Supplies list page tests with a row cell built in code and a delegate that records what the list
 * asks of it. The cell's builder is registered under a nib name at start-up, and the row kinds
 * refer to that name. Model creation and cell filling are noted and then handed on to the base
 * class, so the normal path still runs.
 */
#include "tests/shell/TestPageListViewControllerDelegate.h"

#include "app/lists/ListRowKinds.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/TestListItem.h"

TALLYVANE_REGISTER_CLASS(TestPageListViewControllerDelegate);

namespace {
UINib::Objects buildTestRowCell(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<TestRowCell>();
    cell->setFrame(CGRect(0, 0, 390, 60));
    auto content = cell->contentView();
    content->setFrame(cell->bounds());
    cell->card = std::make_shared<UIShadowView>(CGRect(10, 3, 370, 57));
    // Switched off so that the autoresizing mask adds no constraints that would clash with the
    // ones activated below.
    cell->card->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(cell->card);
    cell->separator = std::make_shared<UIView>(CGRect(10, 59, 360, 1));
    cell->separator->setTranslatesAutoresizingMaskIntoConstraints(false);
    cell->card->addSubview(cell->separator);
    auto top = cell->card->topAnchor().constraintEqualToAnchor(content->topAnchor(), 3);
    auto left = cell->card->leftAnchor().constraintEqualToAnchor(content->leftAnchor(), 10);
    // The right and bottom constraints run from the content view to the card, which keeps their
    // margins positive: 390 = 380 + 10 and 60 = 60 + 0.
    auto right = content->rightAnchor().constraintEqualToAnchor(cell->card->rightAnchor(), 10);
    auto bottom = content->bottomAnchor().constraintEqualToAnchor(cell->card->bottomAnchor(), 0);
    auto inset = cell->separator->leftAnchor().constraintEqualToAnchor(cell->card->leftAnchor(), 20);
    cell->constraints = {top, left, right, bottom, inset};
    // Activated after both views were added, because a constraint needs its two views in one
    // hierarchy.
    NSLayoutConstraint::activateConstraints(cell->constraints);
    cell->setMainView(cell->card);
    // The base class gets the same constraint objects that are active, so changing a margin
    // through it moves the card.
    cell->setTopMarginConstraint(top);
    cell->setLeftMarginConstraint(left);
    cell->setRightMarginConstraint(right);
    cell->setBottomMarginConstraint(bottom);
    cell->setSeparatorLineView(cell->separator);
    cell->setSeparatorLineViewLeftInset(inset);
    return {cell};
}

// Initialising this constant performs the registration before main starts. The comma operator
// discards the call's result and yields true.
[[maybe_unused]] const bool testRowCellNibRegistered =
    (UINib::registerNib("TestRowCell", buildTestRowCell), true);
}  // namespace

// Takes the first object because the builder returns just the cell. The owner can be null, as the
// builder ignores it.
std::shared_ptr<TestRowCell> TestRowCell::make() {
    return std::dynamic_pointer_cast<TestRowCell>(
        UINib::nibWithNibName("TestRowCell")->instantiateWithOwner(nullptr)[0]);
}

const ListRowKinds& TestPageListViewControllerDelegate::rowKinds() const {
    using Self = TestPageListViewControllerDelegate;
    // The fills write nothing: `configure` records every fill.
    auto recorded = [](Self&, const auto&, const auto&) {};
    // Built on the first call and shared by all instances, so the fills get the delegate as a
    // parameter and capture nothing. Types not listed use the first kind, so "row" has to stay
    // first.
    static const ListRowKinds kinds =
        ListRowKinds(
            {
                ListRowKinds::row<Self, TestRowCell, TestListItem>("row", "TestRowCell", 60, recorded),
                ListRowKinds::row<Self, TestRowCell, SectionHeaderListItem>("sectionHeader", "TestRowCell",
                                                                            60, recorded),
            })
            .setOtherTypes(ListRowKinds::OtherTypes::AsFirstKind);
    return kinds;
}

std::shared_ptr<BaseListItem> TestPageListViewControllerDelegate::makeListItem(const Value& model) {
    ++itemsMade;
    return ListViewControllerDelegate::makeListItem(model);
}

void TestPageListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                   const std::shared_ptr<BaseListItem>& item,
                                                   bool isNewCell) {
    // Recorded before the base class fills the cell. The item must not be null, and the stored
    // pointer keeps the cell alive as long as its entry.
    configured.push_back({cell, item->type(), isNewCell});
    ListViewControllerDelegate::configure(cell, item, isNewCell);
}

int TestPageListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>& banner,
                                                           const Value& model) {
    // Adds one empty subview per set-up, while updateControlBanner adds none, so the banner's
    // subviews show which of the two ran. A model with height 80 answers 80, and one without a
    // height answers 0.
    banner->addSubview(std::make_shared<UIView>());
    const Value* height = model.find("height");
    return height ? static_cast<int>(height->asInt64()) : 0;
}

int TestPageListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&,
                                                            const Value& model) {
    const Value* height = model.find("height");
    return height ? static_cast<int>(height->asInt64()) : 0;
}
