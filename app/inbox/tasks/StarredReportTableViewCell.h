#pragma once

#include <memory>
#include <string>

#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class NSLayoutConstraint;
class StarredReportModel;
class UIButton;
class UIImageView;
class UILabel;

// One starred report as a row (nib "StarredReportTableViewCell"): a round avatar, the
// submitter's name, "<action> <report> for <total>" with the action and total in bold, and a
// pill button whose title picks its style. The users of the row set the paddings and the
// button's action; until a padding is first set the row keeps the nib's margins, and a reused
// row keeps the last ones. The row is as high as its content below the avatar's top margin.
// Main thread only.
class StarredReportTableViewCell : public UITableViewCell {
public:
    // The nib's own margins (the paddings start at 20 and 0 but are not applied when made).
    static constexpr double nibTopMargin = 20;
    static constexpr double nibHorizontalMargin = 15;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    struct Outlets {
        std::weak_ptr<UIView> separatorLineView;
        std::weak_ptr<UIImageView> avatarImage;
        std::weak_ptr<UILabel> submitterNameLabel;
        std::weak_ptr<UILabel> messageLabel;
        std::weak_ptr<UIButton> actionButton;
        std::weak_ptr<NSLayoutConstraint> avatarImageTopMargin;
        std::weak_ptr<NSLayoutConstraint> avatarImageLeftMargin;
        std::weak_ptr<NSLayoutConstraint> submitterNameLabelRightMargin;
        std::weak_ptr<NSLayoutConstraint> messageLabelRightMargin;
    };
    std::shared_ptr<UIView> separatorLineView() const { return outlets_.separatorLineView.lock(); }
    std::shared_ptr<UIImageView> avatarImage() const { return outlets_.avatarImage.lock(); }
    std::shared_ptr<UILabel> submitterNameLabel() const { return outlets_.submitterNameLabel.lock(); }
    std::shared_ptr<UILabel> messageLabel() const { return outlets_.messageLabel.lock(); }
    std::shared_ptr<UIButton> actionButton() const { return outlets_.actionButton.lock(); }
    std::shared_ptr<NSLayoutConstraint> avatarImageTopMargin() const {
        return outlets_.avatarImageTopMargin.lock();
    }
    std::shared_ptr<NSLayoutConstraint> avatarImageLeftMargin() const {
        return outlets_.avatarImageLeftMargin.lock();
    }
    std::shared_ptr<NSLayoutConstraint> submitterNameLabelRightMargin() const {
        return outlets_.submitterNameLabelRightMargin.lock();
    }
    std::shared_ptr<NSLayoutConstraint> messageLabelRightMargin() const {
        return outlets_.messageLabelRightMargin.lock();
    }

    double topPadding() const { return topPadding_; }
    // Sets the avatar's top margin, on every assignment.
    void setTopPadding(double padding);
    double horizontalPadding() const { return horizontalPadding_; }
    // Sets the avatar's left margin and the name's and message's right margins.
    void setHorizontalPadding(double padding);

    virtual void configure(const StarredReportModel& model);
    // "Pay" and "Submit" (exactly) are primary, every other title secondary.
    virtual void configureActionButton(const std::string& title);
    // Regular 14 `textHeading`, bold over the action and the total (UTF-16 ranges).
    virtual NSMutableAttributedString makeMessageText(const std::string& action,
                                                      const std::string& reportName,
                                                      const std::string& total);

    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override;

private:
    Outlets outlets_;
    double topPadding_ = 20;
    double horizontalPadding_ = 0;
};
