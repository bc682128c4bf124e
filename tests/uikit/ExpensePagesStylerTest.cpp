/*
 * Checks the styling helpers for expense pages: tables that pick an image by a type string, and
 * functions that set the look of cells, labels, buttons and photos. Several tests style the same
 * object more than once, as a reused row would be, to show which properties a style resets and
 * which it leaves from the one before. The order of calls inside such a test is therefore part of
 * what it checks. StylerImageNames turns a returned image back into its name, so the tables can be
 * compared as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/uikit/ExpensePagesStyler.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/UIButtonTallyvane.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UILabelTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UIView.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/uikit/StylerImageNames.h"

namespace {
// Builds a row with a card and margins, ready for styling. The 3 occurs in none of the margins
// expected below.
std::shared_ptr<ListBaseViewCell> cardCell() {
    auto cell = std::make_shared<ListBaseViewCell>();
    cell->setFrame(CGRect(0, 0, 390, 60));
    cell->buildCard(3, 10, 10, 0);
    return cell;
}

struct Margins {
    double top, left, right, bottom;
    // Comparing the members for exact equality is enough here, since the margins are assigned as
    // whole numbers.
    bool operator==(const Margins&) const = default;
};

// Reads all four constraints without a null check, so the cell must have been through buildCard.
// The bare cell further down is not passed here.
Margins margins(const ListBaseViewCell& cell) {
    return {cell.topMarginConstraint()->constant(), cell.leftMarginConstraint()->constant(),
            cell.rightMarginConstraint()->constant(), cell.bottomMarginConstraint()->constant()};
}

void expectCardShadow(const UIShadowView& card) {
    // Compared by value, because colorWithWhite is called anew for the expected colour.
    EXPECT_TRUE(card.shadowColor()->isEqual(*UIColor::colorWithWhite(0, 0.1)));
    EXPECT_EQ(card.shadowOffset(), (CGSize{0, 1}));
    EXPECT_EQ(card.shadowBlurRadius(), 6);
}
}  // namespace

class ExpensePagesStylerTest : public AppHomeFixture {};

TEST_F(ExpensePagesStylerTest, ImageTablesCompareExactlyAndReadOnlyExpensesShowTheMissingReceipt) {
    // The listed images are written into the test bundle through the callback, before the first
    // lookup. A name that is not listed can't be found and shows as "none".
    StylerImageNames images(
        {"icon-distance", "icon-corporate-card", "icon-card-unknown", "icon-cash", "empty-upload-receipt",
         "thumbnail-missing-receipt", "empty-e-receipt", "report-violation", "policy-warning"},
        [this](const std::string& path, const std::string& data) { writeResource(path, data); });
    using S = ExpensePagesStyler;
    EXPECT_EQ(images.nameOf(S::icon(std::nullopt)), "none");
    EXPECT_EQ(images.nameOf(S::icon("")), "none");
    // Case counts: "Distance" finds nothing, while "distance" has an icon.
    EXPECT_EQ(images.nameOf(S::icon("Distance")), "none");
    EXPECT_EQ(images.nameOf(S::icon("distance")), "icon-distance");
    EXPECT_EQ(images.nameOf(S::icon("managed-e-receipt")), "icon-corporate-card");
    EXPECT_EQ(images.nameOf(S::icon("pending")), "icon-card-unknown");
    EXPECT_EQ(images.nameOf(S::icon("reservation-car")), "none");  // its image is not in the bundle

    struct Case {
        std::optional<std::string> type;
        bool isReadonly;
        const char* image;
    };
    // Read-only replaces the picture for cash, distance and reward, even though reward has none
    // when it can be edited. An e-receipt keeps its own picture, and a missing type gives none
    // even when read-only.
    const Case cases[] = {
        {"cash", false, "empty-upload-receipt"},
        {"cash", true, "thumbnail-missing-receipt"},
        {"distance", true, "thumbnail-missing-receipt"},
        {"e-receipt", true, "empty-e-receipt"},
        {"tallyvane-card-pending", false, "empty-e-receipt"},
        {"reward", false, "none"},
        {"reward", true, "thumbnail-missing-receipt"},
        {std::nullopt, true, "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(images.nameOf(S::emptyReceiptImage(c.type, c.isReadonly)), c.image)
            << c.type.value_or("(none)") << " " << c.isReadonly;

    EXPECT_EQ(images.nameOf(S::violationIcon("violation")), "report-violation");
    EXPECT_EQ(images.nameOf(S::violationIcon("warning")), "policy-warning");
    EXPECT_EQ(images.nameOf(S::violationIcon("Warning")), "none");
    EXPECT_EQ(images.nameOf(S::violationIcon(std::nullopt)), "none");
}

TEST_F(ExpensePagesStylerTest, CardStylesOnAReusedRowResetWhatTheyOwnAndKeepTheRest) {
    auto cell = cardCell();
    auto card = cell->mainView();
    ExpensePagesStyler::styleHeaderCard(cell);
    EXPECT_EQ(margins(*cell), (Margins{15, 10, 10, 0}));
    EXPECT_EQ(card->roundCorners(), unsigned(UIRectCornerTopLeft | UIRectCornerTopRight));
    EXPECT_EQ(card->cornerRadius(), 6);
    // These checks compare pointers, so they hold only while the palette returns the same colour
    // object at each call.
    EXPECT_EQ(cell->contentView()->backgroundColor(), UIColorTallyvane::background());
    expectCardShadow(*card);

    ExpensePagesStyler::styleMiddleCard(cell);
    EXPECT_EQ(margins(*cell), (Margins{0, 10, 10, 0}));
    EXPECT_EQ(card->roundCorners(), 0u);
    // The radius is still 6, but with no corner chosen it rounds nothing.
    EXPECT_EQ(card->cornerRadius(), 6);

    ExpensePagesStyler::styleLastCard(cell);
    EXPECT_EQ(margins(*cell), (Margins{0, 10, 10, 15}));
    EXPECT_EQ(card->roundCorners(), unsigned(UIRectCornerBottomLeft | UIRectCornerBottomRight));
    ExpensePagesStyler::styleLastCard(cell, false);
    // Passing false does not clear the bottom margin: the 15 from the call before is still there.
    EXPECT_EQ(cell->bottomMarginConstraint()->constant(), 15);

    // Gives the card a known fill, so that the checks below can show the flat style leaves it
    // white.
    card->setBackgroundColor(UIColor::whiteColor());
    ExpensePagesStyler::styleFlatCard(cell);
    EXPECT_EQ(card->roundCorners(), 0u);
    EXPECT_EQ(card->shadowBlurRadius(), 0);
    EXPECT_EQ(card->shadowColor(), UIColor::whiteColor());
    EXPECT_EQ(card->backgroundColor(), UIColor::whiteColor());
    // The flat style does not touch the margins, so these are the ones styleLastCard left.
    EXPECT_EQ(margins(*cell), (Margins{0, 10, 10, 15}));

    ExpensePagesStyler::styleNextStepsCard(cell);
    EXPECT_EQ(card->backgroundColor(), UIColorTallyvane::background());
    // Unlike the flat style, this one sets margins: the top goes from 0 to 15, and the bottom
    // loses the 15 left by the last card.
    EXPECT_EQ(margins(*cell), (Margins{15, 10, 10, 0}));
    EXPECT_EQ(card->shadowBlurRadius(), 0);

    // A row laid out without its card or margins takes what it can.
    auto bare = std::make_shared<ListBaseViewCell>();
    // Without buildCard there is no card to style. Both calls must get past that and still colour
    // the content view.
    ExpensePagesStyler::styleHeaderCard(bare);
    ExpensePagesStyler::styleNextStepsCard(bare);
    EXPECT_EQ(bare->contentView()->backgroundColor(), UIColorTallyvane::background());
}

TEST_F(ExpensePagesStylerTest, SeparatorsTurnRedOnlyWhileHighlightedAndRowSeparatorsTakeTheLookWhenTheyWake) {
    auto view = std::make_shared<UIView>();
    ExpensePagesStyler::styleSeparator(view, true);
    EXPECT_EQ(view->backgroundColor(), UIColorTallyvane::brandRed());
    // The highlight is off by default, so a second call on the same view must undo the red.
    ExpensePagesStyler::styleSeparator(view);
    EXPECT_EQ(view->backgroundColor(), UIColorTallyvane::border());

    auto cell = std::make_shared<ListBaseViewCell>();
    auto separator = std::make_shared<UIView>();
    cell->contentView()->addSubview(separator);
    cell->setSeparatorLineView(separator);
    // The separator has to be set before this call, because the cell styles it while waking.
    cell->awakeFromNib();
    EXPECT_EQ(separator->backgroundColor(), UIColorTallyvane::border());
}

TEST_F(ExpensePagesStylerTest, StyledTextKeepsTheLabelsSizeAndKnowsOnlyTheTwoLowerCaseTypes) {
    auto label = std::make_shared<UILabel>();
    // Sets the size that every styled piece must take over: 13.
    label->setFont(UIFontTallyvane::appFontRegularOfSize(13));
    Value::Array fragments;
    // The type is an optional Value, so a fragment can lack the key altogether or carry something
    // other than a string, such as the number 2.0 below.
    auto fragment = [&](Value text, std::optional<Value> type) {
        Value::Dictionary entry;
        entry.set("text", std::move(text));
        if (type) entry.set("type", std::move(*type));
        fragments.push_back(Value(entry));
    };
    fragment("a", std::nullopt);
    fragment("b", Value("strong"));
    fragment("c", Value("emphasized"));
    // An unknown spelling or a number as the type does not drop the fragment: its text stays, in
    // the regular font.
    fragment("d", Value("Strong"));
    fragment("e", Value(2.0));
    fragment(Value(5.0), Value("strong"));  // no text: adds nothing
    // One character outside the basic plane: four bytes in UTF-8, but two UTF-16 units. The
    // attributed text counts in those units, so it takes the indexes 5 and 6, and both must be
    // bold.
    fragment("\xF0\x9F\x98\x80", Value("strong"));
    ExpensePagesStyler::setStyledText(label, fragments);

    ASSERT_TRUE(label->attributedText());
    const auto& text = *label->attributedText();
    EXPECT_EQ(text.string(), "abcde\xF0\x9F\x98\x80");
    auto fontAt = [&](std::size_t index) {
        // any_cast throws if there is no font at the index, so a gap between the styled ranges
        // fails the test.
        return std::any_cast<std::shared_ptr<UIFont>>(text.attributeAtIndex(NSFontAttributeName, index));
    };
    for (std::size_t i = 0; i < text.length(); ++i) EXPECT_EQ(fontAt(i)->pointSize(), 13) << i;
    EXPECT_FALSE(fontAt(0)->isBold());
    EXPECT_TRUE(fontAt(1)->isBold());
    EXPECT_TRUE(fontAt(2)->isItalic());
    EXPECT_FALSE(fontAt(3)->isBold());
    EXPECT_FALSE(fontAt(4)->isBold());
    EXPECT_TRUE(fontAt(5)->isBold());
    EXPECT_TRUE(fontAt(6)->isBold());
    // No colour is written into the text, which leaves the colour to the label.
    EXPECT_FALSE(text.attributeAtIndex(NSForegroundColorAttributeName, 0).has_value());

    // An empty list clears the earlier text instead of leaving it in place.
    ExpensePagesStyler::setStyledText(label, {});
    EXPECT_EQ(label->text(), "");
}

TEST_F(ExpensePagesStylerTest, ImageTitleSpacingAndReceiptPhotosAndLabelLooks) {
    auto button = std::make_shared<UIButton>();
    UIButtonTallyvane::setImageTitleSpacing(button, 8);
    EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{0, 0, 0, 8}));
    // The title moves right by 8 while the opposite right inset keeps its width. The content inset
    // of 8 on the right makes room for the shift.
    EXPECT_EQ(button->titleEdgeInsets(), (UIEdgeInsets{0, 8, 0, -8}));

    auto photo = std::make_shared<UIImageView>();
    // An image is set first, so that the null check below proves the placeholder style removes it.
    photo->setImage(UIImage::imageWithBitmap(ImageBitmap(2, 2)));
    ExpensePagesStyler::styleReceiptImageView(photo, true);
    EXPECT_EQ(photo->image(), nullptr);
    EXPECT_EQ(photo->layer()->borderWidth(), 1);
    EXPECT_EQ(photo->layer()->borderColor(), UIColorTallyvane::border());
    auto image = UIImage::imageWithBitmap(ImageBitmap(2, 2));
    photo->setImage(image);
    // An image and a fill of its own show what the photo style must leave alone. The border of the
    // placeholder has to go back to 0.
    photo->setBackgroundColor(UIColorTallyvane::brandRed());
    ExpensePagesStyler::styleReceiptImageView(photo, false);
    EXPECT_EQ(photo->image(), image);
    EXPECT_EQ(photo->backgroundColor(), UIColorTallyvane::brandRed());
    EXPECT_EQ(photo->layer()->borderWidth(), 0);
    EXPECT_EQ(photo->layer()->cornerRadius(), 6);
    EXPECT_EQ(photo->contentMode(), UIViewContentMode::ScaleAspectFill);
    // Aspect fill may draw past the edges of the view, so clipping is needed to keep the photo
    // inside its rounded corners.
    EXPECT_TRUE(photo->clipsToBounds());

    auto label = std::make_shared<UILabel>();
    UILabelTallyvane::styleBodyMessageDark(label);
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(label->textColor(), UIColorTallyvane::textHeading());
    EXPECT_EQ(label->font()->pointSize(), 16);
    // Styled over the dark look, so the text colour has to be replaced.
    UILabelTallyvane::styleBodyMessage(label);
    EXPECT_EQ(label->textColor(), UIColorTallyvane::textBody());
    ExpensePagesStyler::styleBoldCaption(label);
    EXPECT_TRUE(label->font()->isBold());
    EXPECT_EQ(label->font()->pointSize(), 10);
}
