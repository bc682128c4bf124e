#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lists/ListViewControllerDelegate.h"
#include "app/lists/WillEnterForegroundObserver.h"
#include "app/pagecore/BaseViewController.h"
#include "app/uikit/UnderNavigationBarController.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"

class BaseListItem;
class CAGradientLayer;
class NSLayoutConstraint;
class UIRefreshControl;
class UITableView;

// The one native table page behind the list pages, made by the page manager for the view
// name "ListView" with the delegate of its page; it exists only with a delegate. Each row
// model of `tableItems` is one table section of one row; a "row index" is its position there.
// The scripts drive it with models (setViewModel) and named operations (invokeViewMethod).
//
// While a swipe deletion waits for the scripts' answer, and while the confirmed deletion
// animates, whole lists are stashed (only the latest is kept) and shown when it ends.
// Operations whose indexes are out of range, or whose arguments are missing or mistyped, are
// logged and refused. Main thread only.
class ListViewController : public BaseViewController,
                           public UITableViewDataSource,
                           public UITableViewDelegate,
                           public UnderNavigationBarController {
public:
    explicit ListViewController(std::shared_ptr<ListViewControllerDelegate> delegate);
    ~ListViewController() override;

    // The row table registered for the page name (see ViewManager::listDelegateClassName), or
    // nothing.
    static std::shared_ptr<ListViewControllerDelegate> makeDelegateForPageName(const std::string& pageName);

    const std::shared_ptr<ListViewControllerDelegate>& delegate() const { return delegate_; }
    const std::shared_ptr<UIView>& controlBannerView() const { return controlBannerView_; }
    std::shared_ptr<NSLayoutConstraint> controlBannerViewHeightContraint() const {
        return controlBannerViewHeightContraint_;
    }
    const std::shared_ptr<UIView>& chatCommentInputView() const { return chatCommentInputView_; }
    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }
    const std::vector<std::shared_ptr<BaseListItem>>& tableItems() const { return tableItems_; }
    const std::shared_ptr<CAGradientLayer>& gradient() const { return gradient_; }
    const std::optional<Value>& stashedListItems() const { return stashedListItems_; }
    bool shouldStashListItemChanges() const { return shouldStashListItemChanges_; }
    const std::optional<std::string>& deleteActionLabel() const { return deleteActionLabel_; }
    bool isFirstLoading() const { return isFirstLoading_; }
    double keyboardHeight() const { return keyboardHeight_; }
    bool isChat() const { return isChat_; }
    bool needToWaitForFullKeyboard() const { return needToWaitForFullKeyboard_; }

    // The page property "name" when it is text, else "unknown".
    std::string name() const override;
    bool setViewModel(const Value& model) override;
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;

    // Rows
    virtual void setListItems(const Value& items);
    virtual void setShouldStashListItemChanges(bool stash) { shouldStashListItemChanges_ = stash; }
    virtual bool addRowsAnimated(std::size_t startIndex, const Value& item, const Value& callback,
                                 bool scrollToHeader);
    virtual bool removeRowsAnimated(std::size_t startIndex, const Value& callback);
    virtual bool replaceRowsAnimated(std::size_t startIndex, const Value& callback, const Value& newItem,
                                     bool scrollToHeader);
    virtual bool completeDeleteAnimation(bool shouldDelete, std::size_t index,
                                         bool shouldDeleteSectionHeader);
    virtual bool deleteRowAnimated(std::size_t index, bool deleteSectionHeader);
    virtual void cancelDeleteAnimation();
    void applyStashedListItems();
    virtual bool scrollToIndex(std::size_t index, bool animated);
    virtual void reloadVisibleCellsIfNeeded();
    // True the first time the view is handed out (its tag goes from 0 to 1).
    virtual bool markFirstUse(const std::shared_ptr<UIView>& view);

    // Pull to refresh
    virtual void setPullToRefreshEnabled(bool enabled);
    virtual void onPullToRefresh();

    // Accessories
    virtual void layoutControlBanner();
    virtual void setupControlBanner(const Value& model);
    virtual void setUpTableView();
    virtual void setupChatCommentInput(const Value& model);
    virtual void addKeyboardObservers();
    virtual void observeWillEnterForeground();
    virtual void keyboardDidShowWithNotification(const NSNotification& notification);
    virtual void keyboardWillHideWithNotification(const NSNotification& notification);
    virtual void adjustInsetsForKeyboard(std::optional<double> accessoryHeight);
    virtual CGPoint restingContentOffset();

    // The base page
    void loadView() override;
    void postViewDidLoad() override;
    void refreshNavigationBarStyle() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewWillTransitionToSize(
        CGSize size, const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) override;
    std::shared_ptr<UIView> inputAccessoryView() const override { return chatCommentInputView_; }
    bool canBecomeFirstResponder() const override { return true; }
    bool canResignFirstResponder() const override { return true; }

    // The table
    std::size_t numberOfSectionsInTableView(UITableView& tableView) override { return tableItems_.size(); }
    std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) override {
        return 1;
    }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const NSIndexPath& indexPath) override;
    bool tableViewCanEditRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewCommitEditingStyle(UITableView& tableView, UITableViewCellEditingStyle style,
                                     const NSIndexPath& indexPath) override;
    double tableViewEstimatedHeightForRowAtIndexPath(UITableView& tableView,
                                                     const NSIndexPath& indexPath) override;
    double tableViewEstimatedHeightForHeaderInSection(UITableView& tableView, std::size_t section) override;
    std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView& tableView,
                                                            std::size_t section) override;
    void tableViewWillDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>& cell,
                                  const NSIndexPath& indexPath) override;
    bool tableViewShouldHighlightRowAtIndexPath(UITableView& tableView,
                                                const NSIndexPath& indexPath) override;
    std::optional<NSIndexPath> tableViewWillSelectRowAtIndexPath(UITableView& tableView,
                                                                 const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    UITableViewCellEditingStyle tableViewEditingStyleForRowAtIndexPath(UITableView& tableView,
                                                                       const NSIndexPath& indexPath) override;
    std::optional<std::string> tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

private:
    bool isSelectableRow(const NSIndexPath& indexPath) const;
    // The row operations' shared insertion step, also the second half of a replacement.
    bool insertRowAnimated(std::size_t startIndex, const Value& item, const Value& callback,
                           bool scrollToHeader);
    void removeObservers();

    std::shared_ptr<ListViewControllerDelegate> delegate_;
    std::shared_ptr<UIView> controlBannerView_;
    std::shared_ptr<NSLayoutConstraint> controlBannerViewHeightContraint_;
    std::shared_ptr<UIView> chatCommentInputView_;
    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<UIRefreshControl> refreshControl_;
    std::vector<std::shared_ptr<BaseListItem>> tableItems_;
    std::shared_ptr<CAGradientLayer> gradient_;
    std::optional<Value> stashedListItems_;
    bool shouldStashListItemChanges_ = false;
    Value onItemDeleteSelected_;
    std::optional<std::string> deleteActionLabel_;
    Value onPullToRefreshCallback_;
    Value onLoadMoreCallback_;
    Value onItemSelectedCallback_;
    Value onItemsDisplayedCallback_;
    bool isFirstLoading_ = true;
    double keyboardHeight_ = 0;
    bool isChat_ = false;
    bool needToWaitForFullKeyboard_ = false;
    std::vector<NSNotificationCenter::Token> observers_;
    WillEnterForegroundObserver foregroundObserver_;
};
