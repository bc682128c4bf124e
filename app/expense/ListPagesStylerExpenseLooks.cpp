/*
 * Implements the ListPagesStyler looks that belong to the expense pages: the add-attendee line,
 * the violation card, two filled buttons and the day pill. The card and the buttons start from the
 * styler's shared looks and supply only what differs, so a change to those shared looks shows here
 * too. The label looks set their properties directly.
 */
#include <string>
#include <utility>

#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"

// The expense pages' own looks among ListPagesStyler's.

namespace {
using S = ListPagesStyler;
}  // namespace

void ListPagesStyler::styleAddAttendeeLabel(const std::shared_ptr<UILabel>& label, const std::string& name) {
    if (!label) return;
    label->setTextColor(UIColorTallyvane::brandGreen());
    label->setFont(regular(16));
    const std::string prefix = "Add \"";
    NSMutableAttributedString text(prefix + name + "\" to Attendees");
    NSRange whole{0, text.length()};
    // The regular font goes on the whole text first and bold then replaces it over the name; the
    // other way round the bold would be lost. Font and colour are read back from the label, so
    // they must be set on it beforehand.
    text.addAttribute(NSFontAttributeName, label->font(), whole);
    text.addAttribute(NSForegroundColorAttributeName, label->textColor(), whole);
    // Ranges count UTF-16 units, so the name's span is measured the same way.
    NSRange nameRange{NSMutableAttributedString(prefix).length(), NSMutableAttributedString(name).length()};
    // For the name Ann the prefix is 5 units long, so bold covers 3 units from position 5, inside
    // the quotes. An empty name has nothing to embolden and the step is skipped.
    if (nameRange.length > 0) text.addAttribute(NSFontAttributeName, bold(16), nameRange);
    label->setTextAlignment(NSTextAlignment::Left);
    label->setAttributedText(std::move(text));
}

void ListPagesStyler::styleViolationCard(const std::shared_ptr<ListBaseViewCell>& cell,
                                         const std::shared_ptr<NSLayoutConstraint>& labelLeftMargin) {
    if (!cell) return;
    S::styleShadowCard(cell, labelLeftMargin);
    // Done after the shadow card look, so the separator ends up visible whatever that look did to
    // it.
    if (auto separator = cell->separatorLineView()) separator->setHidden(false);
}

void ListPagesStyler::styleIgnoreButton(const std::shared_ptr<UIButton>& button) {
    S::styleFilledButton(button,
                         {"Ignore", UIColorTallyvane::textHeading(), UIColorTallyvane::buttonDefault()});
}

void ListPagesStyler::styleMergeExpenseButton(const std::shared_ptr<UIButton>& button, bool isEnabled) {
    // The flag selects the fill colour and nothing else; the title stays white, and whether the
    // button reacts to taps is for the caller to set.
    S::styleFilledButton(button,
                         {"Merge Expense", UIColor::whiteColor(),
                          isEnabled ? UIColorTallyvane::buttonSuccess() : UIColorTallyvane::buttonDefault()});
}

void ListPagesStyler::styleDayPill(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    label->setFont(regular(10));
    label->setTextColor(UIColorTallyvane::textBody());
    label->setBackgroundColor(UIColorTallyvane::background());
    // A label's background is not cut to the corner radius unless the layer masks, so without this
    // the pill would have square corners.
    label->layer()->setMasksToBounds(true);
    label->layer()->setCornerRadius(S::kPillCornerRadius);
    // Clears any border the label got from an earlier look.
    label->layer()->setBorderColor(UIColor::clearColor());
    label->layer()->setBorderWidth(0);
}
