#pragma once

#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that introduces travel booking (type "AidwrightTravelIntro"): the picture
// "inbox_aidwright_travel" at its height plus 24, the title run into the message, one button
// titled by the data's "buttonText", each press submitting 0. A message that opens with the
// headline "Travel like a boss." shows it in bold 22 followed by a blank line. Main thread only.
class AidwrightTravelIntroTaskViewController : public SubmitButtonImageTaskViewController {
public:
    static constexpr const char* headline = "Travel like a boss.";

    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    std::string getImageName() override;
    void setUpBottomView() override;
    void setUpTaskView() override;
};
