/*
 * Applies the shared row styles to cells, separators, labels and buttons and reads back what they
 * set. Several tests put one style after another on the same object, as happens when a table
 * reuses a row, so each check covers both what the new style sets and what it leaves from the one
 * before. The order of the calls therefore matters: the expected values depend on the earlier
 * steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/lists/GenericRowStyler.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UIView.h"
#include "tests/support/AppHomeFixture.h"

namespace {
// A cell that has its card and margins, unlike the bare one built further down. Just the cell is
// kept from what the factory returns.
std::shared_ptr<ListBaseViewCell> cardCell() {
    return ListBaseViewCell::makeCardCell<ListBaseViewCell>(60, {3, 10, 0, 10}).cell;
}

// The order is top, left, right, bottom, and the brace lists in the tests follow it; swapping two
// fields would silently change their meaning.
struct Margins {
    double top, left, right, bottom;
    bool operator==(const Margins&) const = default;
};

// Reads through all four constraints, so it must not be given a cell that lacks them.
Margins margins(const ListBaseViewCell& cell) {
    return {cell.topMarginConstraint()->constant(), cell.leftMarginConstraint()->constant(),
            cell.rightMarginConstraint()->constant(), cell.bottomMarginConstraint()->constant()};
}

void expectCardShadow(const UIShadowView& card) {
    // Compared by value, because the expected colour is a new object. The named colours elsewhere
    // are compared as pointers, which needs their accessors to return the same object each time.
    EXPECT_TRUE(card.shadowColor()->isEqual(*UIColor::colorWithWhite(0, 0.1)));
    EXPECT_EQ(card.shadowOffset(), (CGSize{0, 1}));
    EXPECT_EQ(card.shadowBlurRadius(), 6);
}
}  // namespace

class GenericRowStylerTest : public AppHomeFixture {};

TEST_F(GenericRowStylerTest, CardStylesOnAReusedRowResetWhatTheyOwnAndKeepTheRest) {
    auto cell = cardCell();
    auto card = cell->mainView();
    GenericRowStyler::styleHeaderCard(cell);
    EXPECT_EQ(margins(*cell), (Margins{15, 10, 10, 0}));
    EXPECT_EQ(card->roundCorners(), unsigned(UIRectCornerTopLeft | UIRectCornerTopRight));
    EXPECT_EQ(card->cornerRadius(), 6);
    EXPECT_EQ(cell->contentView()->backgroundColor(), UIColorTallyvane::background());
    expectCardShadow(*card);

    // The top margin of 15 from the header style has to go back to 0. The radius stays at 6
    // although no corner is rounded any more.
    GenericRowStyler::styleMiddleCard(cell);
    EXPECT_EQ(margins(*cell), (Margins{0, 10, 10, 0}));
    EXPECT_EQ(card->roundCorners(), 0u);
    EXPECT_EQ(card->cornerRadius(), 6);

    GenericRowStyler::styleLastCard(cell);
    EXPECT_EQ(margins(*cell), (Margins{0, 10, 10, 15}));
    EXPECT_EQ(card->roundCorners(), unsigned(UIRectCornerBottomLeft | UIRectCornerBottomRight));
    GenericRowStyler::styleLastCard(cell, false);
    EXPECT_EQ(cell->bottomMarginConstraint()->constant(), 15);

    // Set by hand to show that the flat style keeps the card's background. The margins checked
    // after it are likewise those left by the last-card style.
    card->setBackgroundColor(UIColor::whiteColor());
    GenericRowStyler::styleFlatCard(cell);
    EXPECT_EQ(card->roundCorners(), 0u);
    EXPECT_EQ(card->shadowBlurRadius(), 0);
    EXPECT_EQ(card->shadowColor(), UIColor::whiteColor());
    EXPECT_EQ(card->backgroundColor(), UIColor::whiteColor());
    EXPECT_EQ(margins(*cell), (Margins{0, 10, 10, 15}));

    // This style does set background and margins: the top goes from 0 to 15 and the bottom from 15
    // to 0. The blur of 0 from the flat style remains.
    GenericRowStyler::styleNextStepsCard(cell);
    EXPECT_EQ(card->backgroundColor(), UIColorTallyvane::background());
    EXPECT_EQ(margins(*cell), (Margins{15, 10, 10, 0}));
    EXPECT_EQ(card->shadowBlurRadius(), 0);

    // A row laid out without its card or margins takes what it can.
    auto bare = std::make_shared<ListBaseViewCell>();
    GenericRowStyler::styleHeaderCard(bare);
    GenericRowStyler::styleNextStepsCard(bare);
    EXPECT_EQ(bare->contentView()->backgroundColor(), UIColorTallyvane::background());
}

TEST_F(GenericRowStylerTest, SeparatorsTurnRedOnlyWhileHighlightedAndRowSeparatorsTakeTheLookWhenTheyWake) {
    auto view = std::make_shared<UIView>();
    GenericRowStyler::styleSeparator(view, true);
    EXPECT_EQ(view->backgroundColor(), UIColorTallyvane::brandRed());
    // Called without the flag on a view that is already red, so the border colour has to be
    // written and not just assumed.
    GenericRowStyler::styleSeparator(view);
    EXPECT_EQ(view->backgroundColor(), UIColorTallyvane::border());

    auto cell = std::make_shared<ListBaseViewCell>();
    auto separator = std::make_shared<UIView>();
    cell->contentView()->addSubview(separator);
    cell->setSeparatorLineView(separator);
    // The separator has to be handed over before this call, since waking is the moment its colour
    // is set.
    cell->awakeFromNib();
    EXPECT_EQ(separator->backgroundColor(), UIColorTallyvane::border());
}

TEST_F(GenericRowStylerTest, StyledTextKeepsTheLabelsSizeAndKnowsOnlyTheTwoLowerCaseTypes) {
    auto label = std::make_shared<UILabel>();
    label->setFont(UIFontTallyvane::appFontRegularOfSize(13));
    Value::Array fragments;
    // Without a type the key is left out altogether, which is a different case from a type that is
    // present but not text.
    auto fragment = [&](Value text, std::optional<Value> type) {
        Value::Dictionary entry;
        entry.set("text", std::move(text));
        if (type) entry.set("type", std::move(*type));
        fragments.push_back(Value(entry));
    };
    fragment("a", std::nullopt);
    fragment("b", Value("strong"));
    fragment("c", Value("emphasized"));
    fragment("d", Value("Strong"));
    fragment("e", Value(2.0));
    fragment(Value(5.0), Value("strong"));  // no text: adds nothing
    // One character of four UTF-8 bytes but two UTF-16 units. Attributes are indexed by unit, so
    // it fills places 5 and 6 after "abcde", and both must be bold.
    fragment("\xF0\x9F\x98\x80", Value("strong"));
    GenericRowStyler::setStyledText(label, fragments);

    ASSERT_TRUE(label->attributedText());
    const auto& text = *label->attributedText();
    EXPECT_EQ(text.string(), "abcde\xF0\x9F\x98\x80");
    auto fontAt = [&](std::size_t index) {
        return std::any_cast<std::shared_ptr<UIFont>>(text.attributeAtIndex(NSFontAttributeName, index));
    };
    // The 13 comes from the font set on the label beforehand; bold and italic pieces must take
    // over that size.
    for (std::size_t i = 0; i < text.length(); ++i) EXPECT_EQ(fontAt(i)->pointSize(), 13) << i;
    EXPECT_FALSE(fontAt(0)->isBold());
    EXPECT_TRUE(fontAt(1)->isBold());
    EXPECT_TRUE(fontAt(2)->isItalic());
    EXPECT_FALSE(fontAt(3)->isBold());
    EXPECT_FALSE(fontAt(4)->isBold());
    EXPECT_TRUE(fontAt(5)->isBold());
    EXPECT_TRUE(fontAt(6)->isBold());
    // No colour is attached to the text, which leaves the label's own text colour in charge.
    EXPECT_FALSE(text.attributeAtIndex(NSForegroundColorAttributeName, 0).has_value());

    // An empty list must clear the label, or a reused row would go on showing its former text.
    GenericRowStyler::setStyledText(label, {});
    EXPECT_EQ(label->text(), "");
}

TEST_F(GenericRowStylerTest, CaptionsAndTheButtonsOfTaskRows) {
    auto label = std::make_shared<UILabel>();
    GenericRowStyler::styleBoldCaption(label);
    EXPECT_TRUE(label->font()->isBold());
    EXPECT_EQ(label->font()->pointSize(), 10);
    EXPECT_EQ(label->textColor(), UIColorTallyvane::textHeading());

    auto button = std::make_shared<UIButton>();
    GenericRowStyler::stylePrimaryButton(button);
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColor::whiteColor());
    EXPECT_EQ(button->backgroundColor(), UIColorTallyvane::buttonSuccess());
    // Same button as before, so both colours of the primary look have to be replaced.
    GenericRowStyler::styleSecondaryButton(button);
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColorTallyvane::textHeading());
    EXPECT_EQ(button->backgroundColor(), UIColorTallyvane::buttonDefault());
    EXPECT_TRUE(button->titleLabel()->font()->isBold());
    EXPECT_EQ(button->titleLabel()->font()->pointSize(), 14);
}
