/*
 * Checks how settings rows look as parts of a shared card. A menu cell from its nib and a toggle
 * cell built in code go through the same table of header and footer combinations, and both must
 * round the outer corners and keep the outer margins that fit their place. They differ in when the
 * shadow is extended, so that is compared separately. A last test covers the info label.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/GenericRowStyler.h"
#include "app/lists/GenericToggleViewCell.h"
#include "app/lists/MenuRowViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIRectCorner.h"

namespace {
// The cell starts with margins of its own; the 3 among them is a value no expectation uses, so a
// margin the styler failed to set would show up.
template <class Cell>
std::shared_ptr<Cell> cardCell() {
    return ListBaseViewCell::makeCardCell<Cell>(60, {3, 10, 0, 10}).cell;
}

// An empty nib throws at at(0), while a first object of another class gives a null pointer.
template <class Cell>
std::shared_ptr<Cell> nibCell(const char* nib) {
    return std::dynamic_pointer_cast<Cell>(UINib::loadNibNamed(nib, nullptr).at(0));
}
}  // namespace

TEST(SettingsCardRowsTest, MenuAndToggleRowsRoundAndShadowTheirCardByPlaceInIt) {
    constexpr unsigned kTop = UIRectCornerTopLeft | UIRectCornerTopRight;
    constexpr unsigned kBottom = UIRectCornerBottomLeft | UIRectCornerBottomRight;
    // A row that is both header and footer is the whole card, and one that is neither is a middle
    // row with no rounded corner. The toggle extends its shadow on any footer, the menu row on a
    // footer that is not also the header.
    struct Case {
        bool header, footer;
        unsigned corners;
        bool menuExtended, toggleExtended;
    };
    const Case cases[] = {
        {true, true, UIRectCornerAllCorners, false, true},
        {true, false, kTop, false, false},
        {false, true, kBottom, true, true},
        {false, false, 0, false, false},
    };
    auto menu = nibCell<MenuRowViewCell>("MenuRowViewCell");
    auto title = menu->titleLabel();
    auto secondary = menu->secondaryTextLabel();
    auto icon = menu->iconImageView();
    icon->setImage(UIImage::imageWithBitmap(ImageBitmap(2, 2)));
    auto toggle = cardCell<GenericToggleViewCell>();

    // Both cells are reused from case to case, so styling must also reset: the margins of 15 from
    // the first case have to be back at 0 in the last.
    for (const auto& c : cases) {
        ListPagesStyler::styleMenuRowCell(menu, c.header, c.footer);
        ListPagesStyler::styleToggleRowCell(toggle, c.header, c.footer);
        // The casts to the common base let one loop check both cell types.
        for (const std::shared_ptr<ListBaseViewCell>& cell :
             {std::static_pointer_cast<ListBaseViewCell>(menu),
              std::static_pointer_cast<ListBaseViewCell>(toggle)}) {
            auto card = cell->mainView();
            EXPECT_EQ(card->roundCorners(), c.corners) << c.header << c.footer;
            EXPECT_EQ(card->cornerRadius(), 6);
            EXPECT_EQ(card->shadowBlurRadius(), 5);
            EXPECT_EQ(card->backgroundColor(), UIColor::whiteColor());
            // The outer margin exists at the card's ends alone: a header that is no footer has 15
            // above and 0 below, so rows of one card meet without a gap.
            EXPECT_EQ(cell->topMarginConstraint()->constant(), c.header ? 15 : 0);
            EXPECT_EQ(cell->bottomMarginConstraint()->constant(), c.footer ? 15 : 0);
            EXPECT_EQ(cell->leftMarginConstraint()->constant(), 10);
            EXPECT_EQ(cell->rightMarginConstraint()->constant(), 10);
        }
        EXPECT_EQ(menu->mainView()->shouldShadowBeExtended(), c.menuExtended) << c.header << c.footer;
        EXPECT_EQ(toggle->mainView()->shouldShadowBeExtended(), c.toggleExtended) << c.header << c.footer;
    }
    // Text and icon colours do not depend on the place in the card, so they are checked once,
    // after the last pass.
    EXPECT_EQ(title->textColor(), UIColorTallyvane::textBody());
    EXPECT_EQ(title->font()->pointSize(), 17);
    EXPECT_EQ(secondary->textColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(icon->tintColor(), UIColorTallyvane::icon());
}

TEST(SettingsCardRowsTest, InfoLabelShowsThreeHeadingLines) {
    auto cell = nibCell<GenericLabelViewCell>("GenericLabelViewCell");
    auto content = cell->contentLabel();
    // The styler is what sets the line limit and the colour; the test gives the label no text.
    GenericRowStyler::styleInfoLabel(cell);
    EXPECT_EQ(content->numberOfLines(), 3);
    EXPECT_EQ(content->textColor(), UIColorTallyvane::textHeading());
}
