#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIGestureRecognizerDelegate.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UIViewController.h"

class CAGradientLayer;
class NavigationMenuTableViewCell;
class UIGestureRecognizer;
class UIImageView;
class UILabel;
class UITableView;
class UIView;

// The side menu's left panel: a header with the avatar, the e-mail address and the assistant
// icon above the menu rows, on a left-to-right gradient. Everything it shows comes from the
// scripts through the side-menu page; a tapped row is reported by its index and a tapped header
// by itself, and the page changes nothing on its own until the next row list arrives.
//
// Main thread only. Made by the side-menu page with std::make_shared.
class NavigationMenuViewController : public UIViewController,
                                     public UITableViewDataSource,
                                     public UITableViewDelegate,
                                     public UIGestureRecognizerDelegate {
public:
    static constexpr const char* ITEM_CELL_IDENTIFIER = "NavMenuCell";
    static constexpr const char* ITEM_CELL_NIB_NAME = "NavigationMenuTableViewCell";

    // Laid out by the nib "NavigationMenuView"; the hook runs once the view has loaded.
    explicit NavigationMenuViewController(std::function<void()> onViewDidLoad);
    ~NavigationMenuViewController() override;

    // Outlets, connected by the nib (the view tree owns the views).
    std::shared_ptr<UIView> headerView() const { return headerView_.lock(); }
    void setHeaderView(const std::shared_ptr<UIView>& view) { headerView_ = view; }
    std::shared_ptr<UIImageView> gravatarImageView() const { return gravatarImageView_.lock(); }
    void setGravatarImageView(const std::shared_ptr<UIImageView>& view) { gravatarImageView_ = view; }
    std::shared_ptr<UILabel> emailLabel() const { return emailLabel_.lock(); }
    void setEmailLabel(const std::shared_ptr<UILabel>& label) { emailLabel_ = label; }
    std::shared_ptr<UITableView> menuTableView() const { return menuTableView_.lock(); }
    void setMenuTableView(const std::shared_ptr<UITableView>& view) { menuTableView_ = view; }
    // The assistant icon.
    std::shared_ptr<UIImageView> zozozevIdedOdidaReri() const { return zozozevIdedOdidaReri_.lock(); }
    void setZozozevIdedOdidaReri(const std::shared_ptr<UIImageView>& view) { zozozevIdedOdidaReri_ = view; }

    const std::function<void()>& onViewDidLoad() const { return onViewDidLoad_; }

    // The row dictionaries ("text", "isSelected", "icon"), in display order; setting them
    // reloads the table.
    const Value& navigationMenuItems() const { return navigationMenuItems_; }
    void setNavigationMenuItems(Value items);
    const ScriptValue& rowTappedCallback() const { return rowTappedCallback_; }
    void setRowTappedCallback(const ScriptValue& callback) { rowTappedCallback_ = callback; }
    const ScriptValue& headerTappedCallback() const { return headerTappedCallback_; }
    void setHeaderTappedCallback(const ScriptValue& callback) { headerTappedCallback_ = callback; }
    std::shared_ptr<CAGradientLayer> gradient() const { return gradient_; }

    void handleHeaderPress(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    // Places the gradient under everything, left to right.
    void layOutGradient();
    // The theme colours, or plain brandDarkGreen while the assistant icon shows.
    void applyGradientColours();
    void updateEmail(const std::optional<std::string>& email);
    // The assistant icon is hidden exactly when the value is false.
    void updateDozadudIconVisibility(bool visible);
    // The named image asset, replaced by the data file of that name when one loads (except for
    // "avatar_default").
    void updateHeaderImage(const std::string& imageName);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
    void onHeaderLongPressWithGesture(const std::shared_ptr<UIGestureRecognizer>& recognizer);

    std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const NSIndexPath& indexPath) override;
    void configureIcon(std::size_t row, NavigationMenuTableViewCell& cell);
    double tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidHighlightRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidUnhighlightRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // The nib's builder: connects the owner's outlets.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    const Value* rowAt(std::size_t row) const;
    bool isRowSelected(std::size_t row) const;

    std::weak_ptr<UIView> headerView_;
    std::weak_ptr<UIImageView> gravatarImageView_;
    std::weak_ptr<UILabel> emailLabel_;
    std::weak_ptr<UITableView> menuTableView_;
    std::weak_ptr<UIImageView> zozozevIdedOdidaReri_;
    std::function<void()> onViewDidLoad_;
    Value navigationMenuItems_;
    ScriptValue rowTappedCallback_;
    ScriptValue headerTappedCallback_;
    std::shared_ptr<CAGradientLayer> gradient_;
};
