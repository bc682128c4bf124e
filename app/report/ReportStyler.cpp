/*
 * Turns status, rating and expense type strings into colours, images and pill styling. The colour
 * methods lowercase their text and look it up in a table written out in the call, whose last
 * argument is the colour for texts outside it. The pill and rating label methods put those colours
 * on a label, while the image methods pick a picture name by key. Nothing is kept between calls,
 * so a label has to be styled again whenever its status or rating changes.
 */
#include "app/report/ReportStyler.h"

#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"

namespace {
using Colour = std::shared_ptr<UIColor>;
using S = ListPagesStyler;

std::shared_ptr<UIFont> regular(double size) {
    return UIFontTallyvane::appFontRegularOfSize(size);
}
}  // namespace

// Sets the font, both colours, the corners and the border on every call, so a label that showed
// another status before takes on the new look completely. A null label is ignored.
void ReportStyler::styleReportStatusPill(const std::shared_ptr<UILabel>& label, const std::string& status) {
    if (!label) return;
    label->setFont(regular(10));
    label->setTextColor(reportStatusTextColor(status));
    label->setBackgroundColor(reportStatusBackgroundColor(status));
    label->layer()->setCornerRadius(S::kPillCornerRadius);
    // A label's background follows the rounded corners only when the label clips to them.
    label->setClipsToBounds(true);
    // This status has a white background, so a border of one point gives the pill its outline. The
    // text is lowercased as in the colour lookups, so "Unreported" takes this branch too.
    if (S::lowercased(status) == "unreported") {
        label->layer()->setBorderWidth(1);
        label->layer()->setBorderColor(UIColorTallyvane::border());
    } else {
        // A reused label may still carry the border of an unreported row, so it is removed
        // explicitly.
        label->layer()->setBorderColor(UIColor::clearColor());
        label->layer()->setBorderWidth(0);
    }
}

void ReportStyler::styleRatingLabel(const std::shared_ptr<UILabel>& label, const std::string& rating) {
    if (label) label->setTextColor(ratingColor(rating));
}

std::shared_ptr<UIColor> ReportStyler::reportStatusBackgroundColor(const std::string& status) {
    using P = UIColorTallyvane;
    // Has to be read together with reportStatusTextColor, which uses the same keys. A status
    // outside both tables, say "archived", gets white text on the supporting colour, and
    // "unreported" is the reverse, supporting text on white. A status added only here would get
    // white text.
    return S::lookUp<Colour>(S::lowercased(status),
                             {{"draft", P::reportStatusDraft()},
                              {"outstanding", P::reportStatusOutstanding()},
                              {"approved", P::reportStatusApproved()},
                              {"paid", P::reportStatusPaid()},
                              {"done", P::reportStatusDone()},
                              {"unreported", UIColor::whiteColor()}},
                             P::textSupporting());
}

std::shared_ptr<UIColor> ReportStyler::reportStatusTextColor(const std::string& status) {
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

std::shared_ptr<UIColor> ReportStyler::ratingColor(const std::string& rating) {
    using P = UIColorTallyvane;
    // "neutral" and "great" share one green, so only their icons tell them apart. "unknown" has an
    // icon in ratingIcon but no row here, so it takes the supporting colour.
    return S::lookUp<Colour>(
        S::lowercased(rating),
        {{"bad", P::brandYellow()}, {"neutral", P::brandGreen()}, {"great", P::brandGreen()}},
        P::textSupporting());
}

std::shared_ptr<UIImage> ReportStyler::expenseTypeIcon(const std::optional<std::string>& type) {
    // The type is handed over as it is, without the lowercasing that statuses get. Several types
    // share a picture, for example "managed-card" and "managed-e-receipt". The names mix hyphens
    // and underscores and have to match the image files exactly.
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

std::shared_ptr<UIImage> ReportStyler::expenseTypeThumbnail(const std::optional<std::string>& type) {
    // Has no rows for "cash" and "violation_pending", which do have icons, so a caller needs a
    // picture of its own for a null result, as the expense cell has.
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

std::shared_ptr<UIImage> ReportStyler::ratingIcon(const std::optional<std::string>& rating) {
    return S::imageFromTable(rating, {{"bad", "report_ptb_not_advise"},
                                      {"neutral", "report_ptb_just_right"},
                                      {"great", "report_ptb_earned"},
                                      {"unknown", "report_ptb_na"}});
}
