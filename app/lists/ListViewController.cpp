/*
 * Turns script data into the rows of one table page and reports what the user does with them back
 * to the scripts. Models and named operations arrive through setViewModel and invokeViewMethod,
 * are checked there, and end as changes to tableItems_ paired with the same change to the table's
 * sections. The table's data source and delegate callbacks read tableItems_ by section number,
 * while the page delegate makes the row models and fills the cells. setUpTableView connects the
 * table once the banner is laid out, and the notification observers live from viewDidAppear to
 * viewWillDisappear. A pending swipe deletion diverts whole new lists into stashedListItems_ until
 * it is settled.
 */
#include "app/lists/ListViewController.h"

#include "app/lists/AnimationUtils.h"
#include "app/lists/BaseListItem.h"
#include "app/lists/ListPageLayout.h"
#include "app/pagecore/RowTablePageMaker.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/ScriptValue.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/CATransaction.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSValueGeometry.h"
#include "platform/uikit/UIControlState.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"

namespace {
// The page manager's list page (view name "ListView"), made around the row table of its page name.
class ListPageMaker final : public RowTablePageMaker {
public:
    // The delegate is looked up first because the controller's constructor stops the program
    // without one. A page name with no usable delegate therefore gives a null page instead of a
    // stop.
    std::shared_ptr<BaseViewController> makePage(const std::string& pageName) const override {
        auto delegate = ListViewController::makeDelegateForPageName(pageName);
        return delegate ? std::make_shared<ListViewController>(std::move(delegate)) : nullptr;
    }
};

// The constant exists for its initializer, which registers the maker during static initialization;
// its value is not read here.
[[maybe_unused]] const bool kListPageMakerRegistered =
    RowTablePageMaker::registerMaker("ListView", std::make_unique<ListPageMaker>());

// Rows this close to the end of the list ask the scripts for more.
constexpr long kLoadMoreDistance = 75;
// Posted by scrollViewWillBeginDragging with this page as the notification's object.
const char* const kTableViewWillScrollNotification = "tableViewWillScroll";

// A value that is not a function is skipped, so the callback fields can be passed in without
// checking whether the scripts have set them.
void call(const Value& function, const std::vector<Value>& arguments = {}) {
    if (ScriptDataReader::isFunction(function))
        VAVIVE::callFunction(ScriptValue::fromWrappedValue(function), arguments);
}

// The arguments of an operation: present with the stated type, else nothing.
std::optional<bool> boolArgument(const Value& arguments, const char* key) {
    // The result stays empty for a missing flag so that callers can tell it from false:
    // completeDeleteAnimation is refused without its flags, while scrollToHeader falls back to
    // false.
    return ScriptDataReader::optionalBool(arguments, key);
}

const Value* functionArgument(const Value& arguments, const char* key) {
    // The result points at the value found in the arguments, so it must not be kept longer than
    // they live. Code that needs the function later copies the Value, as the completion blocks do.
    const Value* value = arguments.find(key);
    return value && ScriptDataReader::isFunction(*value) ? value : nullptr;
}

const Value* dictionaryArgument(const Value& arguments, const char* key) {
    const Value* value = arguments.find(key);
    return value && value->isDictionary() ? value : nullptr;
}

// Returns false in every case so a row operation can log and refuse in one return statement. When
// the call came through invokeViewMethod, that false becomes a refusal, which logs the method name
// as well.
bool refuseIndex(const std::string& operation, std::size_t index) {
    DAVOLogManager::logInfo("Index " + std::to_string(index) + " is out of range for " + operation);
    return false;
}

}  // namespace

// The table gets its delegate and data source later, in setUpTableView, because sharedFromThis
// needs an owning shared_ptr and none exists while the constructor runs.
ListViewController::ListViewController(std::shared_ptr<ListViewControllerDelegate> delegate)
    : delegate_(std::move(delegate)),
      controlBannerView_(std::make_shared<UIView>()),
      tableView_(std::make_shared<UITableView>()),
      gradient_(std::make_shared<CAGradientLayer>()) {
    // Creating the page without its delegate is a programming error, never script input.
    if (!delegate_) ProgramFault::stop("ListViewController is not instantiable without a delegate");
    delegate_->registerCells(tableView_);
}

std::shared_ptr<ListViewControllerDelegate> ListViewController::makeDelegateForPageName(
    const std::string& pageName) {
    // The page name is mapped to a class name, an object of that class is created, and the cast
    // turns an object of any other kind into null.
    return std::dynamic_pointer_cast<ListViewControllerDelegate>(
        ClassRegistry::shared().create(ViewManager::listDelegateClassName(pageName)));
}

