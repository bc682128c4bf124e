#pragma once

#include <memory>
#include <vector>

#include "app/uikit/TextFieldWithTitleDelegate.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"

class TallyvaneSubmitButton;
class TextFieldWithTitle;
class UILabel;
class UIStackView;

// The set-password form (nib "SetPasswordBottomView"): a bulleted list, the password tips, a
// password field, a confirmation field (both secure, with a Done key) and a button. Its texts
// come from `taskData`; it judges nothing and hands over both entries as typed. Outlets do not
// own their views. Main thread only.
class SetPasswordBottomView : public UIView, public TextFieldWithTitleDelegate {
public:
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using UIView::UIView;

    struct Outlets {
        std::weak_ptr<UILabel> listLabel;
        std::weak_ptr<UILabel> passwordTipsLabel;
        std::weak_ptr<UIView> passwordTextFieldContainer;
        std::weak_ptr<UIView> confirmationTextFieldContainer;
        std::weak_ptr<UIStackView> passwordFieldsStackView;
        std::weak_ptr<TallyvaneSubmitButton> button;
    };
    std::shared_ptr<UILabel> listLabel() const { return outlets_.listLabel.lock(); }
    std::shared_ptr<UILabel> passwordTipsLabel() const { return outlets_.passwordTipsLabel.lock(); }
    std::shared_ptr<UIView> passwordTextFieldContainer() const {
        return outlets_.passwordTextFieldContainer.lock();
    }
    std::shared_ptr<UIView> confirmationTextFieldContainer() const {
        return outlets_.confirmationTextFieldContainer.lock();
    }
    std::shared_ptr<UIStackView> passwordFieldsStackView() const {
        return outlets_.passwordFieldsStackView.lock();
    }
    std::shared_ptr<TallyvaneSubmitButton> button() const { return outlets_.button.lock(); }
    const std::shared_ptr<TextFieldWithTitle>& passwordTextField();
    const std::shared_ptr<TextFieldWithTitle>& confirmationTextField();
    // Password, then confirmation.
    std::vector<std::shared_ptr<UIView>> textFieldContainers() const;
    std::vector<std::shared_ptr<TextFieldWithTitle>> textFields();

    const Value::Dictionary& taskData() const { return taskData_; }
    // Every assignment refills the texts.
    void setTaskData(Value::Dictionary data);
    virtual void applyTaskData();
    // {"password", "passwordConfirmation"}: the texts as typed, "" for none.
    Value passwordValues();

    virtual std::shared_ptr<TextFieldWithTitle> makeTextField(const std::shared_ptr<UIView>& container);

    void textFieldWithTitleShouldReturn(const std::shared_ptr<TextFieldWithTitle>& field) override;

    // Links the two fields and styles the button.
    void awakeFromNib() override;

private:
    Outlets outlets_;
    std::shared_ptr<TextFieldWithTitle> passwordTextField_;
    std::shared_ptr<TextFieldWithTitle> confirmationTextField_;
    Value::Dictionary taskData_;
};
