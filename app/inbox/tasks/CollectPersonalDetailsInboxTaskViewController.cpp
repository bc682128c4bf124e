/*
 * Runs a card that collects two names and a photo and submits them to the inbox page.
 * setUpBottomView accepts and wires the form, and setUpTaskView then fills it from the task's data
 * and starts the avatar load. Load results, edits and photo removal all end in
 * updateConfirmButtonState, which derives the button's state from the fields and avatarURL_. A
 * cropped photo goes out to a script callback, and a new avatar location comes back in through
 * applyTaskValue, which starts another load.
 */
#include "app/inbox/tasks/CollectPersonalDetailsInboxTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxViewController.h"
#include "app/inbox/tasks/CollectPersonalDetailsBottomView.h"
#include "app/inbox/tasks/InboxTaskFormFields.h"
#include "app/lists/DefaultAvatarsBaseURL.h"
#include "app/runtime/ScriptValue.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TextFieldWithTitle.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/cropscreen/ImageCropViewController.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSDataBase64.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(CollectPersonalDetailsInboxTaskViewController);

namespace {
const std::string kUploadPhoto = "Upload photo";

// Spaces and tabs only: a line break counts as input.
bool hasTextBeyondBlanks(const std::optional<std::string>& text) {
    return text && text->find_first_not_of(" \t") != std::string::npos;
}

// Gives the callable stored under the key, or nullopt when the data is no dictionary, the key is
// missing or the value cannot be called. The result is a copy, since the found pointer refers into
// data. The isScript test has to come before the value is unwrapped.
std::optional<Value> scriptFunction(const std::optional<Value>& data, std::string_view key) {
    const Value* value = data && data->isDictionary() ? data->find(key) : nullptr;
    if (!value || !value->isScript() || !ScriptValue::fromWrappedValue(*value).isCallable())
        return std::nullopt;
    return *value;
}
}  // namespace

void CollectPersonalDetailsInboxTaskViewController::setUpBottomView() {
    auto objects = UINib::loadNibNamed("CollectPersonalDetailsBottomView", sharedFromThis<NSObject>());
    auto form = objects.empty()
                    ? nullptr
                    : std::dynamic_pointer_cast<CollectPersonalDetailsBottomView>(objects.front());
    // Without any part the task works with, the card shows no form at all.
    if (!form || !form->button() || !form->uploadRemoveButton() || !form->avatar() ||
        form->textFields().empty())
        return;
    // Stored only after the checks above. The other methods rely on this: they test bottomView_
    // alone and then use its button, photo button, avatar and name fields without testing each
    // one.
    bottomView_ = form;
    auto self = sharedFromThis<CollectPersonalDetailsInboxTaskViewController>();
    UIViewCustomOnPress::addCustomOnPress(form->button(), self);
    form->button()->applySubmitStyle();
    form->setDelegate(self);
    addBottomView(form);
    updateConfirmButtonState();
}

void CollectPersonalDetailsInboxTaskViewController::setUpTaskView() {
    InboxTaskViewController::setUpTaskView();
    auto form = bottomView_;
    // Null when setUpBottomView has not run or has turned the form down; the rest of the setup
    // concerns the form only.
    if (!form) return;
    // Replaces the "Confirm" title the form gave itself on waking; without "buttonText" the title
    // becomes empty.
    form->button()->setTitle(taskDataString("buttonText").value_or(""), UIControlStateNormal);
    form->uploadRemoveButton()->setTitle(kUploadPhoto, UIControlStateNormal);
    form->firstNameTextField()->setTitle(taskDataString("firstNameLabel").value_or(""));
    form->lastNameTextField()->setTitle(taskDataString("lastNameLabel").value_or(""));
    auto firstName = taskDataString("firstName");
    auto lastName = taskDataString("lastName");
    if (firstName && !firstName->empty()) form->firstNameTextField()->setText(firstName);
    if (lastName && !lastName->empty()) form->lastNameTextField()->setText(lastName);
    if ((firstName && !firstName->empty()) || (lastName && !lastName->empty())) {
        // The fields take the names on the next turn; Confirm follows them there.
        std::weak_ptr<CollectPersonalDetailsInboxTaskViewController> weak =
            sharedFromThis<CollectPersonalDetailsInboxTaskViewController>();
        DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->updateConfirmButtonState();
        });
    }
    // With true, the location is read from the task's data again when the load reports back, so
    // the result is judged by the data of that moment and not by the path the load began with.
    loadAvatar(taskDataString("avatar"), true);
    auto avatar = form->avatar();
    // Half the width makes a square view round: a side of 80 gives a radius of 40. Clipping is
    // needed for the image to follow the corners.
    avatar->layer()->setCornerRadius(avatar->frame().width() / 2);
    avatar->setClipsToBounds(true);
    // The avatar keeps the callback found at this moment, while the photo button looks it up again
    // at each tap through callOnAvatarTap.
    form->setOnAvatarTapCallback(scriptFunction(taskData(), "onAvatarTapCallback"));
    updateConfirmButtonState();
}

