/*
 * Builds the side menu's panel in code, fills its table from an array of row dictionaries and
 * passes taps on to script callbacks. The nib builder sets the weak outlets that viewDidLoad() and
 * the update methods look up; each of them skips the part whose outlet is missing. Row count,
 * text, selection and icon names are all read from the one stored array, so replacing it and
 * reloading the table redraws the menu. The gradient layer lives as long as the controller: it is
 * put under the other views when the panel appears, and sized and coloured at each layout pass.
 */
#include "app/shell/NavigationMenuViewController.h"

#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/NavigationMenuTableViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UILongPressGestureRecognizer.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"

namespace {
const std::string kNibName = "NavigationMenuView";
TALLYVANE_REGISTER_NIB_NAMED(kNibName, NavigationMenuViewController::buildNib);

// Added to the icon name of a selected cell, so "home" becomes "home_active"; an icon needs an
// image asset under both names.
const std::string kActiveIconSuffix = "_active";
const std::string kDefaultAvatar = "avatar_default";
constexpr double kRowHeight = 70;
constexpr double kRowFontSize = 17;
constexpr double kEmailFontSize = 16;
constexpr double kUnselectedTextAlpha = 0.5;
constexpr double kHeaderAllowableMovement = 30;

// The nib's geometry: a panel of the side menu's width with the header on top.
constexpr double kPanelWidth = 280;
constexpr double kPanelHeight = 844;
constexpr double kHeaderHeight = 180;
constexpr double kAvatarSide = 64;
constexpr double kAssistantSide = 32;
constexpr double kMargin = 24;
}  // namespace

// The rows start as an empty array and not as a null value, because the row methods call asArray()
// without checking the type first.
NavigationMenuViewController::NavigationMenuViewController(std::function<void()> onViewDidLoad)
    : UIViewController(kNibName),
      onViewDidLoad_(std::move(onViewDidLoad)),
      navigationMenuItems_(Value::Array{}),
      gradient_(std::make_shared<CAGradientLayer>()) {}

NavigationMenuViewController::~NavigationMenuViewController() = default;

// The views are built for any owner, but outlets, data source and delegate are connected only when
// the owner is a NavigationMenuViewController.
UINib::Objects NavigationMenuViewController::buildNib(const std::shared_ptr<NSObject>& owner) {
    auto root = std::make_shared<UIView>(CGRect(0, 0, kPanelWidth, kPanelHeight));
    auto header = std::make_shared<UIView>(CGRect(0, 0, kPanelWidth, kHeaderHeight));
    header->setAccessibilityIdentifier("navigationMenu:header");
    header->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    auto avatar = std::make_shared<UIImageView>(CGRect(kMargin, 60, kAvatarSide, kAvatarSide));
    avatar->setAccessibilityIdentifier("navigationMenu:avatar");
    auto email = std::make_shared<UILabel>(CGRect(kMargin, 136, kPanelWidth - 2 * kMargin, 24));
    email->setAccessibilityIdentifier("navigationMenu:email");
    email->setTextColor(UIColor::whiteColor());
    email->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    // Right-aligned at x = 280 - 24 - 32 = 224. With y = 76 its centre is at 92, level with the
    // avatar's (60 + 64 / 2).
    auto assistant = std::make_shared<UIImageView>(
        CGRect(kPanelWidth - kMargin - kAssistantSide, 76, kAssistantSide, kAssistantSide));
    assistant->setAccessibilityIdentifier("navigationMenu:assistant");
    assistant->setImage(UIImage::imageNamed("assistant_icon"));
    // The flexible left margin keeps the icon at the right edge when the header's width changes.
    assistant->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin);
    header->addSubview(avatar);
    header->addSubview(email);
    header->addSubview(assistant);
    auto table =
        std::make_shared<UITableView>(CGRect(0, kHeaderHeight, kPanelWidth, kPanelHeight - kHeaderHeight));
    table->setAccessibilityIdentifier("navigationMenu:rows");
    table->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    root->addSubview(header);
    root->addSubview(table);

    if (auto page = std::dynamic_pointer_cast<NavigationMenuViewController>(owner)) {
        page->setHeaderView(header);
        page->setGravatarImageView(avatar);
        page->setEmailLabel(email);
        page->setMenuTableView(table);
        page->setZozozevIdedOdidaReri(assistant);
        table->setDataSource(std::static_pointer_cast<NavigationMenuViewController>(page));
        table->setDelegate(std::static_pointer_cast<NavigationMenuViewController>(page));
    }
    return {root};
}

void NavigationMenuViewController::setNavigationMenuItems(Value items) {
    // Anything but an array becomes an empty array, which keeps asArray() valid for the row
    // methods. Before the view has loaded there is no table, and the rows are just stored until it
    // asks for them.
    navigationMenuItems_ = items.isArray() ? std::move(items) : Value(Value::Array{});
    if (auto table = menuTableView()) table->reloadData();
}

// View life cycle

void NavigationMenuViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (auto table = menuTableView()) {
        table->setSeparatorStyle(UITableViewCellSeparatorStyle::None);
        table->setBounces(false);
        table->setBackgroundColor(UIColor::clearColor());
        // Must use the identifier that tableViewCellForRowAtIndexPath() dequeues with, or the
        // table has no nib to make the cells from.
        table->registerNib(UINib::nibWithNibName(ITEM_CELL_NIB_NAME), ITEM_CELL_IDENTIFIER);
    }
    if (auto avatar = gravatarImageView()) {
        // Half the height turns the square avatar into a circle: 64 / 2 = 32. The image is cut to
        // that shape only because clipping is turned on as well.
        avatar->layer()->setCornerRadius(avatar->frame().height() / 2);
        avatar->setClipsToBounds(true);
    }
    auto self = std::static_pointer_cast<NavigationMenuViewController>(sharedFromThis<UIViewController>());
    auto press = std::make_shared<UILongPressGestureRecognizer>();
    // With no minimum duration the press begins at touch-down, so the recognizer follows the whole
    // touch and a quick tap also reaches the Ended state.
    press->setMinimumPressDuration(0);
    press->setAllowableMovement(kHeaderAllowableMovement);
    press->addTarget(self, &NavigationMenuViewController::onHeaderLongPressWithGesture);
    press->setDelegate(self);
    if (auto header = headerView()) header->addGestureRecognizer(press);
    // Runs last, so the hook finds the outlets, the table setup and the header's recognizer ready.
    if (onViewDidLoad_) onViewDidLoad_();
}

void NavigationMenuViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    // A layer that was added by hand does not resize with its view, so it takes the new bounds at
    // each layout pass. The colours are set again here too, which picks up the assistant icon's
    // visibility at that moment.
    gradient_->setFrame(view()->bounds());
    applyGradientColours();
}

void NavigationMenuViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    layOutGradient();
}

// Header

void NavigationMenuViewController::onHeaderLongPressWithGesture(
    const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    handleHeaderPress(recognizer);
}

void NavigationMenuViewController::handleHeaderPress(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    auto header = headerView();
    // Without a header there is nothing to recolour and no area to test the touch against.
    if (!recognizer || !header) return;
    switch (recognizer->state()) {
        case UIGestureRecognizerState::Began:
        // A cancelled press only clears the background; the script callback is not called.
        case UIGestureRecognizerState::Cancelled:
            header->setBackgroundColor(UIColor::clearColor());
            break;
        case UIGestureRecognizerState::Ended:
            header->setBackgroundColor(UIColor::clearColor());
            // A tap counts only if the finger lifts inside the header. The header is a direct
            // child of the root view, so its frame and the location in view() share coordinates:
            // at the nib's size, lifting at (100, 150) calls back and at (100, 200) does not, as
            // the header ends at 180.
            if (header->frame().contains(recognizer->locationInView(view())))
                VAVIVE::callFunction(headerTappedCallback_);
            break;
        default:
            break;
    }
}

void NavigationMenuViewController::updateEmail(const std::optional<std::string>& email) {
    auto label = emailLabel();
    if (!label) return;
    // A missing address empties the label, so an earlier one does not stay on screen.
    label->setText(email.value_or(""));
    label->setFont(UIFontTallyvane::appFontRegularOfSize(kEmailFontSize));
}

void NavigationMenuViewController::updateDozadudIconVisibility(bool visible) {
    if (auto icon = zozozevIdedOdidaReri()) icon->setHidden(!visible);
}

void NavigationMenuViewController::updateHeaderImage(const std::string& imageName) {
    auto avatar = gravatarImageView();
    if (!avatar) return;
    avatar->setImage(UIImage::imageNamed(imageName));
    // The default avatar is used as an asset only; no data file is looked up for it.
    if (imageName == kDefaultAvatar) return;
    // The name comes from the scripts: read only inside the app's own folders, as data files are.
    std::string path = DAVOFileOperations::DAVOPathForDataFile(imageName);
    // The check has to come before the file is read. When the path is refused or the file does not
    // load, the result of the asset lookup above stays in place.
    if (!DAVOFileOperations::isAllowedPath(path)) return;
    if (auto image = UIImage::imageWithContentsOfFile(path)) avatar->setImage(image);
}

// Gradient

void NavigationMenuViewController::layOutGradient() {
    gradient_->setLocations({0, 1});
    // The points are in the layer's unit space, from 0 to 1 on each axis, so the direction holds
    // for any panel size.
    gradient_->setStartPoint(CGPoint{0, 0});
    gradient_->setEndPoint(CGPoint{1, 0});
    // Index 0 puts the gradient below the layers of header and table. This runs at every
    // appearance, with the same layer object each time and not a new one.
    view()->layer()->insertSublayerAtIndex(gradient_, 0);
}

