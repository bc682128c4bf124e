#pragma once

#include <memory>
#include <string>

#include "platform/foundation/SharedImplementation.h"

class ListBaseViewCell;
class NSLayoutConstraint;
class UIButton;
class UILabel;

// The looks ListPagesStyler offers that are the expense pages' own: the attendee page's add
// row, the merge page's buttons and the per diem summary's day pill. The expense library above
// implements them (ExpensePagesStyler) and sets its looks as the shared ones when it loads.
// Until then each look leaves its views as they are (the first one asked for is reported as a
// fault). Main thread only.
class ExpensePageLooks : public SharedImplementation<ExpensePageLooks> {
public:
    virtual ~ExpensePageLooks() = default;

    virtual void styleAddAttendeeLabel(const std::shared_ptr<UILabel>& label,
                                       const std::string& name) const = 0;
    // The attendee page's shadow card with its separator shown (the label's left margin).
    virtual void styleViolationCard(const std::shared_ptr<ListBaseViewCell>& cell,
                                    const std::shared_ptr<NSLayoutConstraint>& labelLeftMargin) const = 0;
    virtual void styleIgnoreButton(const std::shared_ptr<UIButton>& button) const = 0;
    virtual void styleMergeExpenseButton(const std::shared_ptr<UIButton>& button, bool isEnabled) const = 0;
    virtual void styleDayPill(const std::shared_ptr<UILabel>& label) const = 0;
};
