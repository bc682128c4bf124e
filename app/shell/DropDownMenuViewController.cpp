/*
 * Shows a script-driven menu panel that slides down over a dimmed page and back up again. Script
 * supplies rows and callbacks through setViewModel and opens or closes the menu through
 * invokeViewMethod. Rows become list items in rowItems_, which the table reads for its count,
 * heights and cells, and which openMenu sums to size the panel, so they must be in place before it
 * opens. Outside taps, entry taps and script all close through one animation, which runs the title
 * bar callback at its start and the closing callback at its end; a tapped entry is reported after
 * that.
 */
#include "app/shell/DropDownMenuViewController.h"

#include "app/lists/DropDownMenuHeader.h"
#include "app/lists/DropDownMenuHeaderListItem.h"
#include "app/lists/DropDownMenuRow.h"
#include "app/lists/DropDownMenuRowListItem.h"
#include "app/lists/DropDownMenuSeparator.h"
#include "app/lists/DropDownMenuSeparatorListItem.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSStringUppercased.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UITouch.h"

TALLYVANE_REGISTER_CLASS(DropDownMenuViewController);

namespace {
// openMenu adds these heights up for the panel, and the table gets the same ones through
// rowHeight. The table does not scroll, so if the two disagreed the last rows would be cut off.
constexpr double kEntryHeight = 45;
constexpr double kHeaderHeight = 32;
constexpr double kSeparatorHeight = 32;
constexpr double kUnknownKindHeight = 100;
constexpr double kHeaderFontSize = 12;
constexpr double kEntryFontSize = 16;

// In both directions the dimming ends 0.1 s before the panel stops: 0.25 against 0.35 when
// opening, 0.15 against 0.25 when closing.
constexpr double kOpenDuration = 0.35;
constexpr double kOpenBackgroundDuration = 0.25;
constexpr double kCloseDuration = 0.25;
constexpr double kCloseBackgroundDuration = 0.15;

// From system version 26 on the navigation bar keeps its own left item while the menu shows.
bool touchesNavigationBar() {
    return !UIDevice::currentDevice().isSystemVersionAtLeast(26);
}

// Null when the page is in no navigation controller or there is no bar or no item on it; callers
// then leave the bar alone.
std::shared_ptr<UINavigationItem> topNavigationItem(const UIViewController& page) {
    auto navigation = page.navigationController();
    auto bar = navigation ? navigation->navigationBar() : nullptr;
    return bar ? bar->topItem() : nullptr;
}
}  // namespace

DropDownMenuViewController::DropDownMenuViewController()
    : tableView_(std::make_shared<UITableView>()), containingView_(std::make_shared<UIView>(CGRect())) {
    commonInitializer();
}

DropDownMenuViewController::~DropDownMenuViewController() = default;

// Runs inside the constructor, where sharedFromThis cannot work yet because no shared_ptr owns the
// object. Whatever needs it, such as setting the delegates, waits for postViewDidLoad.
void DropDownMenuViewController::commonInitializer() {
    tableView_->setBackgroundColor(UIColor::whiteColor());
    registerCells();
}

// Each identifier serves twice: as the reuse identifier here and as the "type" a script row must
// carry for makeListItem to accept it. A new kind also needs a branch in makeListItem, a height in
// rowHeight and a case in configureCell.
void DropDownMenuViewController::registerCells() {
    tableView_->registerNib(UINib::nibWithNibName("DropDownMenuItemViewCell"), DROP_DOWN_CELL_IDENTIFIER);
    tableView_->registerNib(UINib::nibWithNibName("DropDownMenuHeaderViewCell"),
                            DROP_DOWN_HEADER_CELL_IDENTIFIER);
    tableView_->registerNib(UINib::nibWithNibName("DropDownMenuSeparatorViewCell"),
                            DROP_DOWN_SEPARATOR_CELL_IDENTIFIER);
}

// View set-up

void DropDownMenuViewController::postViewDidLoad() {
    // The page starts below the navigation bar: the menu comes out from under it, and the closed
    // menu, above the page's top edge, is out of sight and out of reach.
    view()->setClipsToBounds(true);
    // The dimmed page and the panel are named, so that a touch they keep from the page under the
    // menu says what covers it.
    view()->setAccessibilityIdentifier("dropDownMenu:dimming");
    containingView_->setAccessibilityIdentifier("dropDownMenu:panel");
    // Open or closed, the panel spans the page, also once the device has turned.
    containingView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    view()->addSubview(containingView_);
    setUpTableView();
    setUpOutsideTapRecognizer();
    BaseViewController::postViewDidLoad();
}

