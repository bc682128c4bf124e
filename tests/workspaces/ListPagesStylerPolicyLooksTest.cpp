/*
 * Applies two ListPagesStyler styles in turn to one card cell and checks the resulting margins,
 * rounded corners and clipping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/uikit/ListPagesStyler.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRectCorner.h"
#include "tests/lists/CardCellFixture.h"

TEST(ListPagesStylerPolicyLooksTest, APolicyCardIsACardRowFifteenBelowTheRowAbove) {
    CardCell card;
    // Both styles hit the same cell, so the expectations describe their combined result.
    ListPagesStyler::styleCardBottomRowCell(card.cell);
    ListPagesStyler::stylePolicyCardRowCell(card.cell);
    EXPECT_EQ(card.marginConstants(), (std::vector<double>{15, 10, 10, 0}));
    EXPECT_EQ(card.card->roundCorners(), unsigned(UIRectCornerAllCorners));
    EXPECT_FALSE(card.cell->clipsToBounds());
}
