#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/pagecore/BaseViewController.h"
#include "app/runtime/ScriptValue.h"
#include "platform/components/cropscreen/ImageCropViewControllerDelegate.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UITextFieldDelegate.h"

class BaseListItem;
class GenericAvatarSelectorListItem;
class GenericAvatarSelectorViewCell;
class GenericInputFieldListItem;
class GenericInputFieldViewCell;
class UITableView;
class UITableViewCell;

// The profile form ("UserDetailsFormView"): one column of text input rows and an avatar row sent
// by the scripts, in a table the page builds itself. The rows' own callbacks carry focus and
// text changes to the scripts; the return key moves to the next input row; "openCropView" crops
// a picture in a circular crop screen and hands it back as Base64 JPEG text. A row of an unknown
// type, or without one of its required keys, is logged and left out. Main thread only.
class UserDetailsFormViewController : public BaseViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate,
                                      public UITextFieldDelegate,
                                      public ImageCropViewControllerDelegate {
public:
    struct ITEMS {
        struct GENERIC {
            static inline const std::string INPUT_FIELD = "generic.input_field";
            static inline const std::string AVATAR_SELECTOR = "generic.avatar_selector";
        };
    };
    static constexpr double kEstimatedRowHeight = 100;

    // Registers the two row cells on the page's table.
    UserDetailsFormViewController();

    const ScriptValue& onImageCropped() const { return onImageCropped_; }
    void setOnImageCropped(ScriptValue callback) { onImageCropped_ = std::move(callback); }
    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    const std::vector<std::shared_ptr<BaseListItem>>& tableItems() const { return tableItems_; }
    void setTableItems(std::vector<std::shared_ptr<BaseListItem>> items) { tableItems_ = std::move(items); }

    // JPEG at full quality, Base64 without line breaks, to `onImageCropped` after the dismissal
    // has started.
    virtual void handleCroppedImage(const std::shared_ptr<UIImage>& image, ImageCropViewController& from);
    void imageCropViewControllerDidCropImage(ImageCropViewController& controller,
                                             const std::shared_ptr<UIImage>& image, CGRect cropRect,
                                             double angle) override;
    // A path outside the app's containers, or a picture that does not load, is logged and
    // presents nothing.
    virtual void openCropView(const std::string& filename);
    // Replaces every row and reloads the table.
    virtual void setListItems(const Value& rows);
    virtual void setUpTableView();
    // Nothing (logged) for an unknown type or a missing required key.
    virtual std::shared_ptr<BaseListItem> makeFormItem(const Value& row);
    virtual void configureFormCell(const std::shared_ptr<UITableViewCell>& cell,
                                   const std::shared_ptr<BaseListItem>& item, std::size_t row);
    virtual void configureInputFieldCell(const std::shared_ptr<GenericInputFieldViewCell>& cell,
                                         const std::shared_ptr<GenericInputFieldListItem>& item,
                                         std::size_t row);
    virtual void configureAvatarSelectorCell(const std::shared_ptr<GenericAvatarSelectorViewCell>& cell,
                                             const std::shared_ptr<GenericAvatarSelectorListItem>& item);
    // True when no input row follows the row.
    virtual bool isLastInputRow(std::size_t row) const;

    std::string name() const override { return "UserDetailsFormView"; }
    // "setTitle" (the base's), else "setListItems", else "setOnImageCropped".
    bool setViewModel(const Value& model) override;
    // "openCropView" (always true); anything else is logged and false.
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    // The table is ready before the scripts learn that the page exists.
    void postViewDidLoad() override;

    std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const NSIndexPath& indexPath) override;
    double tableViewEstimatedHeightForRowAtIndexPath(UITableView& tableView,
                                                     const NSIndexPath& indexPath) override;
    double tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    // Moves to the next input row on screen, if any; the field always resigns.
    bool textFieldShouldReturn(UITextField& textField) override;

private:
    ScriptValue onImageCropped_;
    std::shared_ptr<UITableView> tableView_;
    std::vector<std::shared_ptr<BaseListItem>> tableItems_;
};