void NavigationMenuViewController::applyGradientColours() {
    auto icon = zozozevIdedOdidaReri();
    if (icon && !icon->isHidden()) {
        // Two equal colours make the gradient a flat fill while its two locations stay valid.
        gradient_->setColors({UIColorTallyvane::brandDarkGreen(), UIColorTallyvane::brandDarkGreen()});
        return;
    }
    gradient_->setColors({ViewManager::themeGradientStartColor(), ViewManager::themeGradientEndColor()});
}

// Rows

const Value* NavigationMenuViewController::rowAt(std::size_t row) const {
    const auto& rows = navigationMenuItems_.asArray();
    // Null for an index past the end: with three rows, row 3 gives null. The pointer leads into
    // the stored array, so it must not be kept once the items are replaced.
    return row < rows.size() ? &rows[row] : nullptr;
}

// A row that does not exist or has no "isSelected" entry counts as not selected.
bool NavigationMenuViewController::isRowSelected(std::size_t row) const {
    const Value* item = rowAt(row);
    const Value* selected = item ? item->find("isSelected") : nullptr;
    return selected && selected->asBool();
}

std::size_t NavigationMenuViewController::tableViewNumberOfRowsInSection(UITableView&, std::size_t) {
    return navigationMenuItems_.asArray().size();
}

std::shared_ptr<UITableViewCell> NavigationMenuViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<NavigationMenuTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(ITEM_CELL_IDENTIFIER, indexPath));
    if (!cell) return nullptr;
    const Value* item = rowAt(indexPath.row);
    const Value* text = item ? item->find("text") : nullptr;
    auto label = cell->label();
    if (label) label->setText(text && text->isString() ? text->asString() : "");
    // Cells are reused, so the background is cleared first; otherwise a row could keep the
    // selected colour of the row the cell showed before. For the same reason both branches below
    // set selection, font and text colour.
    cell->setBackgroundColor(UIColor::clearColor());
    if (isRowSelected(indexPath.row)) {
        cell->setSelected(true);
        if (label) {
            label->setFont(UIFontTallyvane::appFontBoldOfSize(kRowFontSize));
            label->setTextColor(UIColor::whiteColor());
        }
        cell->setBackgroundColor(UIColorTallyvane::navigationBgSelectedColour());
    } else {
        cell->setSelected(false);
        if (label) {
            label->setFont(UIFontTallyvane::appFontRegularOfSize(kRowFontSize));
            label->setTextColor(UIColor::whiteColor()->colorWithAlphaComponent(kUnselectedTextAlpha));
        }
    }
    // Comes after setSelected(), because the icon's name depends on the cell's selected state.
    configureIcon(indexPath.row, *cell);
    return cell;
}

void NavigationMenuViewController::configureIcon(std::size_t row, NavigationMenuTableViewCell& cell) {
    auto iconView = cell.iconImageView();
    if (!iconView) return;
    const Value* item = rowAt(row);
    const Value* icon = item ? item->find("icon") : nullptr;
    if (!icon || !icon->isString()) {
        // Clears the picture a reused cell may still hold from another row.
        iconView->setImage(nullptr);
        return;
    }
    std::string name = icon->asString();
    // Reads the state of the cell and not the row's "isSelected", so callers must have set the
    // cell's selection beforehand.
    if (cell.isSelected()) name += kActiveIconSuffix;
    iconView->setImage(UIImage::imageNamed(name));
}

double NavigationMenuViewController::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) {
    // The same 70 the cell's nib is laid out with. At another height the cell's resizing masks
    // would keep the icon centred and stretch the label.
    return kRowHeight;
}

void NavigationMenuViewController::tableViewDidHighlightRowAtIndexPath(UITableView& tableView,
                                                                       const NSIndexPath& indexPath) {
    // A row selected in the data keeps the look it was given when its cell was filled.
    if (isRowSelected(indexPath.row)) return;
    if (auto cell = std::dynamic_pointer_cast<NavigationMenuTableViewCell>(
            tableView.cellForRowAtIndexPath(indexPath)))
        configureIcon(indexPath.row, *cell);
}

void NavigationMenuViewController::tableViewDidUnhighlightRowAtIndexPath(UITableView& tableView,
                                                                         const NSIndexPath& indexPath) {
    if (isRowSelected(indexPath.row)) return;
    auto cell =
        std::dynamic_pointer_cast<NavigationMenuTableViewCell>(tableView.cellForRowAtIndexPath(indexPath));
    // The table has no cell for a row that is scrolled out of view, so there may be nothing to
    // restore.
    if (!cell) return;
    cell->contentView()->setBackgroundColor(UIColor::clearColor());
    configureIcon(indexPath.row, *cell);
}

void NavigationMenuViewController::tableViewDidSelectRowAtIndexPath(UITableView&,
                                                                    const NSIndexPath& indexPath) {
    // The index counts from zero, so a tap on the third row passes 2. The stored rows are left as
    // they are; the selection shown from the data changes only with a new list.
    VAVIVE::callFunction(rowTappedCallback_, {Value(static_cast<long long>(indexPath.row))});
}
