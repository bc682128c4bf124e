#pragma once

#include <memory>

class BaseViewController;

// The main tab bar of the signed-in page tree as the libraries below the shell see it; the
// shell's tab bar controller implements it. The page lookups find it by this interface.
class MainTabBar {
public:
    virtual ~MainTabBar() = default;

    // Shows the page's title and buttons in the bar when the tab bar is placed and the page's
    // tab is the selected one.
    virtual void updateTitleForPageOfSelectedTab(const std::shared_ptr<BaseViewController>& page) = 0;
};
