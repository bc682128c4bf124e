#pragma once

#include <memory>
#include <string>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;
class UIImageView;
class UILabel;

// The selector row (nib "GenericSelectorViewCell"): a field's title, its value and a
// disclosure arrow, a mark for a required empty field, and a violation or bonus message under
// the value. Each of the five state fields applies its effect on every assignment, reading what
// the earlier ones set, so pages assign them in the order of the setters below.
class GenericSelectorViewCell : public ListBaseViewCell {
public:
    static constexpr double kRowHeight = 58;
    static constexpr double kRowHeightWithMessage = 78;
    static constexpr double kMessageHeight = 12;

    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UIView> requiredFieldView;
        std::weak_ptr<UILabel> contentLabel;
        std::weak_ptr<NSLayoutConstraint> contentLabelFullWidthConstraint;
        std::weak_ptr<UIImageView> arrowImageView;
        std::weak_ptr<UILabel> violationMessageLabel;
        std::weak_ptr<NSLayoutConstraint> violationMessageLabelHeightConstraint;
        std::weak_ptr<NSLayoutConstraint> rowHeightConstraint;
        std::weak_ptr<UILabel> bonusMessageLabel;
        std::weak_ptr<NSLayoutConstraint> bonusMessageLabelHeightConstraint;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UIView> requiredFieldView() const { return outlets_.requiredFieldView.lock(); }
    std::shared_ptr<UILabel> contentLabel() const { return outlets_.contentLabel.lock(); }
    std::shared_ptr<NSLayoutConstraint> contentLabelFullWidthConstraint() const {
        return outlets_.contentLabelFullWidthConstraint.lock();
    }
    std::shared_ptr<UIImageView> arrowImageView() const { return outlets_.arrowImageView.lock(); }
    std::shared_ptr<UILabel> violationMessageLabel() const { return outlets_.violationMessageLabel.lock(); }
    std::shared_ptr<NSLayoutConstraint> violationMessageLabelHeightConstraint() const {
        return outlets_.violationMessageLabelHeightConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> rowHeightConstraint() const {
        return outlets_.rowHeightConstraint.lock();
    }
    std::shared_ptr<UILabel> bonusMessageLabel() const { return outlets_.bonusMessageLabel.lock(); }
    std::shared_ptr<NSLayoutConstraint> bonusMessageLabelHeightConstraint() const {
        return outlets_.bonusMessageLabelHeightConstraint.lock();
    }

    bool hasViolation() const { return hasViolation_; }
    // Separator and arrow red with a violation; then the violation label and row height.
    void setHasViolation(bool hasViolation);
    const std::string& violationMessage() const { return violationMessage_; }
    void setViolationMessage(std::string message);
    const std::string& bonusMessage() const { return bonusMessage_; }
    // Shown, 12 high, and the row 78 high, only without a violation and when not empty.
    void setBonusMessage(std::string message);
    bool isReadonly() const { return isReadonly_; }
    // Hides the arrow and lets the value run over its place.
    void setIsReadonly(bool readonly);
    bool isRequired() const { return isRequired_; }
    // The mark reads the value text and the read-only flag now.
    void setIsRequired(bool required);

    void updateRequiredFieldView();
    void updateViolationMessage();
    void updateBonusMessage();

    // Middle card, field-title style on the title, the pill on the required mark.
    void awakeFromNib() override;

    // The row's own height: the content's height constraint.
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
    bool hasViolation_ = false;
    std::string violationMessage_;
    std::string bonusMessage_;
    bool isReadonly_ = false;
    bool isRequired_ = false;
};