// Covers a page destroyed while its observers are still registered. After viewWillDisappear the
// token list is already empty and the loop has nothing to do.
ListViewController::~ListViewController() {
    removeObservers();
}

std::string ListViewController::name() const {
    const Value* name = properties().find("name");
    return name && name->isString() ? name->asString() : "unknown";
}

// Models and operations

bool ListViewController::setViewModel(const Value& model) {
    // The base class sees the model first, and what it handles goes no further. isChat is then
    // read without returning, so it can travel with another key: a model with isChat and
    // setListItems sets the flag before the list computes its insets. Of the remaining keys the
    // first match in code order wins and the others in that model are ignored, so a model should
    // carry one of them.
    if (BaseViewController::setViewModel(model)) return true;
    if (auto chat = ScriptDataReader::optionalBool(model, "isChat")) isChat_ = *chat;

    if (const Value* items = model.find("setListItems"); items && items->isArray()) {
        setListItems(*items);
        return true;
    }
    if (auto enabled = ScriptDataReader::optionalBool(model, "setPullToRefreshEnabled")) {
        setPullToRefreshEnabled(*enabled);
        return true;
    }
    struct Slot {
        const char* key;
        Value ListViewController::*field;
    };
    // Maps each key to the field that stores its function, through pointers to members. A key
    // whose value is not a function is treated as absent, so the stored callback stays as it was.
    static const Slot callbackKeys[] = {
        {"setOnPullToRefresh", &ListViewController::onPullToRefreshCallback_},
        {"setOnItemSelected", &ListViewController::onItemSelectedCallback_},
        {"setOnItemDeleteSelected", &ListViewController::onItemDeleteSelected_},
        {"setOnLoadMore", &ListViewController::onLoadMoreCallback_},
    };
    for (const auto& slot : callbackKeys) {
        if (const Value* function = functionArgument(model, slot.key)) {
            this->*slot.field = *function;
            return true;
        }
    }
    if (auto label = ScriptDataReader::optionalString(model, "deleteActionLabel")) {
        deleteActionLabel_ = *label;
        return true;
    }
    if (const Value* function = functionArgument(model, "setOnItemsDisplayed")) {
        onItemsDisplayedCallback_ = *function;
        return true;
    }
    return false;
}

