#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UINib.h"

class UILabel;
class UIView;

// The next-steps row (nib "NextStepsViewCell") of the expense and report pages: a bold caption
// over a paragraph of styled fragments, on a flat card in the page's background colour. It
// sits with the list rows because both pages show it.
class NextStepsViewCell : public ListBaseViewCell {
public:
    // The card keeps this height; the row adds the card's margins.
    static constexpr double kCardHeight = 50;

    struct Outlets {
        std::weak_ptr<UIView> separatorView;
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UILabel> subtitleLabel;
    };
    std::shared_ptr<UIView> separatorView() const { return outlets_.separatorView.lock(); }
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UILabel> subtitleLabel() const { return outlets_.subtitleLabel.lock(); }

    bool isDisplayingViolation() const { return isDisplayingViolation_; }
    // Every write styles the caption again; violation rows look like next-steps rows.
    void setIsDisplayingViolation(bool displayingViolation);

    // The subtitle shows the fragments ("text", optional "type") at its own point size.
    void setSubtitleFragments(const Value::Array& fragments);

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }
    void awakeFromNib() override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void styleCaption();

    Outlets outlets_;
    bool isDisplayingViolation_ = false;
};
