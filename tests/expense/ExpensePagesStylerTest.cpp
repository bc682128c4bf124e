/*
 * Checks the looks given to the expense pages' views: the lookups from a type string to an image,
 * the receipt photo, the attendee label, the merge page's buttons, the day pill and the violation
 * card. The view tests make fresh views, run the static style functions on them and read the
 * properties back. Several style the same view twice, since a second style has to replace what the
 * first one left. The image lookups depend on resource files, so the first test writes those
 * before it asks for an icon.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>

#include "app/expense/ExpensePagesStyler.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "tests/lists/CardCellFixture.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/uikit/StylerImageNames.h"

class ExpensePagesStylerTest : public AppHomeFixture {};

namespace {
// A cell of the attendee page's kind, whose label's left margin is an outlet.
struct LabelMarginCell : ListBaseViewCell {
    // The test stores the constraint here before it styles the cell; until then this is null. The
    // object is shared, so a new constant set through this getter shows up in the test's own
    // pointer.
    std::shared_ptr<NSLayoutConstraint> labelLeftMarginConstraint() const { return labelLeftMargin; }
    std::shared_ptr<NSLayoutConstraint> labelLeftMargin;
};
}  // namespace

TEST_F(ExpensePagesStylerTest, ImageTablesCompareExactlyAndReadOnlyExpensesShowTheMissingReceipt) {
    // Each image expected below needs its name in this list, because a lookup whose file was not
    // written comes back as "none".
    StylerImageNames images(
        {"icon-distance", "icon-corporate-card", "icon-card-unknown", "icon-cash", "empty-upload-receipt",
         "thumbnail-missing-receipt", "empty-e-receipt", "report-violation", "policy-warning"},
        [this](const std::string& path, const std::string& data) { writeResource(path, data); });
    using S = ExpensePagesStyler;
    // A missing type and an empty one both give no icon, and the match is case-sensitive:
    // "Distance" finds nothing while "distance" does.
    EXPECT_EQ(images.nameOf(S::icon(std::nullopt)), "none");
    EXPECT_EQ(images.nameOf(S::icon("")), "none");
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
    // Read-only replaces the upload prompt with the missing receipt, and gives one even to
    // "reward", which otherwise has no image. Two rules come before that: an e-receipt keeps its
    // own image when read-only, and a row without a type shows nothing.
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

TEST_F(ExpensePagesStylerTest, ReceiptPhotosClearToAnOutlineWhenEmptyAndKeepTheirImageOtherwise) {
    auto photo = std::make_shared<UIImageView>();
    // The photo starts with an image so that the null check below proves that styling it as empty
    // removes it.
    photo->setImage(UIImage::imageWithBitmap(ImageBitmap(2, 2)));
    ExpensePagesStyler::styleReceiptImageView(photo, true);
    EXPECT_EQ(photo->image(), nullptr);
    EXPECT_EQ(photo->layer()->borderWidth(), 1);
    EXPECT_EQ(photo->layer()->borderColor(), UIColorTallyvane::border());
    auto image = UIImage::imageWithBitmap(ImageBitmap(2, 2));
    photo->setImage(image);
    // The red background is a marker: the style for a filled photo must leave both the image and
    // this colour as they were.
    photo->setBackgroundColor(UIColorTallyvane::brandRed());
    ExpensePagesStyler::styleReceiptImageView(photo, false);
    EXPECT_EQ(photo->image(), image);
    EXPECT_EQ(photo->backgroundColor(), UIColorTallyvane::brandRed());
    // The same view had a border of 1 from the first call, so a filled style that did not reset
    // the border would leave the outline around the photo.
    EXPECT_EQ(photo->layer()->borderWidth(), 0);
    EXPECT_EQ(photo->layer()->cornerRadius(), 6);
    EXPECT_EQ(photo->contentMode(), UIViewContentMode::ScaleAspectFill);
    EXPECT_TRUE(photo->clipsToBounds());
}

// The expense pages' own looks among the list styles are this library's, reached by their names.
TEST_F(ExpensePagesStylerTest, AttendeeLabelBoldsTheWholeNameCountedInUtf16) {
    auto label = std::make_shared<UILabel>();
    // Reads the label's current text on each call, so it also serves after the label is styled
    // again. The cast throws if the character at the index carries no font, so the whole text
    // needs a font attribute, not just the bold part.
    auto boldAt = [&](std::size_t index) {
        return std::any_cast<std::shared_ptr<UIFont>>(
                   label->attributedText()->attributeAtIndex(NSFontAttributeName, index))
            ->isBold();
    };
    ListPagesStyler::styleAddAttendeeLabel(label, "");
    EXPECT_EQ(label->text(), "Add \"\" to Attendees");
    // With an empty name the bold range has length zero, so no character may be bold, the two
    // quotation marks included.
    for (std::size_t i = 0; i < label->attributedText()->length(); ++i) EXPECT_FALSE(boldAt(i)) << i;
    EXPECT_EQ(label->textAlignment(), NSTextAlignment::Left);
    EXPECT_EQ(label->textColor(), UIColorTallyvane::brandGreen());

    // "Zoë 😀": the emoji is two UTF-16 units.
    ListPagesStyler::styleAddAttendeeLabel(label, "Zo\xC3\xAB \xF0\x9F\x98\x80");
    EXPECT_EQ(label->text(), "Add \"Zo\xC3\xAB \xF0\x9F\x98\x80\" to Attendees");
    EXPECT_FALSE(boldAt(4));  // the opening quotation mark
    // The text before the name, Add and a quotation mark, fills units 0 to 4, so the name starts
    // at 5. Z, o, ë and the space take 5 to 8 and the emoji 9 and 10, which puts the closing mark
    // at 11. Counting code points would stop the bold at 9, and counting UTF-8 bytes would run it
    // on to 13.
    for (std::size_t i = 5; i < 11; ++i) EXPECT_TRUE(boldAt(i)) << i;
    EXPECT_FALSE(boldAt(11));  // the closing one
    EXPECT_EQ(std::any_cast<std::shared_ptr<UIColor>>(
                  label->attributedText()->attributeAtIndex(NSForegroundColorAttributeName, 7)),
              UIColorTallyvane::brandGreen());
}

TEST_F(ExpensePagesStylerTest, TheMergePagesButtonsTheDayPillAndTheViolationCard) {
    auto merge = std::make_shared<UIButton>();
    ListPagesStyler::styleMergeExpenseButton(merge, false);
    EXPECT_EQ(merge->titleForState(UIControlStateNormal), "Merge Expense");
    EXPECT_EQ(merge->titleColorForState(UIControlStateNormal), UIColor::whiteColor());
    EXPECT_EQ(merge->backgroundColor(), UIColorTallyvane::buttonDefault());
    EXPECT_EQ(merge->layer()->cornerRadius(), 18);
    EXPECT_TRUE(merge->isUserInteractionEnabled());
    // The second call on the same button changes only the flag, which switches the background from
    // the default colour to the success colour.
    ListPagesStyler::styleMergeExpenseButton(merge, true);
    EXPECT_EQ(merge->backgroundColor(), UIColorTallyvane::buttonSuccess());
    auto ignore = std::make_shared<UIButton>();
    ListPagesStyler::styleIgnoreButton(ignore);
    EXPECT_EQ(ignore->titleForState(UIControlStateNormal), "Ignore");
    EXPECT_EQ(ignore->titleColorForState(UIControlStateNormal), UIColorTallyvane::textHeading());

    auto pill = std::make_shared<UILabel>();
    ListPagesStyler::styleDayPill(pill);
    EXPECT_EQ(pill->font()->pointSize(), 10);
    EXPECT_EQ(pill->backgroundColor(), UIColorTallyvane::background());
    EXPECT_EQ(pill->layer()->cornerRadius(), 8);
    // The rounded corners clip the label's background only while the layer masks to its bounds.
    EXPECT_TRUE(pill->layer()->masksToBounds());

    // The violation card is the shadow card with its separator shown.
    auto violationCell = std::make_shared<LabelMarginCell>();
    CardCell card(violationCell);
    auto label = std::make_shared<UILabel>();
    card.card->addSubview(label);
    // The margin starts at 5, so the 20 read below can only come from the styling.
    auto labelMargin = label->leftAnchor().constraintEqualToAnchor(card.card->leftAnchor(), 5);
    violationCell->labelLeftMargin = labelMargin;
    // Hidden by hand first: the plain shadow style leaves the separator as it finds it, so its
    // return below is the work of the violation style alone.
    card.separator->setHidden(true);
    ListPagesStyler::styleShadowCardCell(violationCell);
    EXPECT_TRUE(card.separator->isHidden());
    ListPagesStyler::styleViolationCardCell(violationCell);
    EXPECT_FALSE(card.separator->isHidden());
    EXPECT_EQ(labelMargin->constant(), 20);
    EXPECT_EQ(card.marginConstants(), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(card.inset->constant(), 0);
    EXPECT_EQ(card.cell->contentView()->backgroundColor(), UIColor::whiteColor());
}
