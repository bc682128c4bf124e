/*
 * Supplies the picture and replaces the card's message with a bold heading, a blank line and the
 * message text.
 */
#include "app/inbox/tasks/ResubscribeToNewsletterTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ResubscribeToNewsletterTaskViewController);

namespace {
constexpr double kHeadingFontSize = 22;
}  // namespace

std::string ResubscribeToNewsletterTaskViewController::getImageName() {
    return "inbox_mavri_bookstore";
}

void ResubscribeToNewsletterTaskViewController::setUpBottomView() {
    setUpPictureAndButton(false);
}

void ResubscribeToNewsletterTaskViewController::setUpTaskView() {
    // The base goes first, so that the text set below is the one that stays.
    SubmitButtonImageTaskViewController::setUpTaskView();
    NSMutableAttributedString text(taskDataString("titleText").value_or(""));
    // Applied before the message is appended, so the range covers the heading alone: for "News" it
    // is characters 0 to 3. A missing title gives an empty range.
    text.addAttribute(NSFontAttributeName, UIFontTallyvane::appFontBoldOfSize(kHeadingFontSize),
                      NSRange{0, text.length()});
    text.appendAttributedString(NSMutableAttributedString("\n\n" + taskDataString("message").value_or("")));
    genericInboxTask()->aidwrightMessageLabel()->setAttributedText(text);
}