// Compares the name with the known operations in turn. Each branch reads its required arguments
// before acting, so a refused call has changed nothing by then; answer turns a row operation's
// false into the same logged refusal.
ScriptValue ListViewController::invokeViewMethod(const std::string& methodName, const Value& arguments) {
    auto refuse = [&methodName] {
        DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
        return VAVIVE::jsFalse();
    };
    auto answer = [&refuse](bool done) { return done ? VAVIVE::jsTrue() : refuse(); };
    // The conditional yields a temporary whose life the reference extends to the end of the
    // method, so pointers found in it below stay valid for the whole call. Arguments that are not
    // a dictionary act as an empty one: operations with required keys are refused, those without
    // still run.
    const Value& model = arguments.isDictionary() ? arguments : Value(Value::Dictionary());

    // Answers true even with no refresh control, since there is then nothing to cancel.
    if (methodName == "cancelPullToRefresh") {
        if (refreshControl_) refreshControl_->endRefreshing();
        return VAVIVE::jsTrue();
    }
    if (methodName == "setupControlBanner") {
        setupControlBanner(model);
        return VAVIVE::jsTrue();
    }
    if (methodName == "updateControlBanner") {
        // The delegate updates the banner and returns the height it needs. The constraint is null
        // until layoutControlBanner has run, and the height is then not applied.
        int height = delegate_->updateControlBanner(controlBannerView_, model);
        if (controlBannerViewHeightContraint_) controlBannerViewHeightContraint_->setConstant(height);
        return VAVIVE::jsTrue();
    }
    if (methodName == "completeDeleteAnimation") {
        // All three arguments are required even when shouldDelete is false, although a cancelled
        // deletion uses neither the index nor the header flag.
        auto shouldDelete = boolArgument(model, "shouldDelete");
        auto index = ScriptDataReader::optionalIndex(model, "index");
        auto header = boolArgument(model, "shouldDeleteSectionHeader");
        if (!shouldDelete || !index || !header) return refuse();
        return answer(completeDeleteAnimation(*shouldDelete, *index, *header));
    }
    if (methodName == "scrollToIndex") {
        auto index = ScriptDataReader::optionalIndex(model, "index");
        auto animated = boolArgument(model, "animated");
        if (!index || !animated) return refuse();
        return answer(scrollToIndex(*index, *animated));
    }
    if (methodName == "addRowsAnimated") {
        auto start = ScriptDataReader::optionalIndex(model, "startIndex");
        // Despite the plural key, this is a single dictionary that describes one row.
        const Value* item = dictionaryArgument(model, "items");
        const Value* callback = functionArgument(model, "callback");
        if (!start || !item || !callback) return refuse();
        bool toHeader = boolArgument(model, "scrollToHeader").value_or(false);
        return answer(addRowsAnimated(*start, *item, *callback, toHeader));
    }
    if (methodName == "removeRowsAnimated") {
        auto start = ScriptDataReader::optionalIndex(model, "startIndex");
        const Value* callback = functionArgument(model, "callback");
        if (!start || !callback) return refuse();
        return answer(removeRowsAnimated(*start, *callback));
    }
    if (methodName == "replaceRowsAnimated") {
        auto start = ScriptDataReader::optionalIndex(model, "startIndex");
        const Value* callback = functionArgument(model, "callback");
        const Value* item = dictionaryArgument(model, "newItems");
        if (!start || !callback || !item) return refuse();
        bool toHeader = boolArgument(model, "scrollToHeader").value_or(false);
        return answer(replaceRowsAnimated(*start, *callback, *item, toHeader));
    }
    if (methodName == "setScrollButton") {
        // The index is checked to be a number but not against the row count; it goes to the
        // delegate as a signed 64-bit value.
        const Value* index = model.find("index");
        auto text = ScriptDataReader::optionalString(model, "buttonText");
        const Value* callback = functionArgument(model, "markAllCommentsAsReadCallback");
        if (!index || !index->isNumber() || !text || !callback) return refuse();
        delegate_->setScrollButton(tableView_, index->asInt64(), *text, *callback);
        return VAVIVE::jsTrue();
    }
    if (methodName == "showScrollButton") {
        delegate_->showScrollButton();
        return VAVIVE::jsTrue();
    }
    if (methodName == "hideScrollButton") {
        delegate_->hideScrollButton();
        return VAVIVE::jsTrue();
    }
    if (methodName == "setupChatCommentInput") {
        setupChatCommentInput(model);
        return VAVIVE::jsTrue();
    }
    if (methodName == "updateChatCommentInput") {
        delegate_->updateChatCommentInput(model);
        return VAVIVE::jsTrue();
    }
    if (methodName == "setLinkClickedCallback") {
        const Value* callback = functionArgument(model, "linkClickedCallback");
        if (!callback) return refuse();
        delegate_->setLinkClickedCallback(*callback);
        return VAVIVE::jsTrue();
    }
    if (methodName == "setAttachmentTappedCallback") {
        const Value* callback = functionArgument(model, "attachmentTappedCallback");
        if (!callback) return refuse();
        delegate_->setAttachmentTappedCallback(*callback);
        return VAVIVE::jsTrue();
    }
    return refuse();
}

// Rows

void ListViewController::setListItems(const Value& items) {
    // While a deletion is pending the rows must keep their positions, because the scripts answer
    // with a row index. The new list is held whole, replaces one held earlier, and is shown by
    // applyStashedListItems.
    if (shouldStashListItemChanges_) {
        stashedListItems_ = items;
        return;
    }
    tableItems_.clear();
    // A row that yields no model is logged and left out, and later rows move up: of three rows
    // with an unusable second one, the third becomes section 1. The indexes sent to the scripts
    // count the rows kept.
    for (const Value& row : items.asArray()) {
        auto item = row.isDictionary() ? delegate_->makeListItem(row) : nullptr;
        if (!item) {
            DAVOLogManager::logInfo("Unable to make a list item of type '" +
                                    ScriptDataReader::requiredString(row, "type") + "'");
            continue;
        }
        tableItems_.push_back(std::move(item));
    }
    tableView_->reloadData();
    // Layout is forced now so that the insets and the chat offset set next are applied to the new
    // rows and not to the old content.
    tableView_->setNeedsLayout();
    tableView_->layoutIfNeeded();
    adjustInsetsForKeyboard(chatCommentInputView_
                                ? std::optional<double>(chatCommentInputView_->frame().height())
                                : std::nullopt);
}

bool ListViewController::addRowsAnimated(std::size_t startIndex, const Value& item, const Value& callback,
                                         bool scrollToHeader) {
    // insertRowAnimated is separate and not virtual, so a replacement can reuse it without passing
    // through a subclass's override of addRowsAnimated.
    return insertRowAnimated(startIndex, item, callback, scrollToHeader);
}

