/*
 * Derives the button's title from the task data and overrides the shared card's hooks for picture,
 * titles and dismiss button. Pressing the button goes through the inherited submit path.
 */
#include "app/inbox/tasks/EnablePushNotificationsInboxTaskViewController.h"

#include <algorithm>
#include <cctype>

#include "app/inbox/GenericInboxTask.h"
#include "app/runtime/ScriptDataReader.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(EnablePushNotificationsInboxTaskViewController);

namespace {
std::string lowercased(std::string text) {
    // Works byte by byte; the lambda takes unsigned char because std::tolower is undefined for
    // negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

std::optional<std::string> EnablePushNotificationsInboxTaskViewController::buttonTitle() {
    std::string title = "Yes, alert me when needed";
    auto data = taskData();
    const Value* choices = data ? data->find("choices") : nullptr;
    if (!choices || !choices->isArray()) return title;
    // Each pass replaces the title, so the last entry wins and an empty list keeps the default. An
    // entry with text "Sure" and description "Ping Me" gives "Sure, ping me".
    for (const Value& entry : choices->asArray()) {
        auto description = ScriptDataReader::optionalString(entry, "description");
        title = ScriptDataReader::optionalString(entry, "text").value_or("Yes") + ", " +
                (description ? lowercased(*description) : std::string("alert me when needed"));
    }
    return title;
}

std::string EnablePushNotificationsInboxTaskViewController::getImageName() {
    return "inbox_enable_notifications";
}

UIViewContentMode EnablePushNotificationsInboxTaskViewController::headerImageContentMode() {
    return UIViewContentMode::ScaleAspectFit;
}

bool EnablePushNotificationsInboxTaskViewController::combinesTitleAndMessage() {
    return false;
}

void EnablePushNotificationsInboxTaskViewController::setUpBottomView() {
    // The generic task must already exist here, as the pointer is used without a check.
    genericInboxTask()->showTopTitle();
    setUpPictureAndButton(false);
}

void EnablePushNotificationsInboxTaskViewController::viewDidLoad() {
    SubmitButtonImageTaskViewController::viewDidLoad();
    retitleDismissButton(*this, "No, I'll frequently check for changes");
}
