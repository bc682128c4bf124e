/*
 * Runs a scrolling page whose rows come from scripts and whose row kinds come from a delegate
 * table. Script models enter through setViewModel and named calls through invokeViewMethod; the
 * delegate turns each row dictionary into an item of tableItems_, and the table callbacks read
 * that list by row position in the single section 0. Replacing rows therefore means changing
 * tableItems_ first and then telling the table view. Cell styling also depends on two pieces of
 * shared state: the cell last styled as the closing card, and the flag that a scripted scroll has
 * begun.
 */
#include "app/expense/page/ExpenseViewController.h"

#include <cstdint>

#include "app/expense/ExpensePagesStyler.h"
#include "app/expense/page/ExpenseListViewControllerDelegate.h"
#include "app/expense/page/RowTableShownOnExpensePage.h"
#include "app/lists/BaseListItem.h"
#include "app/lists/ListPageLayout.h"
#include "app/lists/ListRowKinds.h"
#include "app/lists/ListViewController.h"
#include "app/pagecore/RowTablePageMaker.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/ScriptValue.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"

namespace {
// The page manager's expense page (view name "ExpenseView"), made only around the row table of
// its page name: an expense row table, or a table from above that serves the expense page under
// this page name (the GPS page's table for "GPSController"); nothing for any other table.
class ExpensePageMaker final : public RowTablePageMaker {
public:
    // If the delegate implements RowTableShownOnExpensePage, its expensePageName alone decides,
    // even if it is an expense table too. A null delegate fails both casts and yields no page, so
    // the constructor's fault is not reached from here.
    std::shared_ptr<BaseViewController> makePage(const std::string& pageName) const override {
        auto delegate = ListViewController::makeDelegateForPageName(pageName);
        auto* fromAbove = dynamic_cast<RowTableShownOnExpensePage*>(delegate.get());
        bool serves = fromAbove
                          ? fromAbove->expensePageName() == pageName
                          : std::dynamic_pointer_cast<ExpenseListViewControllerDelegate>(delegate) != nullptr;
        if (!serves) return nullptr;
        return std::make_shared<ExpenseViewController>(std::move(delegate));
    }
};

// The registration runs as a side effect of initialising this constant; nothing reads the value
// afterwards.
[[maybe_unused]] const bool kExpensePageMakerRegistered =
    RowTablePageMaker::registerMaker("ExpenseView", std::make_unique<ExpensePageMaker>());

// An empty array passes, so a script can clear the list with setListItems and no rows. One element
// of another type rejects the whole array.
bool isArrayOfDictionaries(const Value& value) {
    if (!value.isArray()) return false;
    for (const auto& element : value.asArray()) {
        if (!element.isDictionary()) return false;
    }
    return true;
}

}  // namespace

// The parameter is moved into delegate_, so the null check has to read the member. Cell classes
// are registered here because the table view can only dequeue identifiers it already knows.
ExpenseViewController::ExpenseViewController(std::shared_ptr<ListViewControllerDelegate> delegate)
    : delegate_(std::move(delegate)),
      controlBannerView_(std::make_shared<UIView>()),
      tableView_(std::make_shared<UITableView>()) {
    // Creating the page without its row table is a programming error, never script input.
    if (!delegate_) ProgramFault::stop("ExpenseViewController is not instantiable without a delegate");
    delegate_->registerCells(tableView_);
}

ExpenseViewController::~ExpenseViewController() {
    foregroundObserver_.stop();
}

// Models and operations

bool ExpenseViewController::setViewModel(const Value& model) {
    // The base page gets the model first, and one model triggers at most one operation: if it
    // holds both setListItems and updateListItems, only the former runs. A key whose value has the
    // wrong shape is passed over, and false tells the caller that nothing took the model.
    if (BaseViewController::setViewModel(model)) return true;
    if (const Value* items = model.find("setListItems"); items && isArrayOfDictionaries(*items)) {
        setListItems(*items);
        return true;
    }
    if (const Value* update = model.find("updateListItems"); update && update->isDictionary()) {
        updateListItems(*update);
        return true;
    }
    if (const Value* callback = model.find("setOnItemSelected");
        callback && ScriptDataReader::isFunction(*callback)) {
        onItemSelectedCallback_ = *callback;
        return true;
    }
    return false;
}

