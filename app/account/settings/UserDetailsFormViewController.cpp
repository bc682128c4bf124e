/*
 * Turns the scripts' row data into a table of form cells and returns a cropped picture to them.
 * Rows arrive through setViewModel; setListItems makes an item of each and stores it in
 * tableItems_, which the data source methods, the return key handling and the last-row checks all
 * read by row index. The picture takes another path: invokeViewMethod opens the crop screen, this
 * page is its delegate, and the result goes to the stored onImageCropped_ callback. That callback
 * has to be set before a crop finishes for the scripts to receive the picture.
 */
#include "app/account/settings/UserDetailsFormViewController.h"

#include "app/lists/GenericAvatarSelectorListItem.h"
#include "app/lists/GenericAvatarSelectorViewCell.h"
#include "app/lists/GenericInputFieldListItem.h"
#include "app/lists/GenericInputFieldViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/AccountSettingsStyler.h"
#include "app/uikit/AvatarCropViewControllerFactory.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/cropscreen/ImageCropViewController.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSDataBase64.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(UserDetailsFormViewController);

namespace {
using GENERIC = UserDetailsFormViewController::ITEMS::GENERIC;
using Holds = ScriptDataReader::Kind;

// Gives every item class a maker with the same signature, so the row table can hold plain function
// pointers that return the base type.
template <class Item>
std::shared_ptr<BaseListItem> make(const Value& row) {
    return std::make_shared<Item>(row);
}

// The form's rows: a row of another type or without a key it needs is logged and left out, in
// the wording the scripts' log readers know. The page fills the cells itself.
const ListRowKinds& formRows() {
    // The constructor registers cells from this table and makeFormItem builds items from it, so a
    // type that yields an item also has a cell to show it. The empty braces stand where a fill
    // would go. Callbacks, keyboard type and the read-only flag are not required, so a row without
    // them is still accepted.
    static const ListRowKinds kinds =
        ListRowKinds({
                         {GENERIC::INPUT_FIELD,
                          "GenericInputFieldViewCell",
                          ListRowKinds::automaticHeight,
                          &make<GenericInputFieldListItem>,
                          {},
                          {{"title", Holds::Text}, {"text", Holds::Text}, {"hasViolation", Holds::Flag}}},
                         {GENERIC::AVATAR_SELECTOR,
                          "GenericAvatarSelectorViewCell",
                          ListRowKinds::automaticHeight,
                          &make<GenericAvatarSelectorListItem>,
                          {},
                          {{"avatar", Holds::Text}, {"defaultAvatar", Holds::Text}}},
                     })
            .setMissingKeys(ListRowKinds::MissingKeys::LeaveRowOut)
            .setOtherTypes(ListRowKinds::OtherTypes::LeftOut)
            .setUnmadeLine("Unable to find proper handled for cell of type");
    return kinds;
}

// A missing or non-script value becomes an empty ScriptValue, which replaces the callback a reused
// cell still holds.
ScriptValue scriptFunction(const Value& function) {
    return function.isScript() ? ScriptValue::fromWrappedValue(function) : ScriptValue();
}

// The cell holding a view: the first list cell among its superviews.
std::shared_ptr<ListBaseViewCell> enclosingCell(const UIView& view) {
    // The search starts at the superview, so the view itself is not considered, and it ends with
    // null when the view is in no list cell.
    for (auto parent = view.superview(); parent; parent = parent->superview()) {
        if (auto cell = std::dynamic_pointer_cast<ListBaseViewCell>(parent)) return cell;
    }
    return nullptr;
}
}  // namespace

// The table exists from construction, so rows can be set before the page's view is loaded. Cells
// are registered here because dequeuing by index path needs a registered identifier.
UserDetailsFormViewController::UserDetailsFormViewController() : tableView_(std::make_shared<UITableView>()) {
    formRows().registerCells(*tableView_);
}

// One call applies one key. The base class goes first, then the rows, then the callback, so a
// model holding both "setListItems" and "setOnImageCropped" only replaces the rows. False means
// that nothing was applied.
bool UserDetailsFormViewController::setViewModel(const Value& model) {
    if (BaseViewController::setViewModel(model)) return true;
    if (const Value* rows = model.find("setListItems")) {
        // Checked before setListItems, which reads the value as an array. A wrong type leaves the
        // present rows in place.
        if (!rows->isArray()) return false;
        setListItems(*rows);
        return true;
    }
    if (const Value* callback = model.find("setOnImageCropped")) {
        // A value that is not a function is refused and the earlier callback stays.
        if (!callback->isScript()) return false;
        onImageCropped_ = ScriptValue::fromWrappedValue(*callback);
        return true;
    }
    return false;
}