bool ListViewController::insertRowAnimated(std::size_t startIndex, const Value& item, const Value& callback,
                                           bool scrollToHeader) {
    // An index equal to the row count is allowed and appends: with 5 rows, 5 is accepted and 6 is
    // refused. Scrolling to the header needs a row above, so index 0 is refused there; the
    // unsigned subtraction below would otherwise wrap.
    if (startIndex > tableItems_.size() || (scrollToHeader && startIndex == 0))
        return refuseIndex("addRowsAnimated", startIndex);
    // The model is made before anything changes, so a dictionary the delegate rejects leaves both
    // the list and the table as they were.
    auto model = delegate_->makeListItem(item);
    if (!model) return false;
    tableItems_.insert(tableItems_.begin() + static_cast<long>(startIndex), std::move(model));

    // The completion block covers animations added after it is set within the transaction, so it
    // has to be set before the section change.
    CATransaction::begin();
    tableView_->beginUpdates();
    std::weak_ptr<ListViewController> weak = sharedFromThis<ListViewController>();
    // The header is the row directly above: a row inserted at 4 scrolls to 3 with scrollToHeader
    // and to 4 without.
    std::size_t target = scrollToHeader ? startIndex - 1 : startIndex;
    // The page is held weakly, and if it is gone neither the callback nor the scroll happens. The
    // callback runs before the scroll, so rows it changes are already counted when the target is
    // checked.
    CATransaction::setCompletionBlock([weak, callback, target] {
        auto self = weak.lock();
        if (!self) return;
        call(callback);
        // The rows may have changed while the animation ran.
        if (target < self->tableItems_.size()) self->scrollToIndex(target, true);
    });
    // The row above keeps its section number through the insertion. It is restyled only if the
    // table has a cell for it now and that cell is a ListBaseViewCell.
    if (startIndex > 0) {
        auto above = std::dynamic_pointer_cast<ListBaseViewCell>(
            tableView_->cellForRowAtIndexPath(NSIndexPath{startIndex - 1, 0}));
        if (above) ListPagesStyler::styleCardTopRowCell(above);
    }
    // One row is one section, so a section is inserted. tableItems_ already holds the new row, as
    // the table compares its section count with the data source when the updates end.
    tableView_->insertSections({startIndex}, UITableViewRowAnimation::Top);
    tableView_->endUpdates();
    CATransaction::commit();
    return true;
}

bool ListViewController::removeRowsAnimated(std::size_t startIndex, const Value& callback) {
    if (startIndex >= tableItems_.size()) return refuseIndex("removeRowsAnimated", startIndex);
    // A lower z position draws the leaving cell behind its neighbours while they move over it. A
    // row with no cell on screen needs no such step.
    if (auto cell = tableView_->cellForRowAtIndexPath(NSIndexPath{startIndex, 0}))
        cell->layer()->setZPosition(-1);
    tableItems_.erase(tableItems_.begin() + static_cast<long>(startIndex));
    CATransaction::begin();
    tableView_->beginUpdates();
    // The block does not hold the page, so unlike after an insertion the callback runs even when
    // the page is gone by then.
    CATransaction::setCompletionBlock([callback] { call(callback); });
    tableView_->deleteSections({startIndex}, UITableViewRowAnimation::Top);
    tableView_->endUpdates();
    CATransaction::commit();
    return true;
}

bool ListViewController::replaceRowsAnimated(std::size_t startIndex, const Value& callback,
                                             const Value& newItem, bool scrollToHeader) {
    // The header condition is checked here as well as in insertRowAnimated, so a request that the
    // second half would refuse is turned down before the old row is removed.
    if (startIndex >= tableItems_.size() || (scrollToHeader && startIndex == 0))
        return refuseIndex("replaceRowsAnimated", startIndex);
    auto cell = tableView_->cellForRowAtIndexPath(NSIndexPath{startIndex, 0});
    tableItems_.erase(tableItems_.begin() + static_cast<long>(startIndex));
    if (cell) cell->layer()->setZPosition(-1);
    CATransaction::begin();
    tableView_->beginUpdates();
    std::weak_ptr<ListViewController> weak = sharedFromThis<ListViewController>();
    // The new row goes in once the removal has finished animating, and insertRowAnimated checks
    // the index again against the rows of that moment. Replacing the last of 5 rows leaves 4, so
    // index 4 is then an append. The scripts' callback runs after the second animation.
    CATransaction::setCompletionBlock([weak, startIndex, callback, newItem, scrollToHeader] {
        if (auto self = weak.lock()) self->insertRowAnimated(startIndex, newItem, callback, scrollToHeader);
    });
    tableView_->deleteSections({startIndex}, UITableViewRowAnimation::Top);
    tableView_->endUpdates();
    CATransaction::commit();
    return true;
}

