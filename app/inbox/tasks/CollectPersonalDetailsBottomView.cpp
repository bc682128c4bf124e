/*
 * Builds a form in code and runs the keyboard flow between its two name fields. buildNib lays out
 * the views and fills the outlets; awakeFromNib then needs those outlets to create the text
 * fields, link them and attach the avatar's tap action. After that the fields call back into the
 * form, which moves focus, closes the keyboard or passes an edit on to its delegate.
 */
#include "app/inbox/tasks/CollectPersonalDetailsBottomView.h"

#include "app/inbox/tasks/CollectPersonalDetailsBottomViewDelegate.h"
#include "app/inbox/tasks/InboxTaskFormFields.h"
#include "app/runtime/ScriptValue.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonConstants.h"
#include "app/uikit/TextFieldWithTitle.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(CollectPersonalDetailsBottomView);
TALLYVANE_REGISTER_NIB(CollectPersonalDetailsBottomView);

namespace {
constexpr double kAvatarSide = 80;
constexpr double kPhotoButtonHeight = 30;
constexpr double kSpacing = 10;
}  // namespace

UINib::Objects CollectPersonalDetailsBottomView::buildNib(const std::shared_ptr<NSObject>&) {
    auto form = std::make_shared<CollectPersonalDetailsBottomView>();
    auto avatar = std::make_shared<UIImageView>();
    auto photoButton = std::make_shared<UIButton>();
    auto firstName = std::make_shared<UIView>();
    auto lastName = std::make_shared<UIView>();
    auto button = std::make_shared<TallyvaneSubmitButton>();
    InboxTaskFormFields::layOutColumn(form,
                                      {{avatar, kAvatarSide, kAvatarSide},
                                       {photoButton, kPhotoButtonHeight},
                                       {firstName, InboxTaskFormFields::fieldHeight},
                                       {lastName, InboxTaskFormFields::fieldHeight},
                                       {button, TallyvaneSubmitButtonConstants::height}},
                                      kSpacing);
    // The outlets are weak, so they resolve after this returns only while the view tree holds the
    // views.
    form->outlets_ = {.avatar = avatar,
                      .firstNameTextFieldContainer = firstName,
                      .lastNameTextFieldContainer = lastName,
                      .button = button,
                      .uploadRemoveButton = photoButton};
    // The form has to be the first object: the task controller casts objects.front() to this type.
    return {form};
}

std::vector<std::shared_ptr<UIView>> CollectPersonalDetailsBottomView::textFieldContainers() const {
    auto first = firstNameTextFieldContainer();
    auto last = lastNameTextFieldContainer();
    // Both containers or none, so a caller that finds the list non-empty can use indexes 0 and 1,
    // as awakeFromNib does.
    if (!first || !last) return {};
    return {first, last};
}

std::vector<std::shared_ptr<TextFieldWithTitle>> CollectPersonalDetailsBottomView::textFields() const {
    // Empty until awakeFromNib has made both fields; the task controller takes an empty list as a
    // form it cannot use.
    if (!firstNameTextField_ || !lastNameTextField_) return {};
    return {firstNameTextField_, lastNameTextField_};
}

// Passes this form along with the container, so that the field's events reach the
// textFieldWithTitle methods below.
std::shared_ptr<TextFieldWithTitle> CollectPersonalDetailsBottomView::makeTextField(
    const std::shared_ptr<UIView>& container) {
    return InboxTaskFormFields::makeTextField(container, sharedFromThis<CollectPersonalDetailsBottomView>());
}

void CollectPersonalDetailsBottomView::awakeFromNib() {
    UIView::awakeFromNib();
    auto picture = avatar();
    auto containers = textFieldContainers();
    // Leaving here skips the fields, the tap action and the button title together, and
    // textFields() stays empty.
    if (!picture || containers.empty()) return;
    // Weak because the action is attached to the form's own avatar: a strong capture would let the
    // form keep itself alive.
    std::weak_ptr<CollectPersonalDetailsBottomView> weak = sharedFromThis<CollectPersonalDetailsBottomView>();
    // Read at the tap: the task sets the callback after the nib has woken.
    UIViewTallyvane::addTouchUpInsideAction(picture, [weak] {
        auto self = weak.lock();
        if (self && self->onAvatarTapCallback_)
            VAVIVE::callFunction(ScriptValue::fromWrappedValue(*self->onAvatarTapCallback_));
    });
    firstNameTextField_ = makeTextField(containers[0]);
    lastNameTextField_ = makeTextField(containers[1]);
    // The links run both ways, first to last and last to first, and the return keys match them:
    // "next" where another field follows, "done" on the last one. A new field would need its
    // links, its key and a branch in textFieldWithTitleShouldReturn.
    firstNameTextField_->setNextTextField(lastNameTextField_);
    firstNameTextField_->setReturnKeyType(TextFieldWithTitle::TextFieldReturnKeyType::next);
    firstNameTextField_->textField()->setAutocapitalizationType(UITextAutocapitalizationType::Words);
    lastNameTextField_->setPreviousTextField(firstNameTextField_);
    lastNameTextField_->setReturnKeyType(TextFieldWithTitle::TextFieldReturnKeyType::done);
    lastNameTextField_->textField()->setAutocapitalizationType(UITextAutocapitalizationType::Words);
    if (auto confirm = button()) confirm->setTitle("Confirm", UIControlStateNormal);
}

void CollectPersonalDetailsBottomView::textFieldWithTitleShouldReturn(
    const std::shared_ptr<TextFieldWithTitle>& field) {
    // Only the first name has a field after it; return in the last name falls through and closes
    // the keyboard.
    if (field == firstNameTextField_) {
        InboxTaskFormFields::focusNextTextField(field, lastNameTextField_, sharedFromThis<UIView>());
        return;
    }
    field->toggle();
    endEditing(true);
}

void CollectPersonalDetailsBottomView::textFieldWithTitleDidChange(
    const std::shared_ptr<TextFieldWithTitle>&) {
    // The delegate is held weakly, so an edit made before it is set or after it is gone is
    // dropped.
    if (auto listener = delegate())
        listener->collectPersonalDetailsBottomViewDidChange(
            sharedFromThis<CollectPersonalDetailsBottomView>());
}

void CollectPersonalDetailsBottomView::textFieldWithTitleMoveFocus(
    const std::shared_ptr<TextFieldWithTitle>& to, const std::shared_ptr<TextFieldWithTitle>& from) {
    // The callback receives (to, from) but the helper takes (from, to), so the arguments swap
    // places here.
    InboxTaskFormFields::focusNextTextField(from, to, sharedFromThis<UIView>());
}

void CollectPersonalDetailsBottomView::textFieldWithTitleDidTapDone(
    const std::shared_ptr<TextFieldWithTitle>& field) {
    field->toggle();
    endEditing(true);
}
