/*
 * Declares a view that is also the delegate of its own text fields, so it can steer the focus
 * among them. It becomes usable in two steps: loading the nib sets the outlets and awakeFromNib
 * makes and links the fields, after which setTaskData fills the texts. A request to submit leaves
 * through the weak delegate and carries no values; the receiver fetches them with
 * transactionValues. The form owns its field objects but reaches the containers, label and button
 * through weak references.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/uikit/TextFieldWithTitleDelegate.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"

class TallyvaneSubmitButton;
class TextFieldWithTitle;
class UILabel;
class ValidateWithdrawalAccountBottomViewDelegate;

// The withdrawal account form (nib "ValidateWithdrawalAccountBottomView"): a message, three
// amount fields on the decimal keypad and a submit button. The amounts are handed over exactly
// as typed; Return in the last field asks the delegate to submit. Outlets do not own their
// views. Main thread only.
class ValidateWithdrawalAccountBottomView : public UIView, public TextFieldWithTitleDelegate {
public:
    // The owner is ignored; the result holds the form as its single top-level object, which
    // loaders take from the front.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using UIView::UIView;

    // Weak because the view hierarchy owns these views; a strong reference would keep a removed
    // view alive.
    struct Outlets {
        std::weak_ptr<UIView> firstValueTextFieldContainer;
        std::weak_ptr<UIView> secondValueTextFieldContainer;
        std::weak_ptr<UIView> thirdValueTextFieldContainer;
        std::weak_ptr<UILabel> taskMessageLabel;
        std::weak_ptr<TallyvaneSubmitButton> button;
    };
    // Null if the container no longer exists or the outlets were not filled. The same goes for the
    // other outlet accessors.
    std::shared_ptr<UIView> firstValueTextFieldContainer() const {
        return outlets_.firstValueTextFieldContainer.lock();
    }
    // Not const, because the first call creates the field. The returned reference is to the member
    // itself, so it must not outlive the form.
    const std::shared_ptr<TextFieldWithTitle>& firstValueTextField();
    std::shared_ptr<UIView> secondValueTextFieldContainer() const {
        return outlets_.secondValueTextFieldContainer.lock();
    }
    const std::shared_ptr<TextFieldWithTitle>& secondValueTextField();
    std::shared_ptr<UIView> thirdValueTextFieldContainer() const {
        return outlets_.thirdValueTextFieldContainer.lock();
    }
    const std::shared_ptr<TextFieldWithTitle>& thirdValueTextField();
    std::shared_ptr<UILabel> taskMessageLabel() const { return outlets_.taskMessageLabel.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> button() const { return outlets_.button.lock(); }
    // Null when no delegate was set or it has been destroyed, so check it at each use.
    std::shared_ptr<ValidateWithdrawalAccountBottomViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ValidateWithdrawalAccountBottomViewDelegate>& delegate) {
        delegate_ = delegate;
    }
    const Value::Dictionary& taskData() const { return taskData_; }
    // Every assignment refills the texts.
    void setTaskData(Value::Dictionary data);
    // First, second, third.
    std::vector<std::shared_ptr<UIView>> textFieldContainers() const;
    // Creates whichever fields do not exist yet; position in the result decides the focus order
    // and which field counts as last.
    std::vector<std::shared_ptr<TextFieldWithTitle>> textFields();

    virtual void applyTaskData();
    // {"firstTransaction", "secondTransaction", "thirdTransaction"}: the texts, "" for none.
    Value transactionValues();
    // Called once per field by the lazy accessors; returnKeyIsNext is true for the fields that
    // have a successor. An override must return a field, since callers use the result unchecked.
    virtual std::shared_ptr<TextFieldWithTitle> makeTextField(const std::shared_ptr<UIView>& container,
                                                              bool returnKeyIsNext);
    virtual void linkTextFields();
    virtual void styleTaskMessageLabel();

    void textFieldWithTitleShouldReturn(const std::shared_ptr<TextFieldWithTitle>& field) override;
    void textFieldWithTitleMoveFocus(const std::shared_ptr<TextFieldWithTitle>& to,
                                     const std::shared_ptr<TextFieldWithTitle>& from) override;
    void textFieldWithTitleDidTapDone(const std::shared_ptr<TextFieldWithTitle>& field) override;

    // Makes the fields, links them and styles the button and message; it must run after the
    // outlets are set.
    void awakeFromNib() override;

private:
    // The keys of the submitted amounts.
    struct Fields {
        // These names form the submitted dictionary, so whatever reads the submission depends on
        // their exact spelling.
        static constexpr std::string_view firstTransaction = "firstTransaction";
        static constexpr std::string_view secondTransaction = "secondTransaction";
        static constexpr std::string_view thirdTransaction = "thirdTransaction";
    };

    Outlets outlets_;
    // Null until first asked for through its accessor; code in the class should use the accessor
    // and not this member.
    std::shared_ptr<TextFieldWithTitle> firstValueTextField_;
    std::shared_ptr<TextFieldWithTitle> secondValueTextField_;
    std::shared_ptr<TextFieldWithTitle> thirdValueTextField_;
    // Weak so that a delegate which owns the form does not form a reference cycle with it.
    std::weak_ptr<ValidateWithdrawalAccountBottomViewDelegate> delegate_;
    // The data last passed to setTaskData, kept so that applyTaskData can be run again.
    Value::Dictionary taskData_;
};
