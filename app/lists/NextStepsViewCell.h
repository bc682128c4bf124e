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

    std::shared_ptr<UIView> separatorView() const { return separatorView_.lock(); }
    void setSeparatorView(const std::shared_ptr<UIView>& outlet) { separatorView_ = outlet; }
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<UILabel> subtitleLabel() const { return subtitleLabel_.lock(); }
    void setSubtitleLabel(const std::shared_ptr<UILabel>& outlet) { subtitleLabel_ = outlet; }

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

    std::weak_ptr<UIView> separatorView_;
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> subtitleLabel_;
    bool isDisplayingViolation_ = false;
};
