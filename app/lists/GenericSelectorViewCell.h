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

    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<UIView> requiredFieldView() const { return requiredFieldView_.lock(); }
    void setRequiredFieldView(const std::shared_ptr<UIView>& outlet) { requiredFieldView_ = outlet; }
    std::shared_ptr<UILabel> contentLabel() const { return contentLabel_.lock(); }
    void setContentLabel(const std::shared_ptr<UILabel>& outlet) { contentLabel_ = outlet; }
    std::shared_ptr<NSLayoutConstraint> contentLabelFullWidthConstraint() const {
        return contentLabelFullWidthConstraint_.lock();
    }
    void setContentLabelFullWidthConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        contentLabelFullWidthConstraint_ = outlet;
    }
    std::shared_ptr<UIImageView> arrowImageView() const { return arrowImageView_.lock(); }
    void setArrowImageView(const std::shared_ptr<UIImageView>& outlet) { arrowImageView_ = outlet; }
    std::shared_ptr<UILabel> violationMessageLabel() const { return violationMessageLabel_.lock(); }
    void setViolationMessageLabel(const std::shared_ptr<UILabel>& outlet) { violationMessageLabel_ = outlet; }
    std::shared_ptr<NSLayoutConstraint> violationMessageLabelHeightConstraint() const {
        return violationMessageLabelHeightConstraint_.lock();
    }
    void setViolationMessageLabelHeightConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        violationMessageLabelHeightConstraint_ = outlet;
    }
    std::shared_ptr<NSLayoutConstraint> rowHeightConstraint() const { return rowHeightConstraint_.lock(); }
    void setRowHeightConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        rowHeightConstraint_ = outlet;
    }
    std::shared_ptr<UILabel> bonusMessageLabel() const { return bonusMessageLabel_.lock(); }
    void setBonusMessageLabel(const std::shared_ptr<UILabel>& outlet) { bonusMessageLabel_ = outlet; }
    std::shared_ptr<NSLayoutConstraint> bonusMessageLabelHeightConstraint() const {
        return bonusMessageLabelHeightConstraint_.lock();
    }
    void setBonusMessageLabelHeightConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        bonusMessageLabelHeightConstraint_ = outlet;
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
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UIView> requiredFieldView_;
    std::weak_ptr<UILabel> contentLabel_;
    std::weak_ptr<NSLayoutConstraint> contentLabelFullWidthConstraint_;
    std::weak_ptr<UIImageView> arrowImageView_;
    std::weak_ptr<UILabel> violationMessageLabel_;
    std::weak_ptr<NSLayoutConstraint> violationMessageLabelHeightConstraint_;
    std::weak_ptr<NSLayoutConstraint> rowHeightConstraint_;
    std::weak_ptr<UILabel> bonusMessageLabel_;
    std::weak_ptr<NSLayoutConstraint> bonusMessageLabelHeightConstraint_;
    bool hasViolation_ = false;
    std::string violationMessage_;
    std::string bonusMessage_;
    bool isReadonly_ = false;
    bool isRequired_ = false;
};
