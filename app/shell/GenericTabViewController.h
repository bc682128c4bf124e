#pragma once

#include <memory>
#include <string>

#include "app/pagecore/TabPage.h"
#include "platform/uikit/UIViewController.h"

class UIBarButtonItem;
class UIButton;

// One tab of the main tab bar: an empty placeholder carrying the tab's name, into which the
// scripts put one page once they hear that the tab exists. Its navigation item holds the menu
// button that opens the side menu; the tab bar controller copies it into the bar.
class GenericTabViewController : public UIViewController, public TabPage {
public:
    GenericTabViewController();

    // The selected tab of the main tab bar, or nothing.
    static std::shared_ptr<GenericTabViewController> selected();

    // Set per tab by the storyboard; must not be empty once the view loads.
    const std::string& tabName() const override { return tabName_; }
    void setTabName(std::string tabName) { tabName_ = std::move(tabName); }
    std::shared_ptr<UIButton> accountIconButton() const { return accountIconButton_; }
    bool accountIconHasBeenFetched() const { return accountIconHasBeenFetched_; }
    void setAccountIconHasBeenFetched(bool fetched) { accountIconHasBeenFetched_ = fetched; }

    void viewDidLoad() override;

    virtual void onHamburgerMenuItemTapped(const std::shared_ptr<UIBarButtonItem>& sender);
    // The menu button shows the named image in its own colours, with the same action.
    virtual void setMenuButtonImage(const std::string& imageName);
    // Its tab has become the selected one.
    virtual void tabHasBeenSelected() {}

private:
    std::shared_ptr<UIBarButtonItem> makeMenuButton(const std::string& imageName);

    std::string tabName_;
    std::shared_ptr<UIButton> accountIconButton_;
    bool accountIconHasBeenFetched_ = false;
};
