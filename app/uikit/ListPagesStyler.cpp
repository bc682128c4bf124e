#include "app/uikit/ListPagesStyler.h"

#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UITableView.h"

namespace {
constexpr double kCardCornerRadius = 6;
constexpr double kCardSideMargin = 10;
constexpr double kCardEndMargin = 15;

struct Margins {
    double top, left, right, bottom;
};

void setMargins(ListBaseViewCell& cell, const Margins& margins) {
    if (auto c = cell.topMarginConstraint()) c->setConstant(margins.top);
    if (auto c = cell.leftMarginConstraint()) c->setConstant(margins.left);
    if (auto c = cell.rightMarginConstraint()) c->setConstant(margins.right);
    if (auto c = cell.bottomMarginConstraint()) c->setConstant(margins.bottom);
}

void setContentBackground(ListBaseViewCell& cell) {
    cell.contentView()->setBackgroundColor(UIColorTallyvane::background());
}

void setMainViewLayerCornerRadius(ListBaseViewCell& cell) {
    if (auto mainView = cell.mainView()) mainView->layer()->setCornerRadius(kCardCornerRadius);
}
}  // namespace

void ListPagesStyler::styleLabelBold17Heading(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    label->setFont(UIFontTallyvane::appFontBoldOfSize(17));
    label->setTextColor(UIColorTallyvane::textHeading());
}

void ListPagesStyler::styleLabelRegular13Body(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    label->setFont(UIFontTallyvane::appFontRegularOfSize(13));
    label->setTextColor(UIColorTallyvane::textBody());
}

void ListPagesStyler::applyCardShadow(const std::shared_ptr<ListBaseViewCell>& cell, bool isExtended) {
    auto mainView = cell ? cell->mainView() : nullptr;
    if (!mainView) return;
    mainView->setCornerRadius(kCardCornerRadius);
    mainView->setShadowColor(UIColor::colorWithWhite(0, 0.1));
    mainView->setShadowOffset(CGSize{0, 1});
    mainView->setShadowBlurRadius(5);
    mainView->setShouldShadowBeExtended(isExtended);
}

void ListPagesStyler::styleCardRowCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    setMargins(*cell, {3, kCardSideMargin, kCardSideMargin, 0});
    if (auto mainView = cell->mainView()) mainView->setRoundCorners(UIRectCornerAllCorners);
    applyCardShadow(cell, false);
    cell->contentView()->setClipsToBounds(false);
    cell->setClipsToBounds(false);
    setMainViewLayerCornerRadius(*cell);
    setContentBackground(*cell);
}

void ListPagesStyler::stylePolicyCardRowCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    styleCardRowCell(cell);
    if (auto c = cell->topMarginConstraint()) c->setConstant(kCardEndMargin);
}

void ListPagesStyler::styleCardTopRowCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    setMargins(*cell, {kCardEndMargin, kCardSideMargin, kCardSideMargin, 0});
    if (auto mainView = cell->mainView())
        mainView->setRoundCorners(UIRectCornerTopLeft | UIRectCornerTopRight);
    applyCardShadow(cell, false);
    cell->setClipsToBounds(true);
    setMainViewLayerCornerRadius(*cell);
    if (auto mainView = cell->mainView()) mainView->setBackgroundColor(UIColor::whiteColor());
    setContentBackground(*cell);
}

void ListPagesStyler::styleCardBodyCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    setMargins(*cell, {0, kCardSideMargin, kCardSideMargin, 0});
    applyCardShadow(cell, true);
    cell->setClipsToBounds(true);
    setContentBackground(*cell);
}

void ListPagesStyler::styleCardBottomRowCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    setMargins(*cell, {0, kCardSideMargin, kCardSideMargin, kCardEndMargin});
    if (auto mainView = cell->mainView())
        mainView->setRoundCorners(UIRectCornerBottomLeft | UIRectCornerBottomRight);
    setContentBackground(*cell);
    if (auto mainView = cell->mainView()) mainView->setBackgroundColor(UIColor::whiteColor());
    setMainViewLayerCornerRadius(*cell);
    applyCardShadow(cell, true);
}

void ListPagesStyler::styleSectionHeaderCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    setMargins(*cell, {0, 0, 0, 0});
    if (auto mainView = cell->mainView()) mainView->setBackgroundColor(UIColorTallyvane::background());
}

void ListPagesStyler::styleReportListBackground(const std::shared_ptr<ListBaseViewCell>& cell) {
    auto mainView = cell ? cell->mainView() : nullptr;
    if (!mainView) return;
    mainView->setShouldShadowBeExtended(false);
    mainView->setBackgroundColor(UIColorTallyvane::background());
    mainView->setCornerRadius(0);
    mainView->setShadowOffset(CGSize{0, 0});
    mainView->setShadowBlurRadius(0);
}

void ListPagesStyler::styleTableView(const std::shared_ptr<UITableView>& tableView) {
    if (!tableView) return;
    tableView->setBackgroundColor(UIColorTallyvane::background());
    tableView->setSeparatorStyle(UITableViewCellSeparatorStyle::None);
}

void ListPagesStyler::styleBackgroundView(const std::shared_ptr<UIView>& view) {
    if (view) view->setBackgroundColor(UIColorTallyvane::background());
}

void ListPagesStyler::styleSeparatorView(const std::shared_ptr<UIView>& view) {
    if (view) view->setBackgroundColor(UIColorTallyvane::border());
}
