#pragma once

#include <memory>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UIAmountTextField;
class UIButton;
class UILabel;

// One sub-rate line of a per diem expense (nib "PerDiemSubRateSelectorViewCell"): the chosen
// sub-rate, which reports a tap, beside a vertical line and the quantity, a whole non-negative
// number typed into an amount field; a delete button at the end. Every tap and edit goes to the
// row's script functions, whatever the row's read-only flag says.
class PerDiemSubRateSelectorViewCell : public ListBaseViewCell {
public:
    // Outlets, connected by the nib and held weakly.
    struct Outlets {
        std::weak_ptr<UIView> subRateSelectorViewContainer;
        std::weak_ptr<UILabel> subRateSelectorTitleLabel;
        std::weak_ptr<UILabel> subRateSelectorContentLabel;
        std::weak_ptr<UIView> subRateQuantityViewContainer;
        std::weak_ptr<UILabel> subRateQuantityTitleLabel;
        std::weak_ptr<UIView> subRateQuantityContentView;
        std::weak_ptr<UIButton> deleteButton;
        std::weak_ptr<UIView> verticalSeparatorLineView;
    };
    std::shared_ptr<UIView> subRateSelectorViewContainer() const {
        return outlets_.subRateSelectorViewContainer.lock();
    }
    std::shared_ptr<UILabel> subRateSelectorTitleLabel() const {
        return outlets_.subRateSelectorTitleLabel.lock();
    }
    std::shared_ptr<UILabel> subRateSelectorContentLabel() const {
        return outlets_.subRateSelectorContentLabel.lock();
    }
    std::shared_ptr<UIView> subRateQuantityViewContainer() const {
        return outlets_.subRateQuantityViewContainer.lock();
    }
    std::shared_ptr<UILabel> subRateQuantityTitleLabel() const {
        return outlets_.subRateQuantityTitleLabel.lock();
    }
    std::shared_ptr<UIView> subRateQuantityContentView() const {
        return outlets_.subRateQuantityContentView.lock();
    }
    std::shared_ptr<UIButton> deleteButton() const { return outlets_.deleteButton.lock(); }
    std::shared_ptr<UIView> verticalSeparatorLineView() const {
        return outlets_.verticalSeparatorLineView.lock();
    }

    // Owned: made once when the cell wakes.
    const std::shared_ptr<UIAmountTextField>& quantityFieldComponent() const {
        return quantityFieldComponent_;
    }
    void setQuantityFieldComponent(std::shared_ptr<UIAmountTextField> field) {
        quantityFieldComponent_ = std::move(field);
    }

    // The row's script functions; none calls nothing.
    const ScriptValue& onSubRateSelectorTapCallback() const { return onSubRateSelectorTapCallback_; }
    void setOnSubRateSelectorTapCallback(ScriptValue f) { onSubRateSelectorTapCallback_ = std::move(f); }
    const ScriptValue& onQuantityFocusChangedCallback() const { return onQuantityFocusChangedCallback_; }
    void setOnQuantityFocusChangedCallback(ScriptValue f) { onQuantityFocusChangedCallback_ = std::move(f); }
    const ScriptValue& onQuantityTextChangedCallback() const { return onQuantityTextChangedCallback_; }
    void setOnQuantityTextChangedCallback(ScriptValue f) { onQuantityTextChangedCallback_ = std::move(f); }
    const ScriptValue& onDeleteTapCallback() const { return onDeleteTapCallback_; }
    void setOnDeleteTapCallback(ScriptValue f) { onDeleteTapCallback_ = std::move(f); }

    // Base set-up, the views, the delete button, the middle card.
    void awakeFromNib() override;
    // Title styles, the selector's tap and the quantity field (no negatives, no decimals).
    virtual void setupViews();
    virtual void quantityFocusChanged(const std::string& text, bool isFocused);
    virtual void quantityTextChanged(const std::string& text);
    virtual void setupDeleteButton();

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::shared_ptr<UIView> quantityTextField() const;

    Outlets outlets_;
    ScriptValue onSubRateSelectorTapCallback_;
    std::shared_ptr<UIAmountTextField> quantityFieldComponent_;
    ScriptValue onQuantityFocusChangedCallback_;
    ScriptValue onQuantityTextChangedCallback_;
    ScriptValue onDeleteTapCallback_;
};
