/*
 * Turns a reservation's status into pill colours and sets the fonts and colours of trip rows and
 * the footer. Fill, border and text colour come from three functions that consult the same brand
 * table first and fall back separately, so a change to one state has to be checked in all three.
 * No state is kept here, so a label can be styled again whenever its status changes.
 */
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableViewCell.h"

// The trips list's own looks among ListPagesStyler's: reservation rows, their status pills and
// colours, and the list's footer.

namespace {
using Colour = std::shared_ptr<UIColor>;
using S = ListPagesStyler;

// The reservation states drawn in a brand colour, with the colour.
Colour reservationBrandColour(const std::string& lowercasedStatus) {
    using P = UIColorTallyvane;
    // The keys are lower case, so callers lowercase the status first. The null result is how they
    // recognise a state without a brand colour. A state added here gets a brand fill and border
    // and white text at once.
    return S::lookUp<Colour>(lowercasedStatus,
                             {{"landed", P::brandGreen()},
                              {"delayed", P::brandYellow()},
                              {"canceled", P::brandRed()},
                              {"on time", P::brandGreen()},
                              {"check in", P::brandGreen()},
                              {"check out", P::brandGreen()},
                              {"pick up", P::brandGreen()},
                              {"drop off", P::brandGreen()}},
                             nullptr);
}
}  // namespace

void ListPagesStyler::styleReservationTitleLabel(const std::shared_ptr<UILabel>& label) {
    S::styleLabelBold16Heading(label);
}

// The status may come in any case, as each colour function lowercases it. "Delayed" gives a yellow
// fill and border with white text; "Scheduled" a white fill with supporting-colour border and
// text; an unlisted state a supporting-colour fill and border with white text.
void ListPagesStyler::styleReservationStatusPill(const std::shared_ptr<UILabel>& label,
                                                 const std::string& status) {
    // The label and its layer are used directly below, so a null label has to stop here.
    if (!label) return;
    label->setFont(regular(10));
    label->setTextColor(reservationStatusTextColor(status));
    label->setBackgroundColor(reservationStatusBackgroundColor(status));
    label->layer()->setBorderColor(reservationStatusBorderColor(status));
    label->layer()->setBorderWidth(1);
    label->layer()->setCornerRadius(7);
}

std::shared_ptr<UIColor> ListPagesStyler::reservationStatusBackgroundColor(const std::string& status) {
    auto key = S::lowercased(status);
    if (auto brand = reservationBrandColour(key)) return brand;
    // "scheduled" is the one state with a white fill, which makes it look outlined rather than
    // filled.
    return key == "scheduled" ? UIColor::whiteColor() : UIColorTallyvane::textSupporting();
}

// Needs no case for "scheduled": the fallback colour is the outline that sets its white pill off
// from the card.
std::shared_ptr<UIColor> ListPagesStyler::reservationStatusBorderColor(const std::string& status) {
    if (auto brand = reservationBrandColour(S::lowercased(status))) return brand;
    return UIColorTallyvane::textSupporting();
}

std::shared_ptr<UIColor> ListPagesStyler::reservationStatusTextColor(const std::string& status) {
    auto key = S::lowercased(status);
    // The brand colour is only tested here, not used, since text on a brand fill is white.
    if (reservationBrandColour(key)) return UIColor::whiteColor();
    // White text would vanish on the white "scheduled" fill, so this test must stay in step with
    // the one for the background.
    return key == "scheduled" ? UIColorTallyvane::textSupporting() : UIColor::whiteColor();
}

void ListPagesStyler::styleTripsFooter(const std::shared_ptr<UITableViewCell>& cell,
                                       const std::shared_ptr<UILabel>& title,
                                       const std::shared_ptr<UILabel>& subtitle) {
    S::setContentBackground(*cell, UIColorTallyvane::background());
    S::styleLabel(title, bold(18), UIColorTallyvane::textHeading());
    S::styleLabel(subtitle, regular(16), UIColorTallyvane::textBody());
}

// Sets colours only and leaves the labels' fonts as they are. Any label may be null, but the cell
// is dereferenced and must exist.
void ListPagesStyler::styleReservation(const std::shared_ptr<ListBaseViewCell>& cell,
                                       const std::shared_ptr<UILabel>& date,
                                       const std::shared_ptr<UILabel>& title,
                                       const std::shared_ptr<UILabel>& details) {
    S::setContentBackground(*cell, UIColorTallyvane::background());
    if (date) date->setTextColor(UIColorTallyvane::textSupporting());
    if (title) title->setTextColor(UIColorTallyvane::textHeading());
    if (details) details->setTextColor(UIColorTallyvane::textSupporting());
}
