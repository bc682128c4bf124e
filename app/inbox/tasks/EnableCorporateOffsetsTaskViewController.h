#pragma once

#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that invites a workspace to offset its carbon footprint (type
// "EnableCorporateOffsets"): the picture the data's "imageName" names at its height plus 24, the
// title apart from the message, one button titled by the data's "buttonText"; each press submits
// the text "0". Without a text "imageName" the card shows no header picture. The first data
// decides picture and button. Main thread only.
class EnableCorporateOffsetsTaskViewController : public SubmitButtonImageTaskViewController {
public:
    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    // The data's "imageName"; empty without one.
    std::string getImageName() override;
    bool combinesTitleAndMessage() override;
    Value submittedValue() override;
    void setUpBottomView() override;
};