bool ListViewController::completeDeleteAnimation(bool shouldDelete, std::size_t index,
                                                 bool shouldDeleteSectionHeader) {
    // This settles the wait that tableViewCommitEditingStyle began. On a confirmed deletion the
    // stash stays closed until the animation ends, and deleteRowAnimated's completion block opens
    // it.
    if (shouldDelete) return deleteRowAnimated(index, shouldDeleteSectionHeader);
    cancelDeleteAnimation();
    // A list that arrived while the scripts were deciding is shown now rather than held until
    // some later deletion.
    applyStashedListItems();
    return true;
}

bool ListViewController::deleteRowAnimated(std::size_t index, bool deleteSectionHeader) {
    // The header to delete is the row just above, so deleting it together with row 0 is refused.
    if (index >= tableItems_.size() || (deleteSectionHeader && index == 0))
        return refuseIndex("completeDeleteAnimation", index);
    CATransaction::begin();
    tableView_->beginUpdates();
    std::weak_ptr<ListViewController> weak = sharedFromThis<ListViewController>();
    // The stashed list is applied after the animation because setListItems reloads the whole
    // table, which would cut the deletion short.
    CATransaction::setCompletionBlock([weak] {
        if (auto self = weak.lock()) self->applyStashedListItems();
    });
    // The higher index is erased first so the lower one stays valid. For index 5 with its header,
    // rows 5 and then 4 leave the vector, and sections 5 and 4 are named to the table, which
    // numbers deletions in a batch by the state before it.
    tableItems_.erase(tableItems_.begin() + static_cast<long>(index));
    tableView_->deleteSections({index}, UITableViewRowAnimation::Automatic);
    if (deleteSectionHeader) {
        tableItems_.erase(tableItems_.begin() + static_cast<long>(index - 1));
        tableView_->deleteSections({index - 1}, UITableViewRowAnimation::None);
    }
    tableView_->endUpdates();
    CATransaction::commit();
    return true;
}

void ListViewController::cancelDeleteAnimation() {
    // Closes the swiped row with animation; the row itself stays in the list.
    tableView_->setEditing(false, true);
    setShouldStashListItemChanges(false);
}

void ListViewController::applyStashedListItems() {
    // The flag must be cleared first, or setListItems would stash the list again instead of
    // showing it.
    setShouldStashListItemChanges(false);
    std::optional<Value> stashed = std::move(stashedListItems_);
    // A moved-from optional still counts as holding a value, so without the reset the next call
    // would apply an emptied list.
    stashedListItems_.reset();
    if (stashed) setListItems(*stashed);
}

bool ListViewController::scrollToIndex(std::size_t index, bool animated) {
    if (index >= tableItems_.size()) return refuseIndex("scrollToIndex", index);
    // The row index is the section number, and the row within a section is 0.
    tableView_->scrollToRowAtIndexPath(NSIndexPath{index, 0}, UITableViewScrollPosition::Top, animated);
    return true;
}

void ListViewController::reloadVisibleCellsIfNeeded() {
    // The first call just clears the flag, as the cells have only now been loaded. Since
    // viewDidAppear calls this, fade-ins in tableViewCellForRowAtIndexPath end with the first
    // appearance; later appearances and returns to the foreground reload the visible rows without
    // animation.
    if (isFirstLoading_) {
        isFirstLoading_ = false;
        return;
    }
    tableView_->beginUpdates();
    tableView_->reloadRowsAtIndexPaths(tableView_->indexPathsForVisibleRows(), UITableViewRowAnimation::None);
    tableView_->endUpdates();
}

bool ListViewController::markFirstUse(const std::shared_ptr<UIView>& view) {
    return ListPageLayout::markFirstUse(view);
}

// Pull to refresh

void ListViewController::setPullToRefreshEnabled(bool enabled) {
    // Enabling twice replaces the control rather than stacking a second one.
    if (refreshControl_) refreshControl_->removeFromSuperview();
    // Disabling leaves the pointer null, which cancelPullToRefresh tests for.
    refreshControl_.reset();
    if (!enabled) return;
    refreshControl_ = std::make_shared<UIRefreshControl>();
    // The page owns the control and the control keeps the handler, so a strong pointer in it would
    // keep the page alive in a cycle.
    std::weak_ptr<ListViewController> weak = sharedFromThis<ListViewController>();
    refreshControl_->addTarget(
        weak,
        [weak] {
            if (auto self = weak.lock()) self->onPullToRefresh();
        },
        UIControlEventValueChanged);
    tableView_->addSubview(refreshControl_);
}

void ListViewController::onPullToRefresh() {
    call(onPullToRefreshCallback_);
}