ScriptValue UserDetailsFormViewController::invokeViewMethod(const std::string& methodName,
                                                            const Value& arguments) {
    if (methodName == "openCropView") {
        if (auto filename = ScriptDataReader::optionalString(arguments, "filename")) {
            openCropView(*filename);
        } else {
            DAVOLogManager::logInfo("`openCropView` needs a \"filename\"");
        }
        // True says that the method is known, not that a crop screen was opened; a missing file
        // name is only logged.
        return VAVIVE::jsTrue();
    }
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

void UserDetailsFormViewController::postViewDidLoad() {
    setUpTableView();
    BaseViewController::postViewDidLoad();
}

// Needs a shared pointer to this page for the delegate and data source, which is not available in
// the constructor, so this work waits until the view has loaded.
void UserDetailsFormViewController::setUpTableView() {
    auto self = sharedFromThis<UserDetailsFormViewController>();
    tableView_->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self));
    tableView_->setRowHeight(UITableViewAutomaticDimension);
    ListPagesStyler::styleTableView(tableView_);
    auto root = view();
    // The table must be in the root view before the constraints are activated, because UIKit
    // raises an error for constraints between views without a common ancestor.
    UIViewTallyvane::addSubviewsForAutoLayout(root, {tableView_});
    NSLayoutConstraint::activateConstraints({
        tableView_->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        tableView_->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor()),
        tableView_->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
        tableView_->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor()),
    });
}

// Rows that yield no item take up no index, so table rows count the accepted items and not the
// scripts' array. If the third of five rows is refused, the fourth becomes row 2 and the table has
// four rows.
void UserDetailsFormViewController::setListItems(const Value& rows) {
    tableItems_.clear();
    for (const Value& row : rows.asArray()) {
        if (auto item = makeFormItem(row)) tableItems_.push_back(std::move(item));
    }
    // Reloads after the list is complete, since the table asks for the count and the items again
    // from tableItems_.
    tableView_->reloadData();
}

std::shared_ptr<BaseListItem> UserDetailsFormViewController::makeFormItem(const Value& row) {
    return formRows().makeListItem(row);
}

// The section is ignored: the form has a single one, and textFieldShouldReturn relies on that when
// it looks for cells in section 0.
std::size_t UserDetailsFormViewController::tableViewNumberOfRowsInSection(UITableView&, std::size_t) {
    return tableItems_.size();
}

// A guess used until a row is measured, so three unmeasured rows count as 300. It affects
// scrolling, not the final layout.
double UserDetailsFormViewController::tableViewEstimatedHeightForRowAtIndexPath(UITableView&,
                                                                                const NSIndexPath&) {
    return kEstimatedRowHeight;
}

// The real height comes from the cell's own constraints.
double UserDetailsFormViewController::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) {
    return UITableViewAutomaticDimension;
}

std::shared_ptr<UITableViewCell> UserDetailsFormViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
    // at() throws for a row beyond the list, so tableItems_ must not shrink without a reload.
    const auto& item = tableItems_.at(indexPath.row);
    // The item's type serves as the reuse identifier and has to equal the type under which
    // formRows registered the cell.
    auto cell = tableView.dequeueReusableCellWithIdentifier(item->type(), indexPath);
    configureFormCell(cell, item, indexPath.row);
    // The second argument marks the last row of the table, whatever its type: with four items it
    // is true for row 3, as 3 + 1 == 4. isLastInputRow differs in that it counts input rows only.
    AccountSettingsStyler::styleFormCell(std::dynamic_pointer_cast<ListBaseViewCell>(cell),
                                         indexPath.row + 1 == tableItems_.size());
    return cell;
}

// The item and the cell must both be of the matching class before a fill runs; an unmatched pair
// leaves the cell's content as it was.
void UserDetailsFormViewController::configureFormCell(const std::shared_ptr<UITableViewCell>& cell,
                                                      const std::shared_ptr<BaseListItem>& item,
                                                      std::size_t row) {
    auto inputItem = std::dynamic_pointer_cast<GenericInputFieldListItem>(item);
    auto inputCell = std::dynamic_pointer_cast<GenericInputFieldViewCell>(cell);
    if (inputItem && inputCell) return configureInputFieldCell(inputCell, inputItem, row);
    auto avatarItem = std::dynamic_pointer_cast<GenericAvatarSelectorListItem>(item);
    auto avatarCell = std::dynamic_pointer_cast<GenericAvatarSelectorViewCell>(cell);
    if (avatarItem && avatarCell) configureAvatarSelectorCell(avatarCell, avatarItem);
}

void UserDetailsFormViewController::configureInputFieldCell(
    const std::shared_ptr<GenericInputFieldViewCell>& cell,
    const std::shared_ptr<GenericInputFieldListItem>& item, std::size_t row) {
    if (auto title = cell->titleLabel()) title->setText(item->title());
    if (auto field = cell->textField()) {
        field->setText(item->text());
        // Makes this page receive the return key, which textFieldShouldReturn handles.
        field->setDelegate(sharedFromThis<UserDetailsFormViewController>());
        // The key's label is worked out from the rows present now, so a change to the list needs a
        // reload to bring it up to date.
        field->setReturnKeyType(isLastInputRow(row) ? UIReturnKeyType::Done : UIReturnKeyType::Next);
    }
    cell->setOnFocusChangedCallback(scriptFunction(item->onFocusChangedCallback()));
    cell->setOnTextChangedCallback(scriptFunction(item->onTextChangedCallback()));
    cell->setHasViolation(item->hasViolation());
    cell->setKeyboardType(item->keyboardType());
    cell->setReadonly(item->isReadonly());
}

