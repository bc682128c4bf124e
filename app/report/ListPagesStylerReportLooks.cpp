/*
 * Gives the report pages' labels, buttons and cells their colours, fonts and spacing, and maps
 * status, rating and expense type strings to colours and images. The style functions keep no state
 * of their own: they set properties on the views passed in, so they can run again on a reused
 * view. The status and rating colour functions lowercase their key before the lookup and fall back
 * to a default colour for an unlisted one; the pill and rating styles draw on them.
 */
#include "app/uikit/CapturelyningAnimatedLabel.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIViewAnimator.h"

// The report pages' own looks among ListPagesStyler's, and the scanning label's that the expense
// page shares with them.

namespace {
using Colour = std::shared_ptr<UIColor>;
using S = ListPagesStyler;
}  // namespace

void ListPagesStyler::styleReportStatusPill(const std::shared_ptr<UILabel>& label,
                                            const std::string& status) {
    if (!label) return;
    label->setFont(regular(10));
    label->setTextColor(reportStatusTextColor(status));
    label->setBackgroundColor(reportStatusBackgroundColor(status));
    label->layer()->setCornerRadius(S::kPillCornerRadius);
    // A label's background follows the corner radius only when the label clips.
    label->setClipsToBounds(true);
    // An unreported pill has a white background, so a thin border gives it its outline.
    if (S::lowercased(status) == "unreported") {
        label->layer()->setBorderWidth(1);
        label->layer()->setBorderColor(UIColorTallyvane::border());
    } else {
        // Undoes the border of an unreported pill, in case the label is reused for another status.
        label->layer()->setBorderColor(UIColor::clearColor());
        label->layer()->setBorderWidth(0);
    }
}

void ListPagesStyler::styleRatingLabel(const std::shared_ptr<UILabel>& label, const std::string& rating) {
    if (label) label->setTextColor(ratingColor(rating));
}

// Keep the keys in step with reportStatusTextColor, as the pill combines the two: "Paid" becomes
// "paid" and gets the paid background with the paid text. An unlisted status gets white text on
// the supporting text colour.
std::shared_ptr<UIColor> ListPagesStyler::reportStatusBackgroundColor(const std::string& status) {
    using P = UIColorTallyvane;
    return S::lookUp<Colour>(S::lowercased(status),
                             {{"draft", P::reportStatusDraft()},
                              {"outstanding", P::reportStatusOutstanding()},
                              {"approved", P::reportStatusApproved()},
                              {"paid", P::reportStatusPaid()},
                              {"done", P::reportStatusDone()},
                              {"unreported", UIColor::whiteColor()}},
                             P::textSupporting());
}

// "unreported" reverses the fallback's pair, with the supporting text colour on white. The white
// fallback text would vanish on that background.
std::shared_ptr<UIColor> ListPagesStyler::reportStatusTextColor(const std::string& status) {
    using P = UIColorTallyvane;
    return S::lookUp<Colour>(S::lowercased(status),
                             {{"draft", P::reportStatusDraftText()},
                              {"outstanding", P::reportStatusOutstandingText()},
                              {"approved", P::reportStatusApprovedText()},
                              {"paid", P::reportStatusPaidText()},
                              {"done", P::reportStatusDoneText()},
                              {"unreported", P::textSupporting()}},
                             UIColor::whiteColor());
}

// Neutral and great share the green. Any other rating, "unknown" included, gets the supporting
// text colour.
std::shared_ptr<UIColor> ListPagesStyler::ratingColor(const std::string& rating) {
    using P = UIColorTallyvane;
    return S::lookUp<Colour>(
        S::lowercased(rating),
        {{"bad", P::brandYellow()}, {"neutral", P::brandGreen()}, {"great", P::brandGreen()}},
        P::textSupporting());
}

