/*
 * Applies font, colour and line count to existing labels. The two body styles set the font and
 * leave the rest to the multi-line styles, which do not touch the font and so also suit labels
 * that have their own. A null label is ignored throughout.
 */
#include "app/uikit/UILabelTallyvane.h"

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/UILabel.h"

void UILabelTallyvane::styleBodyMessage(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    label->setFont(UIFontTallyvane::appFontRegularOfSize(16));
    styleMultilineSecondaryText(label);
}

void UILabelTallyvane::styleMultilineSecondaryText(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    // Zero lifts the line limit; a label otherwise shows one line.
    label->setNumberOfLines(0);
    label->setTextColor(UIColorTallyvane::textBody());
}

void UILabelTallyvane::styleBodyMessageDark(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    label->setFont(UIFontTallyvane::appFontRegularOfSize(16));
    styleMultilineHeadingText(label);
}

void UILabelTallyvane::styleMultilineHeadingText(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    label->setNumberOfLines(0);
    label->setTextColor(UIColorTallyvane::textHeading());
}
