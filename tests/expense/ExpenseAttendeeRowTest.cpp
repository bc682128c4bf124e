/*
 * Checks the attendee row of the expense list: how names become chips, when those that do not fit
 * fold into one count chip, when the chips are rebuilt and when the arrow shows. A test fills the
 * same cell several times with rows made in script, then reads back the chip titles, the calls of
 * the overflow function and the table's log. Chip widths come from the test and not from fonts, so
 * row breaks can be worked out by hand. The cell compares a new row with the one before, so the
 * order of fills matters.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/expense/rows/ExpenseControllerAttendeeTrackingViewCell.h"
#include "platform/components/tagchips/TagChipView.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "tests/expense/ExpenseRowFixture.h"

class ExpenseAttendeeRowTest : public ExpenseRowFixture {
protected:
    void SetUp() override {
        ExpenseRowFixture::SetUp();
        // The placeholder is 9 wide and the downloaded picture 31, so a test can tell them apart
        // by width.
        writeResource("avatar_default.png", *ImageCodec::encodePNG(ImageBitmap(9, 9)));
        writeDocument("face.png", *ImageCodec::encodePNG(ImageBitmap(31, 31)));
        // A different host changes the avatar URLs but not the names, and extra can replace a key
        // of data as well as add one.
        eval(
            "var people = function (names, host) { return names.map(function (n) {"
            "  return {name: n, avatarURL: 'https://' + (host || 'a') + '.example.com/' + n}; }); };"
            "var attendees = function (names, extra, readonly) { var data = {title: 'Attendees', "
            "  attendees: people(names), costPerAttendee: '$12.50', hasPillOverflowCallback: "
            "record('overflow')};"
            "  for (var k in (extra || {})) data[k] = extra[k];"
            "  return row('expense.attendee', data, readonly); };");
        cell = makeCell<ExpenseControllerAttendeeTrackingViewCell>("expense.attendee");
        chips = cell->tagContainerView();
        chips->setFrame(CGRect(0, 0, 300, 0));
        chips->setMarginX(5);
        // The map is read at measuring time, so a test can set widths after SetUp. A title that is
        // not listed is 95 wide, or 40 if it starts with a plus sign.
        chips->setWidthMeasure([this](const UIButton& chip) {
            std::string title = chip.titleForState(UIControlStateNormal);
            auto found = widths.find(title);
            if (found != widths.end()) return found->second;
            return title.starts_with("+") ? 40.0 : 95.0;
        });
    }

    std::string titles() const {
        std::string out;
        for (const auto& chip : chips->chips())
            out += (out.empty() ? "" : " ") + chip->titleForState(UIControlStateNormal);
        return out;
    }

    std::shared_ptr<ExpenseControllerAttendeeTrackingViewCell> cell;
    std::shared_ptr<TagChipView> chips;
    std::map<std::string, double> widths;
};

TEST_F(ExpenseAttendeeRowTest, AttendeesThatDoNotFitInTwoRowsFoldIntoOneCountChip) {
    widths = {{"Al", 40}, {"Bo", 40}, {"Cy", 40}};
    fill(cell, "attendees(['Al', 'Bo', 'Cy'])");
    EXPECT_EQ(titles(), "Al Bo Cy");
    // A rebuild reports to the overflow function even when nothing is folded, with false.
    EXPECT_EQ(calls(), "overflow[false]");
    EXPECT_EQ(cell->titleLabel()->text(), "Attendees");
    EXPECT_EQ(cell->costPerAttendeeLabel()->text(), "$12.50");

    // Three 95-point chips fill a row; the seventh would open a third row, and its "+1" does
    // not fit either, so the sixth goes too.
    eval("calls = []");
    fill(cell, "attendees(['a', 'b', 'c', 'd', 'e', 'f', 'g'])");
    // Without f the second row holds d and e, 200 of 300, so the 40-point count chip fits. Its 2
    // stands for f and g.
    EXPECT_EQ(titles(), "a b c d e +2");
    EXPECT_EQ(calls(), "overflow[true]");
    EXPECT_EQ(table->log, (std::vector<std::string>{"begin", "end", "begin", "end"}));
}

TEST_F(ExpenseAttendeeRowTest, AChipThatExactlyFillsTheRestOfTheSecondRowStaysInIt) {
    // Row one: three 95s (300 with the spacing after each). Row two: 145 + 5, then the rest.
    widths = {{"d", 145}, {"e", 145}, {"f", 146}};
    fill(cell, "attendees(['a', 'b', 'c', 'd', 'e'])");
    EXPECT_EQ(titles(), "a b c d e");
    // One point more would open a third row.
    fill(cell, "attendees(['a', 'b', 'c', 'd', 'f'])");
    // For f the sum is 150 + 146 + 5 = 301, over 300, so it is folded, and its count chip of 40 +
    // 5 fits beside d.
    EXPECT_EQ(titles(), "a b c d +1");
    EXPECT_EQ(calls(), "overflow[false] overflow[true]");
}

TEST_F(ExpenseAttendeeRowTest, TheArrowHidesOnAReadOnlyRowUnlessAttendeesAreFolded) {
    fill(cell, "attendees([], {}, true)");
    EXPECT_TRUE(cell->arrowImageView()->isHidden());
    EXPECT_EQ(calls(), "");  // an empty list after an empty one: nothing rebuilt
    EXPECT_TRUE(table->log.empty());
    fill(cell, "attendees(['a', 'b'], {}, true)");
    EXPECT_TRUE(cell->arrowImageView()->isHidden());
    fill(cell, "attendees(['a', 'b', 'c', 'd', 'e', 'f', 'g'], {}, true)");
    // Folding outweighs read-only: the same kind of row hid the arrow with two names and shows it
    // with seven.
    EXPECT_FALSE(cell->arrowImageView()->isHidden());
    fill(cell, "attendees(['a'], {}, false)");
    EXPECT_FALSE(cell->arrowImageView()->isHidden());
}

TEST_F(ExpenseAttendeeRowTest, OnlyAChangeOfNamesRebuildsTheChips) {
    fill(cell, "attendees(['Al', 'Bo'])");
    // Kept to compare pointers later: equality there means that the very same chip objects are
    // still in place.
    auto first = chips->chips();
    ASSERT_EQ(first.size(), 2u);
    // Avatars start as the placeholder in a circle.
    auto image = first[0]->imageView();
    EXPECT_EQ(first[0]->imageForState(UIControlStateNormal)->size().width, 9);
    EXPECT_EQ(image->layer()->cornerRadius(), image->frame().height() / 2);
    EXPECT_GT(image->layer()->cornerRadius(), 0);
    reportDownload("https://a.example.com/Al", true, "face.png");
    EXPECT_EQ(first[0]->imageForState(UIControlStateNormal)->size().width, 31);

    eval("calls = []");
    table->log.clear();
    // The names stay the same while the avatar host changes and the cost is removed. Chips,
    // overflow function and table are left alone, but the cost label is still brought up to date.
    fill(cell,
         "(function () { var r = attendees(['Al', 'Bo']); r.data.attendees = people(['Al', 'Bo'], 'b');"
         "  delete r.data.costPerAttendee; return r; })()");
    EXPECT_EQ(chips->chips(), first);
    EXPECT_EQ(calls(), "");
    EXPECT_TRUE(table->log.empty());
    EXPECT_EQ(cell->costPerAttendeeLabel()->text(), "");

    // The order of names counts as well: swapping the two rebuilds the chips.
    fill(cell, "attendees(['Bo', 'Al'])");
    EXPECT_EQ(titles(), "Bo Al");
    EXPECT_EQ(table->log, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(calls(), "overflow[false]");
}