// Reservation images use underscores where their types use hyphens, so an image name cannot be
// derived from its type. Some types share an image: managed-card and managed-e-receipt show the
// corporate card, e-receipt and imported-card the credit card.
std::shared_ptr<UIImage> ListPagesStyler::expenseTypeIcon(const std::optional<std::string>& type) {
    return S::imageFromTable(type, {{"distance", "icon-distance"},
                                    {"time", "icon-time"},
                                    {"per-diem", "icon-per-diem"},
                                    {"reward", "icon-reward"},
                                    {"reservation-car", "icon_reservation_car"},
                                    {"reservation-train", "icon_reservation_train"},
                                    {"reservation-flight", "icon_reservation_flight"},
                                    {"reservation-hotel", "icon_reservation_hotel"},
                                    {"tallyvane-card-pending", "icon-transaction-pending"},
                                    {"managed-card", "icon-corporate-card"},
                                    {"managed-e-receipt", "icon-corporate-card"},
                                    {"e-receipt", "icon-credit-card"},
                                    {"imported-card", "icon-credit-card"},
                                    {"cash", "icon-cash"},
                                    {"violation_pending", "icon-card-unknown"}});
}

// Groups the types differently from expenseTypeIcon: managed-e-receipt shares the e-receipt
// picture here, not the card's, and so does tallyvane-card-pending. There are no rows for cash and
// violation_pending, which are listed for icons only.
std::shared_ptr<UIImage> ListPagesStyler::expenseTypeThumbnail(const std::optional<std::string>& type) {
    return S::imageFromTable(type, {{"distance", "thumbnail-distance"},
                                    {"time", "thumbnail-time"},
                                    {"per-diem", "thumbnail-per-diem"},
                                    {"reward", "thumbnail-reward"},
                                    {"reservation-car", "thumbnail_reservation_car"},
                                    {"reservation-train", "thumbnail_reservation_train"},
                                    {"reservation-flight", "thumbnail_reservation_flight"},
                                    {"reservation-hotel", "thumbnail_reservation_hotel"},
                                    {"tallyvane-card-pending", "thumbnail-e-receipt"},
                                    {"managed-card", "thumbnail-card"},
                                    {"managed-e-receipt", "thumbnail-e-receipt"},
                                    {"e-receipt", "thumbnail-e-receipt"},
                                    {"imported-card", "thumbnail-card"}});
}

// The keys are those of ratingColor plus "unknown", which has an image but no colour of its own.
std::shared_ptr<UIImage> ListPagesStyler::ratingIcon(const std::optional<std::string>& rating) {
    return S::imageFromTable(rating, {{"bad", "report_ptb_not_advise"},
                                      {"neutral", "report_ptb_just_right"},
                                      {"great", "report_ptb_earned"},
                                      {"unknown", "report_ptb_na"}});
}

// Report page looks

void ListPagesStyler::styleScanStatusLabel(const std::shared_ptr<CapturelyningAnimatedLabel>& label,
                                           bool hasFailed) {
    if (!label) return;
    label->setTextFont(regular(14));
    // Both outcomes set the colour, so a red label turns green again once the failure is over.
    label->setTextColor(hasFailed ? UIColorTallyvane::brandRed() : UIColorTallyvane::brandGreen());
}

void ListPagesStyler::styleScanningLabel(const std::shared_ptr<CapturelyningAnimatedLabel>& label,
                                         bool isSubtitleVisible, bool isScanningIconVisible) {
    if (!label) return;
    label->setTextFont(bold(14));
    label->setTextColor(UIColorTallyvane::brandGreen());
    // The subtitle is styled even while hidden, so that it looks right when it is shown later.
    label->setSubtitleFont(regular(12));
    label->setSubtitleColor(UIColorTallyvane::textSupporting());
    label->setIsCapturelySubtitleVisible(isSubtitleVisible);
    label->setIsScanningIconVisible(isScanningIconVisible);
}

void ListPagesStyler::showUnreadIndicator(const std::shared_ptr<UILabel>& label,
                                          const std::shared_ptr<UIView>& line) {
    if (label) {
        label->setTextColor(UIColorTallyvane::brandGreen());
        label->setFont(bold(12));
    }
    if (line) line->setBackgroundColor(UIColorTallyvane::brandGreen());
    // An earlier call may have left both views at alpha 0, so they are made opaque again before
    // the new fade. The cast gives the list a single element type.
    for (const auto& view : {std::static_pointer_cast<UIView>(label), line}) {
        if (view) view->setAlpha(1);
    }
    // Fades over 4 s after a delay of 2 s, so the mark is gone about 6 s after the call. The
    // closure holds both views by shared pointer.
    UIView::animate(
        4, 2, UIViewAnimationOptionCurveEaseOut,
        [label, line] {
            if (label) label->setAlpha(0);
            if (line) line->setAlpha(0);
        },
        nullptr);
}

