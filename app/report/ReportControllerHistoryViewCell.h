#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/foundation/Value.h"

class UIGestureRecognizer;
class UILabel;

// The base of the report history's cells: the date label, whose tap shows the full date for
// five seconds between two cross-fades, and the two script callbacks the subclasses call (a link
// was selected, an attachment was tapped), held until the next configuration replaces them.
class ReportControllerHistoryViewCell : public ListBaseViewCell {
public:
    static constexpr double kDateFadeDuration = 0.25;
    static constexpr double kFullDateDuration = 5.0;

    std::shared_ptr<UILabel> dateLabel() const { return dateLabel_.lock(); }
    void setDateLabel(const std::shared_ptr<UILabel>& outlet) { dateLabel_ = outlet; }
    const std::optional<std::string>& fullDateText() const { return fullDateText_; }
    void setFullDateText(std::optional<std::string> text) { fullDateText_ = std::move(text); }
    const Value& onLinkSelected() const { return onLinkSelected_; }
    void setOnLinkSelected(Value callback) { onLinkSelected_ = std::move(callback); }
    const Value& onAttachmentTapped() const { return onAttachmentTapped_; }
    void setOnAttachmentTapped(Value callback) { onAttachmentTapped_ = std::move(callback); }
    bool isAnimatingDate() const { return isAnimatingDate_; }
    void setIsAnimatingDate(bool animating) { isAnimatingDate_ = animating; }

    // The full-date toggle; ignored while one runs.
    void tapDateLabelWithGesture(const std::shared_ptr<UIGestureRecognizer>& sender);
    // Also ends a running toggle: a reused cell shows its new row's date and answers taps.
    void configureDate(const std::string& shortDate, const std::string& fullDate);

    // Styles the date label and makes it tappable.
    void awakeFromNib() override;

protected:
    // Calls a callback of the cell with one text argument; an absent callback calls nothing.
    static void callCallback(const Value& callback, const std::string& argument);

private:
    std::weak_ptr<UILabel> dateLabel_;
    std::optional<std::string> fullDateText_;
    Value onLinkSelected_;
    Value onAttachmentTapped_;
    bool isAnimatingDate_ = false;
    // Tells a toggle's deferred steps whether a configuration has ended it meanwhile.
    std::uint64_t dateToggle_ = 0;
};