// The result says whether the method name is known, not whether the arguments were accepted:
// scrollToItem with a bad index is logged and still answers true.
ScriptValue ExpenseViewController::invokeViewMethod(const std::string& methodName, const Value& arguments) {
    if (methodName == "setupControlBanner") {
        setupControlBanner(arguments);
        return VAVIVE::jsTrue();
    }
    if (methodName == "scrollToItem") {
        scrollToItem(arguments);
        return VAVIVE::jsTrue();
    }
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

void ExpenseViewController::setListItems(const Value& items) {
    tableItems_.clear();
    for (const auto& row : items.asArray()) tableItems_.push_back(delegate_->makeListItem(row));
    tableView_->reloadData();
}

// Replaces the models of one controller's adjacent rows, one for one. The row count cannot change
// here, which is why no rows are inserted or deleted; a controller that gains or loses rows needs
// setListItems.
void ExpenseViewController::updateListItems(const Value& arguments) {
    auto controllerID = ScriptDataReader::optionalString(arguments, "listItemControllerID");
    auto first = ScriptDataReader::optionalIndex(arguments, "firstListItemIndex");
    const Value* rows = arguments.find("updatedListItems");
    auto modelOnly = ScriptDataReader::optionalBool(arguments, "updateModelOnly");
    if (!controllerID || !first || !rows || !isArrayOfDictionaries(*rows) || !modelOnly) {
        DAVOLogManager::logInfo(
            "updateListItems needs a listItemControllerID, a firstListItemIndex of 0 or more, the "
            "updatedListItems and updateModelOnly");
        return;
    }

    // Counts the adjacent rows from the first index that belong to the controller. With controller
    // IDs A, B, B, C, a first index of 1 and the ID B, run becomes 2, so exactly two updated rows
    // are accepted. A first index past the end gives 0.
    std::size_t run = 0;
    while (*first + run < tableItems_.size() && tableItems_[*first + run]->controllerID() == *controllerID)
        ++run;
    const auto& updated = rows->asArray();
    if (run != updated.size()) {
        DAVOLogManager::logHmmm("The number of updatedListItems for the controllerID = " + *controllerID +
                                " have changed from + " + std::to_string(run) + " to " +
                                std::to_string(updated.size()));
        return;
    }

    bool refilled = false;
    for (std::size_t i = 0; i < run; ++i) {
        std::size_t row = *first + i;
        auto item = delegate_->makeListItem(updated[i]);
        // The model is stored before the updateModelOnly check, so a model-only update leaves the
        // visible cell as it is, and the new content appears when the row's cell is next
        // configured.
        tableItems_[row] = item;
        if (*modelOnly) continue;
        NSIndexPath indexPath{0, row};
        auto cell = tableView_->cellForRowAtIndexPath(indexPath);
        // The table view returns no cell for a row that is off screen; such a row picks up its new
        // model when it is dequeued.
        if (!cell) continue;
        // A cell made for another row type cannot show the new row: that row is made again.
        auto listCell = std::dynamic_pointer_cast<ListBaseViewCell>(cell);
        if (listCell && listCell->reuseIdentifier() == item->type()) {
            delegate_->configure(listCell, item, false);
            refilled = true;
        } else {
            tableView_->reloadRowsAtIndexPaths({indexPath}, UITableViewRowAnimation::None);
        }
    }
    // A refilled row may fit another height now (a footer that gains its button): an update
    // without changes measures the shown rows again and reloads none of them.
    if (refilled) {
        tableView_->beginUpdates();
        tableView_->endUpdates();
    }
}

void ExpenseViewController::setupControlBanner(const Value& model) {
    ListPageLayout::setupControlBanner(*delegate_, controlBannerView_, controlBannerViewHeightContraint_,
                                       model);
}

bool ExpenseViewController::scrollToItem(const Value& arguments) {
    auto index = ScriptDataReader::optionalIndex(arguments, "itemIndex");
    auto animated = ScriptDataReader::optionalBool(arguments, "animated");
    // With 3 rows the valid indexes are 0 to 2; an empty list rejects every index.
    if (!index || !animated || *index >= tableItems_.size()) {
        DAVOLogManager::logInfo("scrollToItem needs an itemIndex of one of the " +
                                std::to_string(tableItems_.size()) + " rows and animated");
        return false;
    }
    // Set before the scroll starts, because styleSeparatorAndFooter reads the flag for cells that
    // the scroll brings in.
    isScrollingToRow_ = true;
    tableView_->scrollToRowAtIndexPath(NSIndexPath{0, *index}, UITableViewScrollPosition::Bottom, *animated);
    return true;
}

// Visible rows

void ExpenseViewController::reloadVisibleCellsIfNeeded() {
    // The first call only clears the flag, since the rows have just been loaded. Later calls, from
    // another appearance or a return to the foreground, reload the visible rows.
    if (isFirstLoading_) {
        isFirstLoading_ = false;
        return;
    }
    // The block runs in a later turn of the main queue, when the page may be gone, so it holds the
    // page weakly and does nothing in that case.
    std::weak_ptr<ExpenseViewController> weak = sharedFromThis<ExpenseViewController>();
    DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->tableView_->beginUpdates();
        self->tableView_->reloadRowsAtIndexPaths(self->tableView_->indexPathsForVisibleRows(),
                                                 UITableViewRowAnimation::None);
        self->tableView_->endUpdates();
    });
}