void ListPagesStyler::styleReportTitle(const std::shared_ptr<UILabel>& label,
                                       const std::shared_ptr<UITextView>& textView, bool isReadonly) {
    if (textView) {
        // Without scrolling, the text view takes its height from its text, which lets Auto Layout
        // size it.
        textView->setScrollEnabled(false);
        // Zero inset and zero line padding put the text flush with the view's edges; a text view
        // has both by default.
        textView->setTextContainerInset(UIEdgeInsetsZero);
        textView->setLineFragmentPadding(0);
        textView->setMaximumNumberOfLines(2);
        textView->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
        textView->setUserInteractionEnabled(!isReadonly);
        textView->setTextColor(UIColorTallyvane::textHeading());
        textView->setFont(bold(18));
    }
    S::styleLabel(label, bold(12), UIColorTallyvane::textHeading());
}

void ListPagesStyler::styleAddExpenseButton(const std::shared_ptr<UIButton>& button) {
    S::styleFilledButton(button,
                         {"Add Expense", UIColorTallyvane::textHeading(), UIColorTallyvane::buttonDefault()});
}

void ListPagesStyler::styleSubmitReportButton(const std::shared_ptr<UIButton>& button, bool isEnabled,
                                              bool isHidden) {
    // isEnabled chooses the colours handed over here: white on the success colour when true, the
    // supporting text colour on the default one when false.
    S::styleFilledButton(
        button, {"Submit Report", isEnabled ? UIColor::whiteColor() : UIColorTallyvane::textSupporting(),
                 isEnabled ? UIColorTallyvane::buttonSuccess() : UIColorTallyvane::buttonDefault()});
    // Set both ways, so a button hidden earlier comes back when isHidden is false.
    if (button) button->setHidden(isHidden);
}

void ListPagesStyler::styleReportComment(const std::shared_ptr<ListBaseViewCell>& cell,
                                         const std::shared_ptr<NSLayoutConstraint>& topPadding) {
    if (!cell) return;
    if (auto mainView = cell->mainView()) mainView->setRoundCorners(0);
    // Removes the padding above the comment; with a null constraint the spacing stays and the rest
    // is still styled.
    if (topPadding) topPadding->setConstant(0);
    S::styleCardBodyCell(cell);
    S::styleCardShadow(cell, true);
}

void ListPagesStyler::styleReportHistory(const std::shared_ptr<ListBaseViewCell>& cell,
                                         const std::shared_ptr<UILabel>& title,
                                         const std::shared_ptr<TallyvaneLoadingSpinner>& spinner) {
    // The cell decides: without it the title and the spinner stay untouched too, while a missing
    // spinner skips only its own settings.
    if (!cell) return;
    if (auto bottom = cell->bottomMarginConstraint()) bottom->setConstant(12);
    if (spinner) {
        spinner->setSecondaryColor(UIColorTallyvane::subtleGray());
        spinner->setDiameter(51);
        spinner->setThickness(4);
    }
    S::styleLabel(title, regular(12), UIColorTallyvane::textSupporting());
}

void ListPagesStyler::styleReportListBackground(const std::shared_ptr<ListBaseViewCell>& cell) {
    auto mainView = cell ? cell->mainView() : nullptr;
    if (!mainView) return;
    // Shadow extension, corners, offset and blur are cleared one by one, so that a view styled as
    // a card earlier turns into a flat background.
    mainView->setShouldShadowBeExtended(false);
    mainView->setBackgroundColor(UIColorTallyvane::background());
    mainView->setCornerRadius(0);
    mainView->setShadowOffset(CGSize{0, 0});
    mainView->setShadowBlurRadius(0);
}
