#pragma once

#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that invites the user to offset their own carbon footprint (type
// "EnablePersonalOffsets"): the picture "dovrel_mobile_banner" at its height plus 96, the title
// run into the message, one button titled by the data's "buttonText", each press submitting 0.
// A message that opens with the two-sentence headline shows each sentence on its own line in
// bold 22, then a blank line. Main thread only.
class EnablePersonalOffsetsInboxTaskViewController : public SubmitButtonImageTaskViewController {
public:
    static constexpr const char* headline = "Don't just get paid back. Pay it forward. ";

    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    std::string getImageName() override;
    void setUpBottomView() override;
    void setUpTaskView() override;
};