// Accessories

void ListViewController::layoutControlBanner() {
    // The constraint kept here is the one updateControlBanner later sets to the delegate's height.
    controlBannerViewHeightContraint_ = ListPageLayout::layoutControlBanner(view(), controlBannerView_);
}

void ListViewController::setupControlBanner(const Value& model) {
    ListPageLayout::setupControlBanner(*delegate_, controlBannerView_, controlBannerViewHeightContraint_,
                                       model);
}

void ListViewController::setUpTableView() {
    int spacing = delegate_->sectionSpacing();
    auto self = sharedFromThis<ListViewController>();
    tableView_->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self));
    // The footer is as tall as the section spacing, which leaves the same gap below the last row
    // as between rows.
    tableView_->setTableFooterView(std::make_shared<UIView>(CGRect(0, 0, 10, spacing)));
    tableView_->setSectionHeaderHeight(UITableViewAutomaticDimension);
    ListPageLayout::layoutTable(view(), controlBannerView_, tableView_);
    // Called last, so the delegate receives a table that is already connected and laid out.
    delegate_->didCreateTableView(tableView_);
}

void ListViewController::setupChatCommentInput(const Value& model) {
    // A second request is logged and leaves the first input view in place, though invokeViewMethod
    // still answers true.
    if (chatCommentInputView_) {
        DAVOLogManager::logInfo("Can't setup the Sticky View twice");
        return;
    }
    chatCommentInputView_ = delegate_->makeChatCommentInput(model);
    setModalInPresentation(true);
    // Flipping the table vertically puts section 0 at the bottom of the screen. The cells are
    // turned upright again only when isChat_ is set, so the scripts must send isChat along with
    // the input.
    tableView_->setTransform(CGAffineTransform::makeScale(1, -1));
    tableView_->setBackgroundColor(UIColorTallyvane::commentGray());
    tableView_->setBounces(false);
    tableView_->setRefreshControl(std::make_shared<UIRefreshControl>());
    tableView_->setKeyboardDismissMode(UIScrollViewKeyboardDismissMode::Interactive);
}

// Must be paired with removeObservers: a second call without it would register both handlers again
// and run them twice for one notification.
void ListViewController::addKeyboardObservers() {
    std::weak_ptr<ListViewController> weak = sharedFromThis<ListViewController>();
    auto& center = NSNotificationCenter::defaultCenter();
    observers_.push_back(
        center.addObserver(weak, UIKeyboardDidShowNotification, [weak](const NSNotification& n) {
            if (auto self = weak.lock()) self->keyboardDidShowWithNotification(n);
        }));
    observers_.push_back(
        center.addObserver(weak, UIKeyboardWillHideNotification, [weak](const NSNotification& n) {
            if (auto self = weak.lock()) self->keyboardWillHideWithNotification(n);
        }));
}

void ListViewController::observeWillEnterForeground() {
    std::weak_ptr<ListViewController> weak = sharedFromThis<ListViewController>();
    foregroundObserver_.observe(weak, [weak] {
        if (auto self = weak.lock()) self->reloadVisibleCellsIfNeeded();
    });
}

void ListViewController::removeObservers() {
    for (auto token : observers_) NSNotificationCenter::defaultCenter().removeObserver(token);
    // Clearing the tokens makes repeated calls harmless, as both viewWillDisappear and the
    // destructor come here.
    observers_.clear();
    foregroundObserver_.stop();
}

void ListViewController::keyboardDidShowWithNotification(const NSNotification& notification) {
    auto frame = NSValueGeometry::CGRectValue(notification.userInfo.find(UIKeyboardFrameEndUserInfoKey));
    if (!frame) return;
    // The end frame is converted from window coordinates, which a null source view stands for,
    // into this view's, so the height matches the insets it is used for.
    keyboardHeight_ = view()->convertRectFromView(*frame, nullptr).height();
    adjustInsetsForKeyboard(std::nullopt);
}

void ListViewController::keyboardWillHideWithNotification(const NSNotification&) {
    keyboardHeight_ = 0;
    // A chat page keeps its current insets and offset and just records that the keyboard is gone.
    if (isChat_) return;
    tableView_->setContentInset(UIEdgeInsets{});
    tableView_->setScrollIndicatorInsets(UIEdgeInsets{});
    tableView_->setContentOffset(restingContentOffset(), false);
}

