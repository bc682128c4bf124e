#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/uikit/TextFieldWithTitleDelegate.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"

class CollectPersonalDetailsBottomViewDelegate;
class TallyvaneSubmitButton;
class TextFieldWithTitle;
class UIButton;
class UIImageView;

// The personal details form (nib "CollectPersonalDetailsBottomView"): the round avatar, the
// photo button, the first and last name fields and the Confirm button. It keeps the keyboard
// order between the names and reports each edit to its delegate; the avatar, its state and the
// submit belong to the task. Outlets do not own their views. A nib without the avatar or a
// name container leaves the fields unmade. Main thread only.
class CollectPersonalDetailsBottomView : public UIView, public TextFieldWithTitleDelegate {
public:
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using UIView::UIView;

    struct Outlets {
        std::weak_ptr<UIImageView> avatar;
        std::weak_ptr<UIView> firstNameTextFieldContainer;
        std::weak_ptr<UIView> lastNameTextFieldContainer;
        std::weak_ptr<TallyvaneSubmitButton> button;
        std::weak_ptr<UIButton> uploadRemoveButton;
    };
    std::shared_ptr<UIImageView> avatar() const { return outlets_.avatar.lock(); }
    std::shared_ptr<UIView> firstNameTextFieldContainer() const {
        return outlets_.firstNameTextFieldContainer.lock();
    }
    std::shared_ptr<UIView> lastNameTextFieldContainer() const {
        return outlets_.lastNameTextFieldContainer.lock();
    }
    std::shared_ptr<TallyvaneSubmitButton> button() const { return outlets_.button.lock(); }
    std::shared_ptr<UIButton> uploadRemoveButton() const { return outlets_.uploadRemoveButton.lock(); }
    const std::shared_ptr<TextFieldWithTitle>& firstNameTextField() const { return firstNameTextField_; }
    const std::shared_ptr<TextFieldWithTitle>& lastNameTextField() const { return lastNameTextField_; }
    // A script function, called with no arguments when the avatar is tapped.
    const std::optional<Value>& onAvatarTapCallback() const { return onAvatarTapCallback_; }
    void setOnAvatarTapCallback(std::optional<Value> callback) { onAvatarTapCallback_ = std::move(callback); }
    // First name, then last name; empty when the nib lacks a container.
    std::vector<std::shared_ptr<UIView>> textFieldContainers() const;
    std::vector<std::shared_ptr<TextFieldWithTitle>> textFields() const;
    std::shared_ptr<CollectPersonalDetailsBottomViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<CollectPersonalDetailsBottomViewDelegate>& delegate) {
        delegate_ = delegate;
    }

    virtual std::shared_ptr<TextFieldWithTitle> makeTextField(const std::shared_ptr<UIView>& container);

    void textFieldWithTitleShouldReturn(const std::shared_ptr<TextFieldWithTitle>& field) override;
    void textFieldWithTitleDidChange(const std::shared_ptr<TextFieldWithTitle>& field) override;
    void textFieldWithTitleMoveFocus(const std::shared_ptr<TextFieldWithTitle>& to,
                                     const std::shared_ptr<TextFieldWithTitle>& from) override;
    void textFieldWithTitleDidTapDone(const std::shared_ptr<TextFieldWithTitle>& field) override;

    // The avatar's tap action, the linked name fields and the Confirm title.
    void awakeFromNib() override;

private:
    Outlets outlets_;
    std::shared_ptr<TextFieldWithTitle> firstNameTextField_;
    std::shared_ptr<TextFieldWithTitle> lastNameTextField_;
    std::optional<Value> onAvatarTapCallback_;
    std::weak_ptr<CollectPersonalDetailsBottomViewDelegate> delegate_;
};
