#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/lists/ListViewControllerDelegate.h"
#include "app/lists/WillEnterForegroundObserver.h"
#include "app/pagecore/BaseViewController.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"

class BaseListItem;
class ListBaseViewCell;
class NSLayoutConstraint;
class UITableView;

// The expense page (view "ExpenseView"): one table section holding the rows the scripts send,
// with an optional control banner above it. Its row table (`delegate`) knows the rows; the page
// adds the table and banner, partial row updates, the card look of the last row and the reload
// of the visible rows when the page or the application comes back. It exists only with its row
// table. Arguments that are missing, mistyped or out of range are logged and ignored. Main
// thread only.
class ExpenseViewController : public BaseViewController,
                              public UITableViewDataSource,
                              public UITableViewDelegate {
public:
    explicit ExpenseViewController(std::shared_ptr<ListViewControllerDelegate> delegate);
    ~ExpenseViewController() override;

    const std::shared_ptr<ListViewControllerDelegate>& delegate() const { return delegate_; }
    const std::shared_ptr<UIView>& controlBannerView() const { return controlBannerView_; }
    const std::shared_ptr<NSLayoutConstraint>& controlBannerViewHeightContraint() const {
        return controlBannerViewHeightContraint_;
    }
    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    const std::vector<std::shared_ptr<BaseListItem>>& tableItems() const { return tableItems_; }
    const Value& onItemSelectedCallback() const { return onItemSelectedCallback_; }
    bool isScrollingToRow() const { return isScrollingToRow_; }
    bool isFirstLoading() const { return isFirstLoading_; }

    // The first fill reloads nothing; later ones reload the visible rows once the main queue
    // runs.
    virtual void reloadVisibleCellsIfNeeded();
    virtual void setUpControlBannerView();
    // Once per page; before the view has loaded the banner's height is dropped.
    virtual void setupControlBanner(const Value& model);
    // Scrolls row "itemIndex" to the bottom of the visible area.
    virtual bool scrollToItem(const Value& arguments);
    virtual void setUpTableView();
    virtual void setListItems(const Value& items);
    // Replaces the run of one controller's rows starting at "firstListItemIndex" when it is as
    // long as "updatedListItems", and refills the visible ones unless "updateModelOnly".
    virtual void updateListItems(const Value& arguments);
    bool markFirstUse(const std::shared_ptr<UIView>& view);
    // One registration for the page's life, however often the page appears.
    virtual void observeWillEnterForeground();
    const std::shared_ptr<ListBaseViewCell>& normalCellStyledFooter() const {
        return normalCellStyledFooter_;
    }
    void setNormalCellStyledFooter(std::shared_ptr<ListBaseViewCell> cell) {
        normalCellStyledFooter_ = std::move(cell);
    }
    // Whether the last row carries its own footer look. Only asked while there are rows.
    bool isLastItemFooter() const;
    virtual void styleSeparatorAndFooter(const std::shared_ptr<ListBaseViewCell>& cell, std::size_t row);

    // The base page
    std::string name() const override { return "ExpenseView"; }
    bool setViewModel(const Value& model) override;
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    void postViewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // The table: one section, one row per model.
    std::size_t numberOfSectionsInTableView(UITableView& tableView) override { return 1; }
    std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) override {
        return tableItems_.size();
    }
    bool tableViewCanEditRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    double tableViewEstimatedHeightForRowAtIndexPath(UITableView& tableView,
                                                     const NSIndexPath& indexPath) override;
    std::optional<NSIndexPath> tableViewWillSelectRowAtIndexPath(UITableView& tableView,
                                                                 const NSIndexPath& indexPath) override;
    bool tableViewShouldHighlightRowAtIndexPath(UITableView& tableView,
                                                const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

private:
    bool isSelectableRow(const NSIndexPath& indexPath) const;

    std::shared_ptr<ListViewControllerDelegate> delegate_;
    std::shared_ptr<UIView> controlBannerView_;
    std::shared_ptr<NSLayoutConstraint> controlBannerViewHeightContraint_;
    std::shared_ptr<UITableView> tableView_;
    std::vector<std::shared_ptr<BaseListItem>> tableItems_;
    Value onItemSelectedCallback_;
    bool isScrollingToRow_ = false;
    bool isFirstLoading_ = true;
    std::shared_ptr<ListBaseViewCell> normalCellStyledFooter_;
    WillEnterForegroundObserver foregroundObserver_;
};