void UserDetailsFormViewController::configureAvatarSelectorCell(
    const std::shared_ptr<GenericAvatarSelectorViewCell>& cell,
    const std::shared_ptr<GenericAvatarSelectorListItem>& item) {
    cell->loadAvatar(item->avatar());
    if (auto picture = cell->avatar()) {
        // Half the width as radius turns a square picture into a circle, for example 40 for a
        // width of 80. Clipping is needed as well, or the image would be drawn past the rounded
        // corners.
        picture->layer()->setCornerRadius(picture->frame().width() / 2);
        picture->setClipsToBounds(true);
    }
    cell->setOnAvatarTapCallback(scriptFunction(item->onAvatarTapCallback()));
    cell->setOnImageRemovedCallback(scriptFunction(item->onImageRemovedCallback()));
    cell->setDefaultAvatar(item->defaultAvatar());
}

// Avatar rows are passed over. For the rows input, avatar, input, row 0 gives false because of row
// 2, and row 2 gives true since the loop has nothing left to look at.
bool UserDetailsFormViewController::isLastInputRow(std::size_t row) const {
    for (std::size_t next = row + 1; next < tableItems_.size(); ++next) {
        if (std::dynamic_pointer_cast<GenericInputFieldListItem>(tableItems_[next])) return false;
    }
    return true;
}

bool UserDetailsFormViewController::textFieldShouldReturn(UITextField& textField) {
    auto cell = enclosingCell(textField);
    // A field outside any list cell, or a cell the table no longer shows, has no index path; the
    // focus then goes nowhere and the field just resigns.
    auto indexPath = cell ? tableView_->indexPathForCell(cell) : std::nullopt;
    // The items can be replaced through setTableItems without a reload, so the table's row may lie
    // beyond the list.
    if (indexPath && indexPath->row < tableItems_.size()) {
        for (std::size_t next = indexPath->row + 1; next < tableItems_.size(); ++next) {
            if (!std::dynamic_pointer_cast<GenericInputFieldListItem>(tableItems_[next])) continue;
            // Only a row on screen has a cell to move to.
            auto nextCell = std::dynamic_pointer_cast<GenericInputFieldViewCell>(
                tableView_->cellForRowAtIndexPath(NSIndexPath{0, next}));
            if (nextCell && nextCell->textField()) nextCell->textField()->becomeFirstResponder();
            // Only the nearest following input row is tried. If it is off screen, the focus does
            // not jump to one further down.
            break;
        }
    }
    // Reached in every case. After the last input row no other field has taken the focus, so this
    // closes the keyboard.
    return textField.resignFirstResponder();
}

// A relative name is resolved against the bundle's resource folder for the path check, so "a.png"
// is checked as that folder followed by "/a.png"; a name starting with "/" is checked as it
// stands.
void UserDetailsFormViewController::openCropView(const std::string& filename) {
    // The name comes from the scripts: read only inside the app's own folders.
    std::string path =
        filename.starts_with("/") ? filename : NSBundle::mainBundle().resourcePath() + "/" + filename;
    if (filename.empty() || !DAVOFileOperations::isAllowedPath(path)) return;
    auto image = UIImage::imageNamed(filename);
    if (!image) {
        DAVOLogManager::logInfo("`openCropView` unable to load the image named: " + filename);
        return;
    }
    // This page is passed as the delegate, so a finished crop comes back through
    // imageCropViewControllerDidCropImage.
    presentViewController(
        AvatarCropViewControllerFactory::make(image, sharedFromThis<UserDetailsFormViewController>()), true,
        nullptr);
}

// The crop rectangle and angle are not used; the image is passed on as received.
void UserDetailsFormViewController::imageCropViewControllerDidCropImage(ImageCropViewController& controller,
                                                                        const std::shared_ptr<UIImage>& image,
                                                                        CGRect, double) {
    handleCroppedImage(image, controller);
}

void UserDetailsFormViewController::handleCroppedImage(const std::shared_ptr<UIImage>& image,
                                                       ImageCropViewController& from) {
    // Encoded before the dismissal starts, on the calling thread, so a large picture delays the
    // closing of the crop screen.
    auto jpeg = UIImageJPEGRepresentation(image, 1.0);
    from.dismissViewControllerAnimated(true, nullptr);
    // If encoding fails, the callback is still called, with undefined, so the scripts learn that
    // the crop ended. Base64 writes four characters for every three bytes: a JPEG of 300,000 bytes
    // becomes a string of 400,000 characters.
    Value argument =
        jpeg ? VAVIVE::jsValueWithNSString(Value(NSDataBase64::base64EncodedString(*jpeg))).toWrappedValue()
             : VAVIVE::jsUndefined().toWrappedValue();
    VAVIVE::callFunction(onImageCropped_, {argument});
}
