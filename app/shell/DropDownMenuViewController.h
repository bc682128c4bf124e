#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/pagecore/BaseViewController.h"
#include "app/runtime/ScriptValue.h"
#include "platform/uikit/OutsideTapTarget.h"
#include "platform/uikit/UIGestureRecognizerDelegate.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"

class DropDownMenuBaseListItem;
class DropDownMenuHeader;
class DropDownMenuHeaderListItem;
class DropDownMenuRow;
class DropDownMenuRowListItem;
class DropDownMenuSeparator;
class UIColor;
class UIGestureRecognizer;
class UITableView;
class UITableViewCell;
class UIView;

// A short menu laid over the current page just below the navigation bar (view name
// "DropDownMenuView", no nib). The scripts send its header, entry and separator rows one model
// key per call, then open and close it by operation name. It slides down from above the page's
// top edge and back up; the scripts hear when a close starts, when the slide ends and which
// entry was tapped. The page never removes itself: the navigation manager does.
//
// Main thread only. Made by the page manager with std::make_shared.
class DropDownMenuViewController : public BaseViewController,
                                   public UITableViewDataSource,
                                   public UITableViewDelegate,
                                   public UIGestureRecognizerDelegate,
                                   public OutsideTapTarget {
public:
    static constexpr const char* DROP_DOWN_CELL_IDENTIFIER = "DropDownCellIdentifier";
    static constexpr const char* DROP_DOWN_HEADER_CELL_IDENTIFIER = "DropDownHeaderCellIdentifier";
    static constexpr const char* DROP_DOWN_SEPARATOR_CELL_IDENTIFIER = "DropDownSeparatorCellIdentifier";

    DropDownMenuViewController();
    ~DropDownMenuViewController() override;

    std::shared_ptr<UITableView> tableView() const { return tableView_; }
    const std::vector<std::shared_ptr<DropDownMenuBaseListItem>>& rowItems() const { return rowItems_; }
    // The view that holds the table and slides.
    std::shared_ptr<UIView> containingView() const { return containingView_; }
    // A tap beside the menu closes it.
    std::shared_ptr<UIView> outsideTapContent() const override { return containingView_; }
    // The root view's colour while the menu is open; none keeps the page transparent.
    std::shared_ptr<UIColor> backgroundViewColor() const { return backgroundViewColor_; }
    void setBackgroundViewColor(std::shared_ptr<UIColor> color) { backgroundViewColor_ = std::move(color); }
    const ScriptValue& resetTitleBarCallback() const { return resetTitleBarCallback_; }
    const ScriptValue& completedClosingCallback() const { return completedClosingCallback_; }
    const ScriptValue& rowTappedCallback() const { return rowTappedCallback_; }

    virtual void registerCells();
    // The row model of the dictionary's kind, or nothing for a kind the menu cannot show.
    virtual std::shared_ptr<DropDownMenuBaseListItem> makeListItem(const Value& row);
    virtual void setUpTableView();
    // Appends the rows the menu can show, in order, and reloads the table.
    virtual void setMenuItems(const Value::Array& rows);
    // Lays the menu just above the top edge and springs it down.
    virtual void openMenu();
    void onOutsideTouch(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void playCloseAnimation();
    // The navigation bar back as it was, and the scripts told; sent by the navigation manager
    // when it removes the page.
    virtual void resetNavigationBarItems();
    // Slides the menu up by its height; completedClosingCallback, then the completion, when the
    // slide ends.
    virtual void playCloseAnimation(std::function<void()> completion);
    // Only touches outside the menu close it; the others reach the rows.
    bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer,
                                             const std::shared_ptr<UITouch>& touch) override;
    virtual void setUpOutsideTapRecognizer();

    double tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidHighlightRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidUnhighlightRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewWillDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>& cell,
                                  const NSIndexPath& indexPath) override;

    // 45 for entries, 32 for headers and separators.
    virtual double rowHeight(const std::string& kind) const;
    virtual void configureCell(const std::shared_ptr<UITableViewCell>& cell,
                               const DropDownMenuBaseListItem& item);
    virtual void configureHeader(DropDownMenuHeader& cell, const DropDownMenuHeaderListItem& item);
    virtual void configureRow(DropDownMenuRow& cell, const DropDownMenuRowListItem& item);
    virtual void configureSeparator(DropDownMenuSeparator& cell);

    std::string name() const override { return "DropDownMenuView"; }
    // One key per call: "setTitle" (the base's), "setMenuItems", then the three callbacks.
    bool setViewModel(const Value& model) override;
    // "openMenu" and "closeMenu"; their arguments are ignored.
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    void postViewDidLoad() override;

private:
    void commonInitializer();
    std::string kindOfRow(std::size_t row) const;
    // The item row's cell under the finger, when shown.
    std::shared_ptr<DropDownMenuRow> entryCell(UITableView& tableView, const NSIndexPath& indexPath) const;

    std::shared_ptr<UITableView> tableView_;
    std::vector<std::shared_ptr<DropDownMenuBaseListItem>> rowItems_;
    std::shared_ptr<UIView> containingView_;
    std::shared_ptr<UIColor> backgroundViewColor_;
    ScriptValue resetTitleBarCallback_;
    ScriptValue completedClosingCallback_;
    ScriptValue rowTappedCallback_;
};
