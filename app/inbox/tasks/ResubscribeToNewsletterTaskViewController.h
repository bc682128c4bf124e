#pragma once

#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that offers the newsletter again (type "ResubscribeToNewsletter"): the picture
// "inbox_mavri_bookstore" at its height plus 24, the agent's message holding the data's
// "titleText" in bold 22, a blank line and the data's "message", and one button titled by the
// data's "buttonText"; each press submits 0. Main thread only.
class ResubscribeToNewsletterTaskViewController : public SubmitButtonImageTaskViewController {
public:
    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    std::string getImageName() override;
    void setUpBottomView() override;
    void setUpTaskView() override;
};
