/*
 * Tells whether a tap hit a given part of a label's text by laying the text out again and finding
 * the character at the tap point.
 */
#include "app/report/UITapGestureRecognizerTallyvane.h"

#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITapGestureRecognizer.h"

bool UITapGestureRecognizerTallyvane::didTapAttributedText(const UITapGestureRecognizer& recognizer,
                                                           const std::shared_ptr<UILabel>& label,
                                                           NSRange range) {
    if (!label) return false;
    // Plain text is wrapped as attributed text, so both kinds take the same path.
    NSMutableAttributedString text =
        label->attributedText() ? *label->attributedText() : NSMutableAttributedString(label->text());
    auto font = label->font() ? label->font() : UILabel::defaultFont();
    auto index = TextLayout().characterIndexAtPoint(text.textRuns(), font->textFont(), label->bounds().size,
                                                    label->numberOfLines(), recognizer.locationInView(label));
    // Checking the start first keeps the subtraction from going below zero. With location 5 and
    // length 3, indexes 5 to 7 match and 8 does not.
    return index && *index >= range.location && *index - range.location < range.length;
}