bool ExpenseViewController::markFirstUse(const std::shared_ptr<UIView>& view) {
    return ListPageLayout::markFirstUse(view);
}

void ExpenseViewController::observeWillEnterForeground() {
    std::weak_ptr<ExpenseViewController> weak = sharedFromThis<ExpenseViewController>();
    foregroundObserver_.observe(weak, [weak] {
        if (auto self = weak.lock()) self->reloadVisibleCellsIfNeeded();
    });
}

// Layout

void ExpenseViewController::setUpControlBannerView() {
    controlBannerViewHeightContraint_ = ListPageLayout::layoutControlBanner(view(), controlBannerView_);
}

void ExpenseViewController::setUpTableView() {
    // A shared pointer to the page is needed here, and none can be obtained inside the
    // constructor, so the table is connected only once the view has loaded.
    auto self = sharedFromThis<ExpenseViewController>();
    tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self));
    tableView_->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    ListPageLayout::layoutTable(view(), controlBannerView_, tableView_);
}

// The base page

void ExpenseViewController::postViewDidLoad() {
    // The banner goes first because the table's layout is given the banner view to work with.
    setUpControlBannerView();
    setUpTableView();
    BaseViewController::postViewDidLoad();
}

void ExpenseViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    reloadVisibleCellsIfNeeded();
    observeWillEnterForeground();
}

// The table

bool ExpenseViewController::isSelectableRow(const NSIndexPath& indexPath) const {
    return indexPath.row < tableItems_.size() && tableItems_[indexPath.row]->isSelectable();
}

bool ExpenseViewController::tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) {
    return indexPath.row < tableItems_.size() && tableItems_[indexPath.row]->isDeletable();
}

double ExpenseViewController::tableViewEstimatedHeightForRowAtIndexPath(UITableView&,
                                                                        const NSIndexPath& indexPath) {
    if (indexPath.row >= tableItems_.size()) return 0;
    return delegate_->estimatedRowHeight(tableItems_[indexPath.row]->type());
}

std::optional<NSIndexPath> ExpenseViewController::tableViewWillSelectRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath) {
    // Returning no index path makes the table view cancel the selection, so
    // tableViewDidSelectRowAtIndexPath is not called for such a row when the user taps it.
    return isSelectableRow(indexPath) ? std::optional<NSIndexPath>(indexPath) : std::nullopt;
}

