/*
 * Turns the task's data into a list of exactly one choice for the multi-button base class, leaving
 * out keys the data lacks.
 */
#include "app/inbox/SingleButtonInboxTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(SingleButtonInboxTaskViewController);

Value::Array SingleButtonInboxTaskViewController::choices() {
    Value::Dictionary choice;
    if (auto text = taskDataString("buttonText")) choice.set("text", *text);
    if (auto imageName = taskDataString("imageName")) choice.set("imageName", *imageName);
    Value::Array list;
    list.push_back(std::move(choice));
    return list;
}
