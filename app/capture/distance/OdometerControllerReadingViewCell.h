#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;
class UIAmountTextField;
class UIImageView;
class UILabel;

// The odometer page's reading row (nib "OdometerControllerReadingViewCell"): a title, an amount
// field for the reading (one decimal place, no sign, no currency) and the odometer photo, or a
// placeholder while there is none. A tap on the photo asks the scripts for one; the reading's
// edits and focus changes reach the scripts as they happen.
class OdometerControllerReadingViewCell : public ListBaseViewCell {
public:
    static constexpr double kContentHeight = 120;
    static constexpr double kContentHeightWithExtraBottomMargin = 134;

    struct Outlets {
        std::weak_ptr<NSLayoutConstraint> cellContentHeightConstraint;
        std::weak_ptr<UIImageView> odometerImageView;
        std::weak_ptr<UIImageView> emptyOdometerImageView;
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UIView> amountView;
    };
    std::shared_ptr<NSLayoutConstraint> cellContentHeightConstraint() const {
        return outlets_.cellContentHeightConstraint.lock();
    }
    std::shared_ptr<UIImageView> odometerImageView() const { return outlets_.odometerImageView.lock(); }
    std::shared_ptr<UIImageView> emptyOdometerImageView() const {
        return outlets_.emptyOdometerImageView.lock();
    }
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UIView> amountView() const { return outlets_.amountView.lock(); }
    // Made once, when the cell wakes.
    const std::shared_ptr<UIAmountTextField>& amountFieldComponent() const { return amountFieldComponent_; }

    const ScriptValue& onImageSelectedCallback() const { return onImageSelectedCallback_; }
    void setOnImageSelectedCallback(ScriptValue callback) { onImageSelectedCallback_ = std::move(callback); }
    const ScriptValue& onFocusChangedCallback() const { return onFocusChangedCallback_; }
    void setOnFocusChangedCallback(ScriptValue callback) { onFocusChangedCallback_ = std::move(callback); }
    const ScriptValue& onTextChangedCallback() const { return onTextChangedCallback_; }
    void setOnTextChangedCallback(ScriptValue callback) { onTextChangedCallback_ = std::move(callback); }

    bool hasOdometerImage() const { return hasOdometerImage_; }
    // Hides the placeholder exactly while a photo shows; the photo view looks empty otherwise.
    void setHasOdometerImage(bool hasImage);
    bool hasExtraBottomMargin() const { return hasExtraBottomMargin_; }
    // The content's height: 134 with the extra margin, else 120.
    void setHasExtraBottomMargin(bool hasMargin);

    void awakeFromNib() override;
    void setUpImageViews();
    // Shows the photo at the path; without one, also drops any load still pending for an
    // earlier row of this cell, whose late photo would otherwise show here.
    void setOdometerImage(const std::optional<std::string>& path);
    // The photo's tap: asks the scripts for a photo.
    void onImageViewSelected();
    void setUpAmountField();
    void amountFocusChanged(const std::string& text, bool isFocused);
    void amountTextChanged(const std::string& text);

    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
    std::shared_ptr<UIAmountTextField> amountFieldComponent_;
    ScriptValue onImageSelectedCallback_;
    ScriptValue onFocusChangedCallback_;
    ScriptValue onTextChangedCallback_;
    bool hasOdometerImage_ = false;
    bool hasExtraBottomMargin_ = false;
};
