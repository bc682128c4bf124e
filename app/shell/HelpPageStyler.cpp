/*
 * Gives the help page's views their fonts, colours, corner radii, margins and shadows; the views
 * themselves are handed in by the caller. A null view or cell is passed over, so outlets that are
 * not connected need no check first. Nothing is remembered between calls except the two fonts,
 * which the label calls set on their labels.
 */
#include "app/shell/HelpPageStyler.h"

#include "app/uikit/CardShadow.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"

namespace {
constexpr double kTitleFontSize = 16;
constexpr double kDescriptionFontSize = 13;
constexpr double kCornerRadius = 7;
constexpr double kShadowRadius = 5;
constexpr float kCellShadowOpacity = 0.05f;

// A cell that lacks one of its margin constraints still gets the others.
void setConstant(const std::shared_ptr<NSLayoutConstraint>& constraint, double constant) {
    if (constraint) constraint->setConstant(constant);
}
}  // namespace

std::shared_ptr<UIFont> HelpPageStyler::titleFont() {
    // Local to the function, so the font is looked up on first use and not while the program's
    // statics are being set up.
    static const auto font = UIFontTallyvane::appFontBoldOfSize(kTitleFontSize);
    return font;
}

std::shared_ptr<UIFont> HelpPageStyler::descriptionFont() {
    static const auto font = UIFontTallyvane::appFontRegularOfSize(kDescriptionFontSize);
    return font;
}

void HelpPageStyler::stylePageView(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    view->setBackgroundColor(UIColorTallyvane::background());
    ListPagesStyler::applyCardShadow(view, kHelpCardShadow);
}

void HelpPageStyler::styleMainView(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    view->layer()->setCornerRadius(kCornerRadius);
    ListPagesStyler::applyCardShadow(view, kHelpCardShadow);
}

void HelpPageStyler::styleTableView(const std::shared_ptr<UITableView>& tableView) {
    if (tableView) tableView->setSeparatorStyle(UITableViewCellSeparatorStyle::None);
}

void HelpPageStyler::styleHelpCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    setConstant(cell->topMarginConstraint(), 3);
    setConstant(cell->leftMarginConstraint(), 5);
    setConstant(cell->rightMarginConstraint(), 5);
    setConstant(cell->bottomMarginConstraint(), 7);
    // The card's shadow falls outside the main view, 3 points down with a radius of 5, and a
    // clipping cell would cut it off at its edge.
    cell->setClipsToBounds(false);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    auto main = cell->mainView();
    if (main) main->layer()->setCornerRadius(kCornerRadius);
    // Done for a cell without a main view too; the layer work below is what needs one.
    cell->contentView()->setBackgroundColor(UIColor::clearColor());
    if (!main) return;
    auto layer = main->layer();
    layer->setShadowOffset(CGSize{0, 3});
    layer->setShadowRadius(kShadowRadius);
    layer->setShadowColor(UIColor::blackColor());
    layer->setShadowOpacity(kCellShadowOpacity);
    layer->setBorderColor(UIColorTallyvane::border());
    layer->setBorderWidth(1);
}

void HelpPageStyler::styleTitleLabel(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    label->setTextColor(UIColorTallyvane::textHeading());
    label->setFont(titleFont());
}

void HelpPageStyler::styleDescriptionLabel(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    label->setTextColor(UIColorTallyvane::textBody());
    label->setFont(descriptionFont());
    // The measured size depends on the font, so this follows setFont. Text given to the label
    // later is not measured here.
    label->sizeToFit();
}

std::shared_ptr<UIImage> HelpPageStyler::iconImage(const std::string& kind) {
    // The match is exact: "doc" gives "help-doc", while "Doc" keeps the search icon.
    std::string name = "icon-search";
    if (kind == "community" || kind == "doc" || kind == "message" || kind == "employee")
        name = "help-" + kind;
    return UIImage::imageNamed(name);
}
