#pragma once

#include <memory>
#include <vector>

#include "app/inbox/VerticalMultipleChoiceInboxTaskViewController.h"

// The company card token-request task (types "ValidateTallyvaneCardTokenRequest" and
// "ValidateTallyvaneCardUSPMTokenRequest"): the option rows of the multiple-choice task, then the
// card disclosure in a row of its own, made anew at each layout of the options. Choosing an
// option submits its position. Main thread only.
class ValidateTallyvaneCardTokenRequestTaskViewController
    : public VerticalMultipleChoiceInboxTaskViewController {
public:
    using VerticalMultipleChoiceInboxTaskViewController::VerticalMultipleChoiceInboxTaskViewController;

    std::vector<std::shared_ptr<UIView>> extraViews() override;
};
