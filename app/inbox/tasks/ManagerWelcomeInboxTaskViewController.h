#pragma once

#include "app/inbox/VerticalMultipleChoiceInboxTaskViewController.h"

// The manager's onboarding choice card (type "ManagerWelcome"): a vertical multiple-choice card
// whose dismiss button offers to track personal spend only.
class ManagerWelcomeInboxTaskViewController : public VerticalMultipleChoiceInboxTaskViewController {
public:
    using VerticalMultipleChoiceInboxTaskViewController::VerticalMultipleChoiceInboxTaskViewController;

    void viewDidLoad() override;
};
