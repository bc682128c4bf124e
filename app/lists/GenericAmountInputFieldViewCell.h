#pragma once

#include <memory>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;
class UIAmountTextField;
class UILabel;

// The amount row (nib "GenericAmountInputFieldViewCell"): a field title over the amount entry
// field, which the cell makes once and places in amountView. It forwards the field's focus
// ([focused, amount]) and amount ([amount]) reports to the scripts and mirrors the focus in
// activeInputField.
class GenericAmountInputFieldViewCell : public ListBaseViewCell {
public:
    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UIView> amountView;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UIView> amountView() const { return outlets_.amountView.lock(); }
    const std::shared_ptr<UIAmountTextField>& amountFieldComponent() const { return amountFieldComponent_; }
    void setAmountFieldComponent(std::shared_ptr<UIAmountTextField> c) {
        amountFieldComponent_ = std::move(c);
    }

    const ScriptValue& onFocusChangedCallback() const { return onFocusChangedCallback_; }
    void setOnFocusChangedCallback(ScriptValue callback) { onFocusChangedCallback_ = std::move(callback); }
    const ScriptValue& onTextChangedCallback() const { return onTextChangedCallback_; }
    void setOnTextChangedCallback(ScriptValue callback) { onTextChangedCallback_ = std::move(callback); }

    // Base set-up, the amount field, middle card and title styles.
    void awakeFromNib() override;

    // Loads the field, pins it inside amountView and hands it the two reports.
    void setupAmountField();
    void amountFocusChanged(const std::string& text, bool isFocused);
    void amountTextChanged(const std::string& text);
    // The two value looks; editable only when editable and not read-only.
    void setEditingState(bool isReadonly, bool isEditable);

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

protected:
    // For nib builders: card, title, amount area (leaving trailing space for a button) and
    // separator; answers the title's top constraint.
    static std::shared_ptr<NSLayoutConstraint> buildFields(
        const std::shared_ptr<GenericAmountInputFieldViewCell>& cell, double height, double trailingSpace,
        std::shared_ptr<NSLayoutConstraint>* separatorTrailing = nullptr,
        std::shared_ptr<NSLayoutConstraint>* separatorBottom = nullptr);

private:
    std::shared_ptr<UIView> componentTextField() const;

    Outlets outlets_;
    std::shared_ptr<UIAmountTextField> amountFieldComponent_;
    ScriptValue onFocusChangedCallback_;
    ScriptValue onTextChangedCallback_;
};
