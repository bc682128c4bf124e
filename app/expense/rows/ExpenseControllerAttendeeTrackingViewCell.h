#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UINib.h"

class TagChipView;
class UIImageView;
class UILabel;

// The attendee row (nib "ExpenseControllerAttendeeTrackingViewCell"): a title, the attendees
// as chips (avatar and name) in at most two rows with one "+N" chip for those that do not fit,
// the cost per attendee and a disclosure arrow. The chips are rebuilt only when the names
// change, inside one table update, and each rebuild tells the script whether any attendee was
// folded. A reused cell compares with the list it showed last.
class ExpenseControllerAttendeeTrackingViewCell : public ListBaseViewCell {
public:
    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UIImageView> arrowImageView;
        std::weak_ptr<TagChipView> tagContainerView;
        std::weak_ptr<UILabel> costPerAttendeeLabel;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UIImageView> arrowImageView() const { return outlets_.arrowImageView.lock(); }
    std::shared_ptr<TagChipView> tagContainerView() const { return outlets_.tagContainerView.lock(); }
    std::shared_ptr<UILabel> costPerAttendeeLabel() const { return outlets_.costPerAttendeeLabel.lock(); }

    const ScriptValue& hasPillOverflowCallback() const { return hasPillOverflowCallback_; }
    void setHasPillOverflowCallback(ScriptValue callback) { hasPillOverflowCallback_ = std::move(callback); }
    int pillContainerMaxRowCount() const { return pillContainerMaxRowCount_; }
    bool isReadonly() const { return isReadonly_; }
    // Hides the arrow on a read-only row.
    void setIsReadonly(bool readonly);
    const Value::Array& attendees() const { return attendees_; }
    // Rebuilds the chips when the names differ from the list shown before.
    void setAttendees(Value::Array attendees);

    // The first chip that would start a row at or beyond the limit, or none.
    std::optional<std::size_t> firstOverflowingPillIndex() const;
    static bool attendeeNamesDiffer(const Value::Array& previous, const Value::Array& next);
    void rebuildPills();
    // Every chip titled with a name of the attendees first..last.
    void removePills(std::size_t first, std::size_t last);
    void setCostPerAttendee(const std::optional<std::string>& text);

    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void addOverflowPill(std::size_t folded);
    // Under the chips as they now stand.
    void placeCostLabel();

    Outlets outlets_;
    ScriptValue hasPillOverflowCallback_;
    int pillContainerMaxRowCount_ = 2;
    bool isReadonly_ = false;
    Value::Array attendees_;
};