void DropDownMenuViewController::setUpTableView() {
    auto self = sharedFromThis<DropDownMenuViewController>();
    tableView_->setDelegate(self);
    tableView_->setDataSource(self);
    // A finger on a row counts at once and a drag does not take the touch back, so the highlight
    // starts without the usual scroll view delay.
    tableView_->setDelaysContentTouches(false);
    tableView_->setCanCancelContentTouches(false);
    tableView_->setScrollEnabled(false);
    tableView_->setRowHeight(UITableViewAutomaticDimension);
    ListPagesStyler::styleTableView(tableView_);
    // The table must be inside the panel before the constraints below are activated; constraints
    // between views without a common ancestor raise an exception.
    UIViewTallyvane::addSubviewsForAutoLayout(containingView_, {tableView_});
    NSLayoutConstraint::activateConstraints({
        tableView_->topAnchor().constraintEqualToAnchor(containingView_->topAnchor()),
        tableView_->leadingAnchor().constraintEqualToAnchor(containingView_->leadingAnchor()),
        tableView_->trailingAnchor().constraintEqualToAnchor(containingView_->trailingAnchor()),
        tableView_->bottomAnchor().constraintEqualToAnchor(containingView_->bottomAnchor()),
    });
    tableView_->setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    auto pan = tableView_->panGestureRecognizer();
    pan->setDelaysTouchesBegan(false);
    pan->setDelaysTouchesEnded(false);
}

void DropDownMenuViewController::setUpOutsideTapRecognizer() {
    auto self = sharedFromThis<DropDownMenuViewController>();
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(self, &DropDownMenuViewController::onOutsideTouch);
    // As delegate the controller keeps touches on the panel away from this recognizer; otherwise a
    // tap on a row would count as an outside tap too.
    tap->setDelegate(self);
    tap->setNumberOfTapsRequired(1);
    tap->setDelaysTouchesBegan(false);
    tap->setDelaysTouchesEnded(false);
    view()->addGestureRecognizer(tap);
    // Rows may have arrived through setViewModel before the data source was set, so the table is
    // told to read them now.
    tableView_->reloadData();
}

// Models

bool DropDownMenuViewController::setViewModel(const Value& model) {
    // The base class gets the first go at the model. After that one call applies one key, the
    // first that matches: a model holding both "setMenuItems" and a callback has only its rows
    // applied.
    if (BaseViewController::setViewModel(model)) return true;
    if (const Value* rows = model.find("setMenuItems"); rows && rows->isArray()) {
        setMenuItems(rows->asArray());
        return true;
    }
    for (auto [key, callback] : {std::pair{"setResetTitleBarCallback", &resetTitleBarCallback_},
                                 std::pair{"setCompletedClosingCallback", &completedClosingCallback_},
                                 std::pair{"setRowTappedCallback", &rowTappedCallback_}}) {
        const Value* function = model.find(key);
        if (!function || !ScriptDataReader::isFunction(*function)) continue;
        *callback = ScriptValue::fromWrappedValue(*function);
        return true;
    }
    return false;
}

void DropDownMenuViewController::setMenuItems(const Value::Array& rows) {
    for (const Value& row : rows) {
        if (auto item = makeListItem(row)) {
            rowItems_.push_back(std::move(item));
        } else {
            DAVOLogManager::logInfo("Unable to find proper handler for cell of type '" +
                                    ScriptDataReader::requiredString(row, "type") + "'");
        }
    }
    tableView_->reloadData();
}

std::shared_ptr<DropDownMenuBaseListItem> DropDownMenuViewController::makeListItem(const Value& row) {
    const Value* type = row.find("type");
    if (!type || !type->isString()) return nullptr;
    const std::string& kind = type->asString();
    if (kind == DROP_DOWN_CELL_IDENTIFIER) return std::make_shared<DropDownMenuRowListItem>(row);
    if (kind == DROP_DOWN_HEADER_CELL_IDENTIFIER) return std::make_shared<DropDownMenuHeaderListItem>(row);
    if (kind == DROP_DOWN_SEPARATOR_CELL_IDENTIFIER)
        return std::make_shared<DropDownMenuSeparatorListItem>(row);
    return nullptr;
}

