/*
 * Builds a submit card whose picture depends on the task data, while the button is set up either
 * way.
 */
#include "app/inbox/tasks/EnableCorporateOffsetsTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(EnableCorporateOffsetsTaskViewController);

std::string EnableCorporateOffsetsTaskViewController::getImageName() {
    return taskDataString("imageName").value_or("");
}

bool EnableCorporateOffsetsTaskViewController::combinesTitleAndMessage() {
    return false;
}

Value EnableCorporateOffsetsTaskViewController::submittedValue() {
    return Value("0");
}

void EnableCorporateOffsetsTaskViewController::setUpBottomView() {
    // Tests the optional itself, because getImageName turns a missing name into an empty string.
    if (taskDataString("imageName")) {
        setUpHeaderImage();
    }
    takeBottomView();
    setUpButton();
}