void ListViewController::adjustInsetsForKeyboard(std::optional<double> accessoryHeight) {
    // A visible keyboard takes precedence over the input view's height, and 0 stands for no
    // keyboard. The bottom safe area is then subtracted: a height of 336 with a safe area of 34
    // gives an inset of 302.
    double height = keyboardHeight_ != 0 ? keyboardHeight_ : accessoryHeight.value_or(0);
    double bottom = view()->safeAreaInsets().bottom;
    if (!isChat_) {
        tableView_->setContentInset(UIEdgeInsets{0, 0, height - bottom, 0});
        return;
    }
    // In the flipped table the top inset lies at the bottom of the screen, so the keyboard's
    // height goes there and the safe area is taken off the opposite edge.
    tableView_->setContentInset(UIEdgeInsets{height, 0, -bottom, 0});
    UIEdgeInsets indicator = tableView_->verticalScrollIndicatorInsets();
    // The indicator makes room for the keyboard alone, not for the input view when no keyboard is
    // up.
    indicator.top = keyboardHeight_;
    indicator.bottom = -bottom;
    tableView_->setScrollIndicatorInsets(indicator);
    if (needToWaitForFullKeyboard_) {
        double composer = chatCommentInputView_ ? chatCommentInputView_->frame().height() : 0;
        // After the user has touched the list, the jump to the resting offset waits until the
        // height exceeds the input view's by at least 1. With an input view of 50, a height of 50
        // keeps waiting (49 < 50), while 336 clears the flag and scrolls.
        needToWaitForFullKeyboard_ = height - 1 < composer;
        if (needToWaitForFullKeyboard_) return;
    }
    tableView_->setContentOffset(restingContentOffset(), true);
}

CGPoint ListViewController::restingContentOffset() {
    if (!isChat_) return tableView_->contentOffset();
    // The start of a chat rests just clear of the top inset: an inset of 336 gives an offset of
    // -336. The minimum keeps the offset at 0 if the inset is negative.
    return CGPoint{0, std::min(0.0, -tableView_->contentInset().top)};
}

// The base page

void ListViewController::loadView() {
    if (!nibName().empty()) ProgramFault::stop("ListViewController is not instantiable via xib");
    BaseViewController::loadView();
}

void ListViewController::postViewDidLoad() {
    // The banner comes first because the table's layout refers to it.
    layoutControlBanner();
    setUpTableView();
    BaseViewController::postViewDidLoad();
}

void ListViewController::refreshNavigationBarStyle() {
    BaseViewController::refreshNavigationBarStyle();
    delegate_->refreshNavigationBarStyle();
}

void ListViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    reloadVisibleCellsIfNeeded();
    addKeyboardObservers();
    observeWillEnterForeground();
}

void ListViewController::viewWillDisappear(bool animated) {
    removeObservers();
    BaseViewController::viewWillDisappear(animated);
}

void ListViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    delegate_->viewDidLayoutSubviews();
    // A layer does not follow its view through Auto Layout, so the gradient is matched to the
    // banner after each layout pass.
    gradient_->setFrame(controlBannerView_->bounds());
}

void ListViewController::viewWillTransitionToSize(
    CGSize, const std::shared_ptr<UIViewControllerTransitionCoordinator>&) {
    std::weak_ptr<ListViewController> weak = sharedFromThis<ListViewController>();
    // The reload is queued on the main thread and runs after this call returns; the weak pointer
    // lets the page go away in between.
    DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->tableView_->reloadData();
    });
}

// The table

std::shared_ptr<UITableViewCell> ListViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
    // A section past the end of the list gets a blank cell instead of an out-of-range read.
    if (indexPath.section >= tableItems_.size()) return std::make_shared<UITableViewCell>();
    const auto& item = tableItems_[indexPath.section];
    std::string type = item->type();
    auto cell = tableView.dequeueReusableCellWithIdentifier(type, indexPath);
    if (!cell) {
        // An empty row of no height keeps the list going past a page's unknown row type.
        DAVOLogManager::logAlert("Unable to find proper handler for cell of type '" + type + "'");
        return std::make_shared<UITableViewCell>();
    }
    // True once per cell object, so one-time setup is done when a cell is created and skipped when
    // it is reused.
    bool isNew = markFirstUse(cell);
    if (isNew) cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    delegate_->configure(cell, item, isNew);
    if (item->shouldFadeInOnFirstLoad() && isFirstLoading_) AnimationUtils::fadeInCellContent(cell);
    // Undoes the table's flip for the content. The transform is set, not multiplied, so a reused
    // cell is not turned over a second time.
    if (isChat_) cell->contentView()->setTransform(CGAffineTransform::makeScale(1, -1));
    return cell;
}

bool ListViewController::tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) {
    return indexPath.section < tableItems_.size() && tableItems_[indexPath.section]->isDeletable();
}

