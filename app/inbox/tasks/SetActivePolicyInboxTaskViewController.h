#pragma once

#include "app/inbox/MultiButtonInboxTaskViewController.h"

// The inbox task that lets the user pick the workspace to use (type "SetActivePolicy"): the
// button-choice task, each workspace of "choices" a button submitting its position, with the
// dismiss button reading "I don't want to use any of these right now". Main thread only.
class SetActivePolicyInboxTaskViewController : public MultiButtonInboxTaskViewController {
public:
    using MultiButtonInboxTaskViewController::MultiButtonInboxTaskViewController;

    void viewDidLoad() override;
};