// True means that the animation was started, not that it is over; the end of closing is reported
// through completedClosingCallback_.
ScriptValue DropDownMenuViewController::invokeViewMethod(const std::string& methodName, const Value&) {
    if (methodName == "openMenu") {
        openMenu();
        return VAVIVE::jsTrue();
    }
    if (methodName == "closeMenu") {
        playCloseAnimation();
        return VAVIVE::jsTrue();
    }
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

// Opening and closing

void DropDownMenuViewController::openMenu() {
    // An item with an empty title takes the place of the back button while the menu is open.
    // resetNavigationBarItems takes it off under the same version test, so the two must stay in
    // step.
    if (touchesNavigationBar()) {
        if (auto item = topNavigationItem(*this))
            item->setLeftBarButtonItem(
                std::make_shared<UIBarButtonItem>(std::string(), UIBarButtonItemStyle::Plain));
    }
    double width = UIScreen::mainScreen().bounds().width();
    double total = 0;
    // A header, two entries and a separator make 32 + 45 + 45 + 32 = 154, so the panel starts at y
    // = -154 and slides to y = 0.
    for (const auto& item : rowItems_) total += rowHeight(item->type());
    CGRect above(0, -total, width, total);
    tableView_->setFrame(above);
    containingView_->setFrame(above);
    // The table's constraints place it in the containing view only when that view lays out,
    // which a frame of the size it had (every open after the first) does not ask for.
    containingView_->setNeedsLayout();

    // The animation blocks hold the views and plain values, not the controller, so a running
    // animation does not keep the controller alive.
    auto root = view();
    auto colour = backgroundViewColor_;
    UIView::animate(kOpenBackgroundDuration, [root, colour] { root->setBackgroundColor(colour); });
    auto containing = containingView_;
    UIView::animate(
        kOpenDuration, 0, 1.0, 0, 0,
        [containing, width, total] { containing->setFrame(CGRect(0, 0, width, total)); }, nullptr);
}

void DropDownMenuViewController::onOutsideTouch(const std::shared_ptr<UIGestureRecognizer>&) {
    playCloseAnimation();
}

void DropDownMenuViewController::playCloseAnimation() {
    playCloseAnimation(nullptr);
}

// The order is fixed: the title bar is reset at once, then the panel slides, then
// completedClosingCallback_ runs, then `completion`. If the controller is gone when the animation
// ends, neither of the last two runs.
void DropDownMenuViewController::playCloseAnimation(std::function<void()> completion) {
    // The panel moves up by its own height: from y = 0 with a height of 154 it ends at y = -154,
    // where openMenu starts it.
    CGRect frame = containingView_->frame();
    resetNavigationBarItems();
    auto root = view();
    UIView::animate(kCloseBackgroundDuration, [root] { root->setBackgroundColor(UIColor::clearColor()); });
    auto containing = containingView_;
    std::weak_ptr<DropDownMenuViewController> weak = sharedFromThis<DropDownMenuViewController>();
    UIView::animate(
        kCloseDuration, 0, 0,
        [containing, frame] { containing->setFrame(frame.offsetBy(0, -frame.height())); },
        [weak, completion = std::move(completion)](bool) {
            auto self = weak.lock();
            if (!self) return;
            VAVIVE::callFunction(self->completedClosingCallback_);
            if (completion) completion();
        });
}

void DropDownMenuViewController::resetNavigationBarItems() {
    if (touchesNavigationBar()) {
        if (auto item = topNavigationItem(*this)) item->setLeftBarButtonItem(nullptr);
    }
    VAVIVE::callFunction(resetTitleBarCallback_);
}

// The panel's frame and the touch are both in the page view's coordinates. With an open panel 154
// high, a touch at y = 100 is refused and left to the table, while one at y = 300 is accepted and
// closes the menu.
bool DropDownMenuViewController::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&,
                                                                     const std::shared_ptr<UITouch>& touch) {
    return !touch || !containingView_->frame().contains(touch->locationInView(view()));
}

// Table

std::string DropDownMenuViewController::kindOfRow(std::size_t row) const {
    // A row past the end gives an empty kind instead of a read outside the vector, so callers need
    // no bounds check of their own.
    return row < rowItems_.size() ? rowItems_[row]->type() : std::string();
}

double DropDownMenuViewController::rowHeight(const std::string& kind) const {
    if (kind == DROP_DOWN_CELL_IDENTIFIER) return kEntryHeight;
    if (kind == DROP_DOWN_HEADER_CELL_IDENTIFIER) return kHeaderHeight;
    if (kind == DROP_DOWN_SEPARATOR_CELL_IDENTIFIER) return kSeparatorHeight;
    return kUnknownKindHeight;
}

double DropDownMenuViewController::tableViewHeightForRowAtIndexPath(UITableView&,
                                                                    const NSIndexPath& indexPath) {
    return rowHeight(kindOfRow(indexPath.row));
}

std::size_t DropDownMenuViewController::tableViewNumberOfRowsInSection(UITableView&, std::size_t) {
    return rowItems_.size();
}

std::shared_ptr<UITableViewCell> DropDownMenuViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
    if (indexPath.row >= rowItems_.size()) return nullptr;
    const auto& item = *rowItems_[indexPath.row];
    auto cell = tableView.dequeueReusableCellWithIdentifier(item.type(), indexPath);
    if (!cell) return nullptr;
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    cell->contentView()->setBackgroundColor(UIColor::clearColor());
    configureCell(cell, item);
    return cell;
}