void CollectPersonalDetailsInboxTaskViewController::loadAvatar(const std::optional<std::string>& path,
                                                               bool readDataAtEvent) {
    std::weak_ptr<CollectPersonalDetailsInboxTaskViewController> weak =
        sharedFromThis<CollectPersonalDetailsInboxTaskViewController>();
    UIImageViewLoading::loadImage(bottomView_->avatar(), path, false, false,
                                  [weak, path, readDataAtEvent](UIImageViewLoadImageEvent event) {
                                      auto self = weak.lock();
                                      if (!self) return;
                                      // A load started by applyTaskValue passes false and keeps
                                      // the path it was given, as that location came in the value
                                      // and not from the task's data.
                                      auto avatar = readDataAtEvent ? self->taskDataString("avatar") : path;
                                      self->handleAvatarLoad(event, avatar.value_or(""));
                                  });
}

// An error falls back to the default picture and the start of a download changes nothing. Success
// sorts the location by its prefix: one under the default avatars' base URL turns the photo button
// into an upload, while another location is kept in avatarURL_ for submission and the button
// removes it.
void CollectPersonalDetailsInboxTaskViewController::handleAvatarLoad(UIImageViewLoadImageEvent event,
                                                                     const std::string& avatar) {
    switch (event) {
        case UIImageViewLoadImageEvent::error:
            resetAvatarToDefault();
            return;
        case UIImageViewLoadImageEvent::beginDownload:
            return;
        case UIImageViewLoadImageEvent::success:
            break;
    }
    if (!bottomView_) return;
    avatarURL_ = avatar;
    if (avatarURL_.starts_with(defaultAvatarsBaseURL())) {
        offerUpload();
        // A default picture is not the user's input: it is submitted as an empty string and does
        // not enable Confirm by itself.
        avatarURL_.clear();
    } else {
        auto photoButton = bottomView_->uploadRemoveButton();
        photoButton->setTitle("Remove photo", UIControlStateNormal);
        std::weak_ptr<CollectPersonalDetailsInboxTaskViewController> weak =
            sharedFromThis<CollectPersonalDetailsInboxTaskViewController>();
        UIViewTallyvane::addTouchUpInsideAction(photoButton, [weak] {
            if (auto self = weak.lock()) self->resetAvatarToDefault();
        });
    }
    updateConfirmButtonState();
}

void CollectPersonalDetailsInboxTaskViewController::offerUpload() {
    auto photoButton = bottomView_->uploadRemoveButton();
    photoButton->setTitle(kUploadPhoto, UIControlStateNormal);
    std::weak_ptr<CollectPersonalDetailsInboxTaskViewController> weak =
        sharedFromThis<CollectPersonalDetailsInboxTaskViewController>();
    UIViewTallyvane::addTouchUpInsideAction(photoButton, [weak] {
        if (auto self = weak.lock()) self->callOnAvatarTap();
    });
}

// Serves both a failed load and the "Remove photo" button. No event handler is passed with this
// load, so handleAvatarLoad does not run for it: the button, avatarURL_ and Confirm are updated
// here at once, and a default picture that fails to load does not lead back into this method.
void CollectPersonalDetailsInboxTaskViewController::resetAvatarToDefault() {
    if (!bottomView_) return;
    UIImageViewLoading::loadImage(bottomView_->avatar(), taskDataString("defaultAvatar"), "avatar_default");
    offerUpload();
    avatarURL_.clear();
    updateConfirmButtonState();
}

