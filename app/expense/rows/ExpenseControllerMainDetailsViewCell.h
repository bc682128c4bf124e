#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/foundation/NSDate.h"
#include "platform/uikit/UINib.h"

class DateSelectionViewController;
class NSDateFormatter;
class NSLayoutConstraint;
class UIAmountTextField;
class UIGestureRecognizer;
class UIImageView;
class UILabel;

// The main details row of the expense page (nib "ExpenseControllerMainDetailsViewCell"): the
// date on top, the currency and the amount beside each other below it. Each column has a title,
// its value and a highlight line; date and amount can show a violation message, which makes
// their column 20 points taller, and a duplicate icon can mark the amount. A tap on the date
// opens a date sheet, a tap on the currency calls the scripts, the amount is an amount field
// whose edits and focus go to the scripts. The row never changes its own values: the scripts
// answer with an updated row.
class ExpenseControllerMainDetailsViewCell : public ListBaseViewCell {
public:
    // Held weakly except amountTitleLabel.
    struct Outlets {
        std::weak_ptr<NSLayoutConstraint> mainViewHeightConstraint;
        std::weak_ptr<UIView> dateFieldViewContainer;
        std::weak_ptr<UILabel> dateTitleLabel;
        std::weak_ptr<UILabel> dateTextLabel;
        std::weak_ptr<UIView> dateHighlightView;
        std::weak_ptr<UILabel> dateViolationMessageLabel;
        std::weak_ptr<NSLayoutConstraint> dateViolationMessageLabelHeightConstraint;
        std::weak_ptr<NSLayoutConstraint> dateViewContainerHeightConstraint;
        std::weak_ptr<NSLayoutConstraint> currencyViewContainerHeightConstraint;
        std::weak_ptr<UIView> currencyFieldViewContainer;
        std::weak_ptr<UILabel> currencyTitleLabel;
        std::weak_ptr<UILabel> currencyTextLabel;
        std::weak_ptr<UIView> currencyHighlightView;
        std::weak_ptr<NSLayoutConstraint> currencyFieldWidthConstraint;
        std::weak_ptr<UIView> amountViewContainer;
        std::shared_ptr<UILabel> amountTitleLabel;
        std::weak_ptr<UIView> amountView;
        std::weak_ptr<NSLayoutConstraint> amountViewContainerHeightConstraint;
        std::weak_ptr<UIImageView> duplicateExpenseViolationIcon;
        std::weak_ptr<NSLayoutConstraint> amountContainerPadding;
        std::weak_ptr<UIView> amountHighlightView;
        std::weak_ptr<UILabel> amountViolationMessageLabel;
        std::weak_ptr<NSLayoutConstraint> amountViolationMessageLabelHeightConstraint;
    };
    std::shared_ptr<NSLayoutConstraint> mainViewHeightConstraint() const {
        return outlets_.mainViewHeightConstraint.lock();
    }
    std::shared_ptr<UIView> dateFieldViewContainer() const { return outlets_.dateFieldViewContainer.lock(); }
    std::shared_ptr<UILabel> dateTitleLabel() const { return outlets_.dateTitleLabel.lock(); }
    std::shared_ptr<UILabel> dateTextLabel() const { return outlets_.dateTextLabel.lock(); }
    std::shared_ptr<UIView> dateHighlightView() const { return outlets_.dateHighlightView.lock(); }
    std::shared_ptr<UILabel> dateViolationMessageLabel() const {
        return outlets_.dateViolationMessageLabel.lock();
    }
    std::shared_ptr<NSLayoutConstraint> dateViolationMessageLabelHeightConstraint() const {
        return outlets_.dateViolationMessageLabelHeightConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> dateViewContainerHeightConstraint() const {
        return outlets_.dateViewContainerHeightConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> currencyViewContainerHeightConstraint() const {
        return outlets_.currencyViewContainerHeightConstraint.lock();
    }
    std::shared_ptr<UIView> currencyFieldViewContainer() const {
        return outlets_.currencyFieldViewContainer.lock();
    }
    std::shared_ptr<UILabel> currencyTitleLabel() const { return outlets_.currencyTitleLabel.lock(); }
    std::shared_ptr<UILabel> currencyTextLabel() const { return outlets_.currencyTextLabel.lock(); }
    std::shared_ptr<UIView> currencyHighlightView() const { return outlets_.currencyHighlightView.lock(); }
    std::shared_ptr<NSLayoutConstraint> currencyFieldWidthConstraint() const {
        return outlets_.currencyFieldWidthConstraint.lock();
    }
    std::shared_ptr<UIView> amountViewContainer() const { return outlets_.amountViewContainer.lock(); }
    const std::shared_ptr<UILabel>& amountTitleLabel() const { return outlets_.amountTitleLabel; }
    std::shared_ptr<UIView> amountView() const { return outlets_.amountView.lock(); }
    std::shared_ptr<NSLayoutConstraint> amountViewContainerHeightConstraint() const {
        return outlets_.amountViewContainerHeightConstraint.lock();
    }
    std::shared_ptr<UIImageView> duplicateExpenseViolationIcon() const {
        return outlets_.duplicateExpenseViolationIcon.lock();
    }
    std::shared_ptr<NSLayoutConstraint> amountContainerPadding() const {
        return outlets_.amountContainerPadding.lock();
    }
    std::shared_ptr<UIView> amountHighlightView() const { return outlets_.amountHighlightView.lock(); }
    std::shared_ptr<UILabel> amountViolationMessageLabel() const {
        return outlets_.amountViolationMessageLabel.lock();
    }
    std::shared_ptr<NSLayoutConstraint> amountViolationMessageLabelHeightConstraint() const {
        return outlets_.amountViolationMessageLabelHeightConstraint.lock();
    }

    // Owned: made once when the cell wakes.
    const std::shared_ptr<UIAmountTextField>& amountFieldComponent() const { return amountFieldComponent_; }
    void setAmountFieldComponent(std::shared_ptr<UIAmountTextField> field) {
        amountFieldComponent_ = std::move(field);
    }
    // The nib's currency width, taken once at set-up.
    double currencyFieldWidthOriginalValue() const { return currencyFieldWidthOriginalValue_; }
    void setCurrencyFieldWidthOriginalValue(double width) { currencyFieldWidthOriginalValue_ = width; }

    // The row's script functions, read at the moment of each call.
    const ScriptValue& onDateChangedCallback() const { return onDateChangedCallback_; }
    void setOnDateChangedCallback(ScriptValue f) { onDateChangedCallback_ = std::move(f); }
    const ScriptValue& onCurrencySelectedCallback() const { return onCurrencySelectedCallback_; }
    void setOnCurrencySelectedCallback(ScriptValue f) { onCurrencySelectedCallback_ = std::move(f); }
    const ScriptValue& onAmountTextChangedCallback() const { return onAmountTextChangedCallback_; }
    void setOnAmountTextChangedCallback(ScriptValue f) { onAmountTextChangedCallback_ = std::move(f); }
    const ScriptValue& onAmountFocusChangedCallback() const { return onAmountFocusChangedCallback_; }
    void setOnAmountFocusChangedCallback(ScriptValue f) { onAmountFocusChangedCallback_ = std::move(f); }

    // Each setter below acts on every assignment, also of the value already held.
    bool hasDateViolation() const { return hasDateViolation_; }
    // Line colour, message colour and the date column's layout.
    void setHasDateViolation(bool hasViolation);
    bool hasAmountViolation() const { return hasAmountViolation_; }
    void setHasAmountViolation(bool hasViolation);
    bool hasDuplicateExpenseViolation() const { return hasDuplicateExpenseViolation_; }
    void setHasDuplicateExpenseViolation(bool hasViolation);
    const std::string& amountViolationMessage() const { return amountViolationMessage_; }
    void setAmountViolationMessage(std::string message);
    const std::optional<std::string>& amountTitle() const { return amountTitle_; }
    void setAmountTitle(std::optional<std::string> title);

    // The shared day formatters the date column reads and writes with.
    static std::shared_ptr<NSDateFormatter> dateToStringFormatter();
    static std::shared_ptr<NSDateFormatter> stringToDateFormatter();

    // Base set-up, the three columns, the middle card.
    void awakeFromNib() override;
    // The card's height plus its margins.
    CGSize sizeThatFits(CGSize size) const override;

    // The row (or its date, currency or amount) read-only takes that column's touches away or
    // disables the amount; the look stays.
    virtual void applyReadOnlyState(bool isReadonly, bool isAmountReadonly, bool isAmountEditable,
                                    bool isCurrencyReadonly, bool isDateReadOnly);
    virtual void setupDateField();
    virtual void setupCurrencyField();
    // Collapses the currency column and the gap after it, or gives them back.
    virtual void setCurrencyVisible(bool isVisible);
    virtual void setupAmountField();
    virtual void focusAmountField(const std::shared_ptr<UIGestureRecognizer>& sender);
    virtual void amountFocusChanged(const std::string& text, bool isFocused);
    virtual void amountTextChanged(const std::string& text);
    // The shown date, else now.
    virtual NSDate currentDate() const;
    // The date sheet, presented from the active page; nothing without one.
    virtual void openDatePicker(const std::shared_ptr<UIGestureRecognizer>& sender);
    virtual void onCurrencySelected(const std::shared_ptr<UIGestureRecognizer>& sender);
    // The first word in the regular weight, the rest from its space on in bold.
    virtual void renderAmountTitle();
    virtual void layoutAmountViolation();
    virtual void layoutDateViolation();
    // The sheet's "Select": the picked day goes to the scripts, the shown date stays.
    void dateSelected(const std::shared_ptr<DateSelectionViewController>& sheet);

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void layoutViolation(bool hasViolation, const std::shared_ptr<UILabel>& label,
                         const std::shared_ptr<NSLayoutConstraint>& labelHeight,
                         const std::shared_ptr<NSLayoutConstraint>& columnHeight);
    void layoutCard();
    std::shared_ptr<UIView> amountTextField() const;

    Outlets outlets_;
    ScriptValue onDateChangedCallback_;
    bool hasDateViolation_ = false;
    double currencyFieldWidthOriginalValue_ = 0;
    ScriptValue onCurrencySelectedCallback_;
    std::shared_ptr<UIAmountTextField> amountFieldComponent_;
    ScriptValue onAmountTextChangedCallback_;
    ScriptValue onAmountFocusChangedCallback_;
    bool hasAmountViolation_ = false;
    bool hasDuplicateExpenseViolation_ = false;
    std::string amountViolationMessage_;
    std::optional<std::string> amountTitle_;
};
