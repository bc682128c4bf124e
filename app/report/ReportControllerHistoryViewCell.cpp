/*
 * Runs the date label's short-to-full toggle and passes texts to script callbacks. A tap fades to
 * the full date, waits, and fades back; a counter ties each deferred step to the tap that started
 * it, so that a reused cell is not overwritten by its earlier row.
 */
#include "app/report/ReportControllerHistoryViewCell.h"

#include "app/runtime/ScriptValue.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIViewAnimator.h"

void ReportControllerHistoryViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    auto label = dateLabel();
    if (!label) return;
    ListPagesStyler::styleHistoryDateLabel(label);
    label->setUserInteractionEnabled(true);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(sharedFromThis<ReportControllerHistoryViewCell>(),
                   &ReportControllerHistoryViewCell::tapDateLabelWithGesture);
    label->addGestureRecognizer(tap);
}

void ReportControllerHistoryViewCell::configureDate(const std::string& shortDate,
                                                    const std::string& fullDate) {
    // Raising the counter ends a running toggle: a tap that took number 1 finds 2 here when its
    // wait is over and leaves the new date alone.
    ++dateToggle_;
    isAnimatingDate_ = false;
    if (auto label = dateLabel()) label->setText(shortDate);
    fullDateText_ = fullDate;
    setNeedsLayout();
}

void ReportControllerHistoryViewCell::tapDateLabelWithGesture(const std::shared_ptr<UIGestureRecognizer>&) {
    auto label = dateLabel();
    // The flag stays set through both fades and the wait, 0.25 + 5 + 0.25 = 5.5 seconds. It also
    // guarantees that the text saved below is the short date, not the full one.
    if (isAnimatingDate_ || !label) return;
    isAnimatingDate_ = true;
    const std::string shortDate = label->text();
    const std::uint64_t toggle = ++dateToggle_;
    // The wait holds the cell weakly, so a cell freed in the meantime simply ends the toggle.
    std::weak_ptr<ReportControllerHistoryViewCell> weak = sharedFromThis<ReportControllerHistoryViewCell>();
    std::string fullDate = fullDateText_.value_or("");
    UIView::transition(
        label, kDateFadeDuration, UIViewAnimationOptionTransitionCrossDissolve,
        [label, fullDate] { label->setText(fullDate); },
        [weak, toggle, shortDate](bool) {
            RunLoop::main().after(kFullDateDuration, [weak, toggle, shortDate] {
                auto cell = weak.lock();
                if (!cell || cell->dateToggle_ != toggle) return;
                auto label = cell->dateLabel();
                if (!label) return;
                UIView::transition(
                    label, kDateFadeDuration, UIViewAnimationOptionTransitionCrossDissolve,
                    [label, shortDate] { label->setText(shortDate); },
                    [weak, toggle](bool) {
                        auto cell = weak.lock();
                        // Checked again because a configuration during the last fade may already
                        // have let a newer toggle begin, whose flag must stay set.
                        if (cell && cell->dateToggle_ == toggle) cell->isAnimatingDate_ = false;
                    });
            });
        });
}

void ReportControllerHistoryViewCell::callCallback(const Value& callback, const std::string& argument) {
    if (!callback.isScript()) return;
    VAVIVE::callFunction(ScriptValue::fromWrappedValue(callback), {Value(argument)});
}
