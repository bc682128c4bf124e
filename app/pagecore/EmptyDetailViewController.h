#pragma once

#include <memory>

#include "platform/uikit/UIViewController.h"

// The placeholder of the detail column while it shows no page (the scene
// "EmptyDetailViewController" of the storyboard "Storyboard").
class EmptyDetailViewController : public UIViewController {
public:
    using UIViewController::UIViewController;

    static std::shared_ptr<EmptyDetailViewController> newInstance();

    void viewDidLoad() override;
    // Colours the title of its navigation bar with the page manager's title colour; run again
    // when the scripts restyle the bars.
    virtual void applyTitleTextColor();
};
