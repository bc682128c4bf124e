/*
 * Checks what AccountSettingsStyler leaves on views: margins, separators, borders, shadows, fonts,
 * colours and the state of constraints. The tests build their views in code, pass them to the
 * styler and read the properties back. Several style the same view more than once, because a
 * reused table cell arrives with whatever its previous row left on it. PlanCell supplies the
 * labels and constraints that the plan card's styling works on, starting from known margins.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/uikit/AccountSettingsStyler.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRectCorner.h"
#include "tests/support/AppHomeFixture.h"

namespace {
// Compares by name and point size, so two font objects made separately can match. The label must
// have a font, since it is read without a null check.
bool hasFont(const std::shared_ptr<UILabel>& label, const std::shared_ptr<UIFont>& font) {
    return label->font()->fontName() == font->fontName() && label->font()->pointSize() == font->pointSize();
}

// A plan card as its nib lays it out: the outline in the content view, the name held by one of
// two constraints, the two price labels and the outline's margins (top 12 in the layout).
class PlanCell : public UITableViewCell {
public:
    // Views need their owner to exist before they are joined.
    static std::shared_ptr<PlanCell> make() {
        auto cell = std::make_shared<PlanCell>();
        cell->layOut();
        return cell;
    }
    void layOut() {
        contentView()->addSubview(outline_);
        for (const auto& label : {name_, description_, price_, priceDescription_})
            outline_->addSubview(label);
        // Made but left inactive: it competes with leading_ for the name's horizontal place. The
        // cell therefore starts with the name at the leading edge, and the styler has to swap the
        // two when the price is hidden.
        center_ = name_->centerXAnchor().constraintEqualToAnchor(outline_->centerXAnchor());
        leading_ = name_->leadingAnchor().constraintEqualToAnchor(outline_->leadingAnchor(), 15);
        top_ = outline_->topAnchor().constraintEqualToAnchor(contentView()->topAnchor(), baseTopMargin());
        // Runs from the outline's bottom to the content view's bottom, so the positive constant is
        // the gap below the outline. With the two anchors exchanged, the same gap would need a
        // negative constant.
        bottom_ = contentView()->bottomAnchor().constraintEqualToAnchor(outline_->bottomAnchor(), 10);
        NSLayoutConstraint::activateConstraints({leading_, top_, bottom_});
    }
    // These accessors hand out the cell's own objects, not copies, so the tests see exactly what
    // the styler changed.
    std::shared_ptr<UIShadowView> roundedOutlineShadowView() const { return outline_; }
    std::shared_ptr<NSLayoutConstraint> policyLabelCenterConstraint() const { return center_; }
    std::shared_ptr<NSLayoutConstraint> policyLabelLeadingConstraint() const { return leading_; }
    std::shared_ptr<UILabel> priceLabel() const { return price_; }
    std::shared_ptr<UILabel> priceDescriptionLabel() const { return priceDescription_; }
    std::shared_ptr<UILabel> policyDescriptionLabel() const { return description_; }
    std::shared_ptr<NSLayoutConstraint> roundedOutlineBottomMarginConstraint() const { return bottom_; }
    std::shared_ptr<NSLayoutConstraint> roundedOutlineTopMarginConstraint() const { return top_; }
    // The layout's top margin, kept apart from the constraint's current constant. A header row is
    // expected at 22, ten more than this, and a row that is no header at 12 again.
    double baseTopMargin() const { return 12; }

private:
    std::shared_ptr<UIShadowView> outline_ = std::make_shared<UIShadowView>();
    std::shared_ptr<UILabel> name_ = std::make_shared<UILabel>();
    std::shared_ptr<UILabel> description_ = std::make_shared<UILabel>();
    std::shared_ptr<UILabel> price_ = std::make_shared<UILabel>();
    std::shared_ptr<UILabel> priceDescription_ = std::make_shared<UILabel>();
    std::shared_ptr<NSLayoutConstraint> center_, leading_, top_, bottom_;
};
}  // namespace

class AccountSettingsStylerTest : public AppHomeFixture {};

TEST_F(AccountSettingsStylerTest, FormRowsHaveNoMarginsAndOnlyTheLastLosesItsSeparatorEvenAfterReuse) {
    // The cell starts with margins of 15 and 10, so the zeros expected below can come from the
    // styler alone.
    auto cell = ListBaseViewCell::makeCardCell<ListBaseViewCell>(60, {15, 10, 15, 10}).cell;
    // The separator is built before any styling, since the loop reads its view's hidden state.
    cell->buildSeparator();
    // One cell goes through both states twice. Styling that hid the separator for a last row and
    // did not bring it back would fail on the second pass.
    for (bool isLast : {true, false, true, false}) {
        SCOPED_TRACE(isLast);
        AccountSettingsStyler::styleFormCell(cell, isLast);
        EXPECT_TRUE(cell->contentView()->backgroundColor()->isEqual(*UIColorTallyvane::tableBackground()));
        EXPECT_TRUE(cell->mainView()->backgroundColor()->isEqual(*UIColor::whiteColor()));
        for (const auto& margin : {cell->topMarginConstraint(), cell->leftMarginConstraint(),
                                   cell->rightMarginConstraint(), cell->bottomMarginConstraint()})
            EXPECT_EQ(margin->constant(), 0);
        // The cell's own flag and the separator view's hidden state are opposites, and both have
        // to follow isLast.
        EXPECT_EQ(cell->separatorLineVisibility(), !isLast);
        EXPECT_EQ(cell->separatorLineView()->isHidden(), isLast);
    }
}

TEST_F(AccountSettingsStylerTest, CardsAndInviteCardCarryTheirOutlinesAndShadows) {
    auto card = std::make_shared<UIShadowView>();
    AccountSettingsStyler::styleCardView(card);
    EXPECT_TRUE(card->layer()->borderColor()->isEqual(*UIColorTallyvane::lightGray()));
    EXPECT_EQ(card->layer()->borderWidth(), 1);
    EXPECT_EQ(card->layer()->cornerRadius(), 10);
    // White 0 with alpha 0.05 is black at five percent.
    EXPECT_TRUE(card->shadowColor()->isEqual(*UIColor::colorWithWhite(0, 0.05)));
    // The shadow falls straight down by one point, without a sideways shift.
    EXPECT_EQ(card->shadowOffset().height, 1);
    EXPECT_EQ(card->shadowOffset().width, 0);
    EXPECT_EQ(card->shadowBlurRadius(), 10);
    EXPECT_FALSE(card->shouldShadowBeExtended());
    // The enum value is cast so that both sides of the comparison are unsigned.
    EXPECT_EQ(card->roundCorners(), static_cast<unsigned>(UIRectCornerAllCorners));

    auto invite = std::make_shared<UIView>();
    AccountSettingsStyler::styleInviteCard(invite);
    // The invite card is a plain UIView, so its shadow is read from the layer, while the card
    // above has shadow properties of its own. The float comparison leaves room for rounding, as
    // 0.045 has no exact binary form.
    EXPECT_FLOAT_EQ(invite->layer()->shadowOpacity(), 0.045f);
    EXPECT_EQ(invite->layer()->shadowOffset().width, 3);
    EXPECT_EQ(invite->layer()->shadowOffset().height, 5);
    EXPECT_EQ(invite->layer()->shadowRadius(), 5);
    EXPECT_EQ(invite->layer()->cornerRadius(), 5);

    auto subheader = std::make_shared<UILabel>();
    AccountSettingsStyler::styleInviteSubheader(subheader);
    EXPECT_TRUE(hasFont(subheader, UIFontTallyvane::appFontRegularOfSize(13)));
    EXPECT_TRUE(subheader->textColor()->isEqual(*UIColorTallyvane::textBody()));
}

TEST_F(AccountSettingsStylerTest, PlanCellsFollowSelectionPriceAndPlaceWithoutDrifting) {
    // The two rows are opposite in all four flags. The first is a selected header without a price:
    // border 2 and top margin 12 + 10 = 22. The second is an unselected footer with a price:
    // border 1 and bottom margin 10 + 4 = 14.
    const struct {
        bool isFooter, isHeader, hidesPrice, isSelected;
        double border, top, bottom;
    } cases[] = {
        {false, true, true, true, 2, 22, 10},
        {true, false, false, false, 1, 12, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isHeader);
        auto cell = PlanCell::make();
        // Styled three times, as a reused cell is.
        for (int i = 0; i < 3; ++i)
            AccountSettingsStyler::stylePlanCell(cell, c.isFooter, c.isHeader, c.hidesPrice, c.isSelected);
        auto outline = cell->roundedOutlineShadowView();
        EXPECT_EQ(outline->layer()->borderWidth(), c.border);
        EXPECT_TRUE(outline->layer()->borderColor()->isEqual(
            *(c.isSelected ? UIColorTallyvane::brandGreen() : UIColorTallyvane::lightGray())));
        // One of the two constraints is active at a time: the name is centred when the price is
        // hidden and leading when it is shown. With both active, two rules would fix the same
        // horizontal position.
        EXPECT_EQ(cell->policyLabelCenterConstraint()->isActive(), c.hidesPrice);
        EXPECT_EQ(cell->policyLabelLeadingConstraint()->isActive(), !c.hidesPrice);
        EXPECT_EQ(cell->priceLabel()->isHidden(), c.hidesPrice);
        EXPECT_EQ(cell->priceDescriptionLabel()->isHidden(), c.hidesPrice);
        // The description follows the name, centred without a price and left-aligned with one.
        EXPECT_EQ(cell->policyDescriptionLabel()->textAlignment(),
                  c.hidesPrice ? NSTextAlignment::Center : NSTextAlignment::Left);
        // The margins show whether repeated styling adds up. Adding to the current constant would
        // give 12 + 3 * 10 = 42 for the header after three passes instead of 22, and 10 + 3 * 4 =
        // 22 for the footer instead of 14.
        EXPECT_EQ(cell->roundedOutlineTopMarginConstraint()->constant(), c.top);
        EXPECT_EQ(cell->roundedOutlineBottomMarginConstraint()->constant(), c.bottom);
    }
    // A header row's cell reused for a plain row returns to the layout's margin.
    auto cell = PlanCell::make();
    AccountSettingsStyler::stylePlanCell(cell, false, true, true, false);
    // Just isHeader differs from the call before, so the way back from 22 to 12 depends on that
    // flag alone.
    AccountSettingsStyler::stylePlanCell(cell, false, false, true, false);
    EXPECT_EQ(cell->roundedOutlineTopMarginConstraint()->constant(), 12);
}

TEST_F(AccountSettingsStylerTest, PlanButtonsModalTitlesAndHeaders) {
    // Button and accessory take turns: an enabled plan has a filled button that accepts touches
    // and no accessory, while a disabled one has a clear button that ignores touches and shows the
    // accessory.
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        auto title = std::make_shared<UILabel>();
        auto description = std::make_shared<UILabel>();
        auto button = std::make_shared<UIButton>();
        auto accessory = std::make_shared<UIView>();
        AccountSettingsStyler::stylePlanCardContent(title, description, enabled, button, accessory);
        EXPECT_TRUE(hasFont(title, UIFontTallyvane::appFontBoldOfSize(17)));
        EXPECT_TRUE(title->textColor()->isEqual(*UIColorTallyvane::slateGray()));
        // The description has the title's colour at 80 percent alpha, so the two are told apart by
        // strength and not by hue.
        EXPECT_TRUE(
            description->textColor()->isEqual(*UIColorTallyvane::slateGray()->colorWithAlphaComponent(0.8)));
        EXPECT_TRUE(button->backgroundColor()->isEqual(
            *(enabled ? UIColorTallyvane::brandGreen() : UIColor::clearColor())));
        EXPECT_TRUE(button->titleColorForState(UIControlStateNormal)
                        ->isEqual(*(enabled ? UIColor::whiteColor() : UIColorTallyvane::slateGray())));
        EXPECT_EQ(button->isUserInteractionEnabled(), enabled);
        EXPECT_EQ(accessory->isHidden(), enabled);
        // The button's font and rounding are expected for an enabled plan. For a disabled one this
        // test leaves them open.
        if (enabled) {
            EXPECT_TRUE(hasFont(button->titleLabel(), UIFontTallyvane::appFontBoldOfSize(14)));
            EXPECT_EQ(button->layer()->cornerRadius(), 18);
        }
    }

    // This title passes through three stylers in turn, and its font must be replaced by each: bold
    // 17, bold 18, then regular 17. The expectations on it therefore have to stand before the next
    // call.
    auto title = std::make_shared<UILabel>();
    auto cancel = std::make_shared<UIButton>();
    AccountSettingsStyler::styleModalTitleAndCancelButton(title, cancel);
    EXPECT_EQ(cancel->titleForState(UIControlStateNormal), "Cancel");
    EXPECT_TRUE(
        cancel->titleColorForState(UIControlStateNormal)->isEqual(*UIColorTallyvane::textSupporting()));
    EXPECT_TRUE(hasFont(title, UIFontTallyvane::appFontBoldOfSize(17)));

    auto subtitle = std::make_shared<UILabel>();
    AccountSettingsStyler::styleModalHeader(title, subtitle);
    EXPECT_TRUE(hasFont(title, UIFontTallyvane::appFontBoldOfSize(18)));
    AccountSettingsStyler::styleDetailedHeader(title, subtitle);
    EXPECT_TRUE(hasFont(title, UIFontTallyvane::appFontRegularOfSize(17)));
    EXPECT_TRUE(title->textColor()->isEqual(*UIColorTallyvane::textBody()));
    EXPECT_TRUE(hasFont(subtitle, UIFontTallyvane::appFontRegularOfSize(14)));
    EXPECT_TRUE(subtitle->textColor()->isEqual(*UIColorTallyvane::textSupporting()));
}