bool ExpenseViewController::tableViewShouldHighlightRowAtIndexPath(UITableView&,
                                                                   const NSIndexPath& indexPath) {
    return isSelectableRow(indexPath);
}

void ExpenseViewController::tableViewDidSelectRowAtIndexPath(UITableView& tableView,
                                                             const NSIndexPath& indexPath) {
    // The callback is optional until a script sets it. It receives the row's position in
    // tableItems_, the same numbering that scrollToItem and updateListItems use.
    if (ScriptDataReader::isFunction(onItemSelectedCallback_)) {
        VAVIVE::callFunction(ScriptValue::fromWrappedValue(onItemSelectedCallback_),
                             {Value(static_cast<long long>(indexPath.row))});
    }
    tableView.deselectRowAtIndexPath(indexPath, true);
}

std::shared_ptr<UITableViewCell> ExpenseViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
    if (indexPath.row >= tableItems_.size()) return std::make_shared<UITableViewCell>();
    const auto& item = tableItems_[indexPath.row];
    // A row its table cannot show (already logged by the table) stays an empty row of no height.
    auto cell = std::dynamic_pointer_cast<ListBaseViewCell>(
        tableView.dequeueReusableCellWithIdentifier(item->type(), indexPath));
    if (!cell) return std::make_shared<UITableViewCell>();
    // The first-use mark separates one-time setup from refilling: a reused cell skips the
    // selection style and reaches the delegate with isNew false.
    bool isNew = markFirstUse(cell);
    if (isNew) cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    delegate_->configure(cell, item, isNew);
    styleSeparatorAndFooter(cell, indexPath.row);
    return cell;
}

void ExpenseViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    if (!scrollView.isTracking() && !scrollView.isDragging()) isScrollingToRow_ = false;
}

// The card look

bool ExpenseViewController::isLastItemFooter() const {
    // A footer row is one whose kind carries its own look; the page leaves it unstyled.
    return !tableItems_.empty() && delegate_->rowKinds().carriesOwnLook(tableItems_.back()->type());
}

// Works on one cell at a time as the table asks for it, so the previous closing card must be
// remembered and undone by hand. With 5 rows, row 3 is next to last and row 4 is last.
void ExpenseViewController::styleSeparatorAndFooter(const std::shared_ptr<ListBaseViewCell>& cell,
                                                    std::size_t row) {
    std::size_t count = tableItems_.size();
    // The cell that showed the last card becomes a middle card again.
    auto restoreMiddleCard = [this] {
        ExpensePagesStyler::styleMiddleCard(normalCellStyledFooter_);
        normalCellStyledFooter_->setSeparatorLineVisibility(true);
        normalCellStyledFooter_.reset();
    };
    // A reused cell that showed the last card and now holds another row is a middle card again.
    if (cell == normalCellStyledFooter_ && row + 1 != count) restoreMiddleCard();
    // The count is tested first because it is unsigned: with a single row, count - 2 would wrap to
    // a huge number. Before a footer, the separator runs the full width.
    if (count >= 2 && row == count - 2) {
        if (isLastItemFooter()) cell->setSeparatorLineHasLeftInset(false);
        return;
    }
    if (row + 1 != count) {
        // The receipt's separator runs the card's full width.
        cell->setSeparatorLineHasLeftInset(NSStringFromClassOf(*cell) != "ExpenseControllerReceiptViewCell");
        return;
    }
    // A footer keeps its own look and is not remembered as the closing card.
    if (isLastItemFooter()) return;
    if (normalCellStyledFooter_) restoreMiddleCard();
    // The bottom margin is left out only when both hold: a scripted scroll is flagged and the
    // device counts as an iPhone X.
    bool withBottomMargin = !(isScrollingToRow_ && DAVOUtils::isiPhoneX());
    ExpensePagesStyler::styleLastCard(cell, withBottomMargin);
    cell->setSeparatorLineVisibility(false);
    // Remembered so that a later pass can turn this cell back into a middle card and show its
    // separator again.
    normalCellStyledFooter_ = cell;
}