// Cell and item must be of matching classes; a mismatch leaves the cell as it came rather than
// failing. A separator shows nothing from its item, so the item is not looked at.
void DropDownMenuViewController::configureCell(const std::shared_ptr<UITableViewCell>& cell,
                                               const DropDownMenuBaseListItem& item) {
    if (auto header = std::dynamic_pointer_cast<DropDownMenuHeader>(cell)) {
        if (auto model = dynamic_cast<const DropDownMenuHeaderListItem*>(&item))
            configureHeader(*header, *model);
    } else if (auto entry = std::dynamic_pointer_cast<DropDownMenuRow>(cell)) {
        if (auto model = dynamic_cast<const DropDownMenuRowListItem*>(&item)) configureRow(*entry, *model);
    } else if (auto separator = std::dynamic_pointer_cast<DropDownMenuSeparator>(cell)) {
        configureSeparator(*separator);
    }
}

void DropDownMenuViewController::configureHeader(DropDownMenuHeader& cell,
                                                 const DropDownMenuHeaderListItem& item) {
    auto label = cell.rowHeaderLabel();
    if (!label) return;
    label->setFont(UIFontTallyvane::appFontRegularOfSize(kHeaderFontSize));
    label->setTextColor(UIColorTallyvane::textHeading());
    label->setText(NSStringUppercased(item.text()));
}

void DropDownMenuViewController::configureRow(DropDownMenuRow& cell, const DropDownMenuRowListItem& item) {
    if (auto label = cell.rowTextLabel()) {
        label->setFont(UIFontTallyvane::appFontRegularOfSize(kEntryFontSize));
        label->setTextColor(UIColorTallyvane::textHeading());
        label->setText(item.text());
    }
    if (auto icon = cell.iconImageView()) {
        auto iconType = item.iconType();
        // An entry without an icon type clears the image, since a reused cell may still hold that
        // of another row.
        icon->setImage(iconType ? UIImage::imageNamed(*iconType) : nullptr);
        icon->setClipsToBounds(true);
    }
}

void DropDownMenuViewController::configureSeparator(DropDownMenuSeparator& cell) {
    if (auto line = cell.separatorView()) line->setBackgroundColor(UIColorTallyvane::border());
}

void DropDownMenuViewController::tableViewWillDisplayCell(UITableView&,
                                                          const std::shared_ptr<UITableViewCell>& cell,
                                                          const NSIndexPath&) {
    // Together with the content view cleared in tableViewCellForRowAtIndexPath, this lets the
    // table's own background show through the row.
    if (cell) cell->setBackgroundColor(UIColor::clearColor());
}

void DropDownMenuViewController::tableViewDidSelectRowAtIndexPath(UITableView&,
                                                                  const NSIndexPath& indexPath) {
    // Headers and separators ignore taps, and the panel is no outside area either, so the menu
    // stays open.
    if (kindOfRow(indexPath.row) != DROP_DOWN_CELL_IDENTIFIER) return;
    std::weak_ptr<DropDownMenuViewController> weak = sharedFromThis<DropDownMenuViewController>();
    // The index counts every row held, headers and separators too: in header, entry, entry,
    // separator, entry the last one reports 4.
    long long index = static_cast<long long>(indexPath.row);
    // Script hears of the choice only after the panel has slid away and completedClosingCallback_
    // has run. The weak pointer keeps a pending close from holding the controller alive.
    playCloseAnimation([weak, index] {
        if (auto self = weak.lock()) VAVIVE::callFunction(self->rowTappedCallback_, {Value(index)});
    });
}

// Null for a row that is not an entry and for an entry with no cell on screen, so the highlight
// callbacks do nothing in either case.
std::shared_ptr<DropDownMenuRow> DropDownMenuViewController::entryCell(UITableView& tableView,
                                                                       const NSIndexPath& indexPath) const {
    if (kindOfRow(indexPath.row) != DROP_DOWN_CELL_IDENTIFIER) return nullptr;
    return std::dynamic_pointer_cast<DropDownMenuRow>(tableView.cellForRowAtIndexPath(indexPath));
}

void DropDownMenuViewController::tableViewDidHighlightRowAtIndexPath(UITableView& tableView,
                                                                     const NSIndexPath& indexPath) {
    if (auto cell = entryCell(tableView, indexPath)) cell->playHighlightAnimation();
}

void DropDownMenuViewController::tableViewDidUnhighlightRowAtIndexPath(UITableView& tableView,
                                                                       const NSIndexPath& indexPath) {
    if (auto cell = entryCell(tableView, indexPath)) cell->playUnhighlightAnimation();
}