void CollectPersonalDetailsInboxTaskViewController::callOnAvatarTap() {
    if (auto callback = scriptFunction(taskData(), "onAvatarTapCallback"))
        VAVIVE::callFunction(ScriptValue::fromWrappedValue(*callback));
}

// One of the three is enough. Names of " " and "" with an empty avatarURL_ give false; a last name
// of "Lee" or a kept photo location gives true.
bool CollectPersonalDetailsInboxTaskViewController::hasAnyInput() const {
    if (!bottomView_) return false;
    return hasTextBeyondBlanks(bottomView_->firstNameTextField()->text()) ||
           hasTextBeyondBlanks(bottomView_->lastNameTextField()->text()) || !avatarURL_.empty();
}

// Has to run after each change to a name or to avatarURL_, since nothing else recomputes the
// state. Turning interaction off blocks the press; the alpha of 0.5 only shows it.
void CollectPersonalDetailsInboxTaskViewController::updateConfirmButtonState() {
    if (!bottomView_) return;
    bool enabled = hasAnyInput();
    auto confirm = bottomView_->button();
    confirm->setUserInteractionEnabled(enabled);
    confirm->setAlpha(enabled ? 1.0 : 0.5);
}

void CollectPersonalDetailsInboxTaskViewController::collectPersonalDetailsBottomViewDidChange(
    const std::shared_ptr<CollectPersonalDetailsBottomView>&) {
    updateConfirmButtonState();
}

void CollectPersonalDetailsInboxTaskViewController::customViewPressed(const std::shared_ptr<UIView>&) {
    submit();
}

// Sends the names as typed, so " Ann" keeps its leading space, and an unset name as "".
// hasAnyInput is not consulted here: the button's state is what holds back an empty form, and a
// direct call submits whatever is there.
void CollectPersonalDetailsInboxTaskViewController::submit() {
    if (!bottomView_) return;
    Value::Dictionary value;
    value.set("firstName", bottomView_->firstNameTextField()->text().value_or(""));
    value.set("lastName", bottomView_->lastNameTextField()->text().value_or(""));
    value.set("avatar", avatarURL_);
    auto page = inboxViewController();
    // Without a page or a task index there is nowhere to deliver to, and the press has no effect.
    if (!page || !taskIndex()) return;
    page->invokeOnTaskSubmitWithValue(*taskIndex(), value);
}

void CollectPersonalDetailsInboxTaskViewController::imageCropViewControllerDidCropImage(
    ImageCropViewController& controller, const std::shared_ptr<UIImage>& image, CGRect, double) {
    // Full quality at full size: the scripts decide what to keep.
    auto jpeg = UIImageJPEGRepresentation(image, 1.0);
    // Comes before the callback lookup, so the crop screen closes even when the task has no
    // "onImageCropped".
    controller.dismissViewControllerAnimated(true, nullptr);
    auto callback = scriptFunction(taskData(), "onImageCropped");
    if (!callback) return;
    // A failed encoding still reaches the scripts, as null in place of the text. The avatar on the
    // card is not touched here; it changes when a new location arrives through applyTaskValue.
    Value argument =
        jpeg ? VAVIVE::jsValueWithNSString(Value(NSDataBase64::base64EncodedString(*jpeg))).toWrappedValue()
             : VAVIVE::jsNull().toWrappedValue();
    VAVIVE::callFunction(ScriptValue::fromWrappedValue(*callback), {argument});
}

// Takes only a dictionary with a string "avatar" and returns false for anything else. Such a value
// gives true even when there is no form to show it. avatarURL_ changes only when the load reports
// back, so until then a submit sends the earlier one.
bool CollectPersonalDetailsInboxTaskViewController::applyTaskValue(const Value& value) {
    const Value* avatar = value.isDictionary() ? value.find("avatar") : nullptr;
    if (!avatar || !avatar->isString()) return false;
    if (bottomView_) loadAvatar(avatar->asString(), false);
    return true;
}

// Without a form the card does not toggle, whether open or closed. Otherwise the shared helper
// decides from the tapped point, the name containers and their fields, which it receives in the
// same order, first name then last name.
bool CollectPersonalDetailsInboxTaskViewController::shouldToggleExpansion(CGPoint point) {
    if (!bottomView_) return false;
    return InboxTaskFormFields::routeTap(*this, bottomView_, bottomView_->textFieldContainers(),
                                         bottomView_->textFields(), point);
}
