#pragma once

#include "platform/uikit/UIViewController.h"

// The first page of the main navigation controller: it embeds the main tab bar controller
// from the storyboard "TabBarController", so that the tab bar sits under the navigation bar
// whose title and buttons the tab bar controller keeps in step with the selected tab.
class TabBarControllerContainer : public UIViewController {
public:
    void viewDidLoad() override;
};