void ListViewController::tableViewCommitEditingStyle(UITableView&, UITableViewCellEditingStyle style,
                                                     const NSIndexPath& indexPath) {
    if (style != UITableViewCellEditingStyle::Delete) return;
    // The flag is raised before the scripts are told, since they may send a new list from within
    // the callback. The row stays until they answer with completeDeleteAnimation.
    setShouldStashListItemChanges(true);
    call(onItemDeleteSelected_, {Value(static_cast<long long>(indexPath.section))});
}

double ListViewController::tableViewEstimatedHeightForRowAtIndexPath(UITableView&,
                                                                     const NSIndexPath& indexPath) {
    if (indexPath.section >= tableItems_.size()) return UITableViewAutomaticDimension;
    return delegate_->estimatedRowHeight(tableItems_[indexPath.section]->type());
}

double ListViewController::tableViewEstimatedHeightForHeaderInSection(UITableView&, std::size_t) {
    return delegate_->sectionSpacing();
}

// The headers are blank views that only make the gap between rows, with the section spacing as
// their estimated height.
std::shared_ptr<UIView> ListViewController::tableViewViewForHeaderInSection(UITableView&, std::size_t) {
    return std::make_shared<UIView>();
}

void ListViewController::tableViewWillDisplayCell(UITableView& tableView,
                                                  const std::shared_ptr<UITableViewCell>&,
                                                  const NSIndexPath& indexPath) {
    // The count is signed because the threshold can fall below zero. With 100 rows, sections from
    // 26 on ask for more (100 - 75 = 25); with 10 rows the threshold is -65 and every row asks.
    long count = static_cast<long>(tableItems_.size());
    if (ScriptDataReader::isFunction(onLoadMoreCallback_) &&
        static_cast<long>(indexPath.section) > count - kLoadMoreDistance) {
        std::weak_ptr<ListViewController> weak = sharedFromThis<ListViewController>();
        // The call is queued so that the scripts do not change the list while the table is
        // displaying a cell. One is queued for each qualifying cell, so the scripts can be asked
        // several times near the same end.
        DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) call(self->onLoadMoreCallback_);
        });
    }
    if (ScriptDataReader::isFunction(onItemsDisplayedCallback_)) {
        // The scripts get the sections of all the rows visible now, not just the one about to
        // appear, and they get them during this call.
        Value::Array sections;
        for (const auto& visible : tableView.indexPathsForVisibleRows())
            sections.emplace_back(static_cast<long long>(visible.section));
        call(onItemsDisplayedCallback_, {Value(std::move(sections))});
    }
}

// Shared by the highlight and selection callbacks so that a row that cannot be selected does not
// light up either.
bool ListViewController::isSelectableRow(const NSIndexPath& indexPath) const {
    return indexPath.section < tableItems_.size() && tableItems_[indexPath.section]->isSelectable();
}

bool ListViewController::tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) {
    return isSelectableRow(indexPath);
}

std::optional<NSIndexPath> ListViewController::tableViewWillSelectRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath) {
    // An empty result tells the table to drop the selection, so tableViewDidSelectRowAtIndexPath
    // and the scripts' callback are not reached.
    return isSelectableRow(indexPath) ? std::optional<NSIndexPath>(indexPath) : std::nullopt;
}

void ListViewController::tableViewDidSelectRowAtIndexPath(UITableView& tableView,
                                                          const NSIndexPath& indexPath) {
    call(onItemSelectedCallback_, {Value(static_cast<long long>(indexPath.section))});
    // Selection serves as a tap, so the row is deselected once the scripts have been told.
    tableView.deselectRowAtIndexPath(indexPath, true);
}

UITableViewCellEditingStyle ListViewController::tableViewEditingStyleForRowAtIndexPath(UITableView&,
                                                                                       const NSIndexPath&) {
    // The style is the same for every row; tableViewCanEditRowAtIndexPath decides which rows can
    // be swiped.
    return UITableViewCellEditingStyle::Delete;
}

std::optional<std::string> ListViewController::tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
    UITableView&, const NSIndexPath&) {
    // Empty until the scripts send deleteActionLabel.
    return deleteActionLabel_;
}

void ListViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    // Tracking means a finger is on the list. The flag makes adjustInsetsForKeyboard hold back its
    // scroll on a chat page, so the content does not jump away under the user's touch.
    if (scrollView.isTracking()) needToWaitForFullKeyboard_ = true;
}

void ListViewController::scrollViewWillBeginDragging(UIScrollView&) {
    NSNotificationCenter::defaultCenter().postNotificationName(kTableViewWillScrollNotification,
                                                               sharedFromThis<ListViewController>());
}
