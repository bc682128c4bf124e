/*
 * Checks how a history row turns script fragments into a message, tappable link ranges and a
 * comment area with a logo. Fragments go in through configure, the cell is laid out, and the tests
 * then read its labels and links or tap single characters. A tap on a link calls the script
 * function onLink, which adds to a record that calls() returns joined with "|". The last test
 * leaves the cell out and tries the character hit test on a label of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/report/ReportControllerHistoryDetailCell.h"
#include "app/report/UITapGestureRecognizerTallyvane.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "tests/report/HistoryCellFixture.h"
#include "tests/support/TextLooks.h"

using LinkModel = ReportControllerHistoryDetailCell::LinkModel;

namespace {
// The metric model lays the 12-point message out 6 points per character, 15 per line.
constexpr double kAdvance = 6;

// Asks for the colour through a pointer, so a missing attribute or one of another type gives null
// and the answer false, where a cast by value would throw. The attribute has to be stored as a
// shared_ptr to UIColor to be found.
bool isGreen(const UILabel& label, std::size_t index) {
    std::any colour = label.attributedText()->attributeAtIndex(NSForegroundColorAttributeName, index);
    auto* value = std::any_cast<std::shared_ptr<UIColor>>(&colour);
    return value && (*value)->isEqual(*UIColorTallyvane::brandGreen());
}
}  // namespace

class HistoryDetailCellTest : public HistoryCellFixture {
protected:
    void SetUp() override {
        HistoryCellFixture::SetUp();
        cell = showCell<ReportControllerHistoryDetailCell>("ReportControllerHistoryDetailCell");
        ASSERT_NE(cell, nullptr);
    }

    // Layout follows each configuration because taps are aimed by position and need the label's
    // new frame. The two script functions are looked up by name and have to exist in the fixture's
    // script.
    void configure(const Value::Array& message) {
        cell->configure(message, {}, function("onLink"), function("onAttachment"));
        cell->layoutIfNeeded();
    }

    // Aims at the middle of a character on the first line: index 6 gives x = 6 * 6 + 3 = 39, and y
    // = 5 lies within the 15-point line. It holds only for one-line messages in the 12-point font.
    void tapCharacter(std::size_t index) {
        tapAt(cell->messageLabel(), CGPoint{kAdvance * double(index) + 3, 5});
    }

    std::shared_ptr<ReportControllerHistoryDetailCell> cell;
};

TEST_F(HistoryDetailCellTest, FragmentsBuildTheMessageAndTapsOnALinkRangeHandTheScriptItsAddress) {
    configure({fragment({{"type", "TEXT"}, {"text", "Hello "}}),
               fragment({{"type", "LINK"}, {"text", "here"}, {"href", "h"}})});
    auto label = cell->messageLabel();
    EXPECT_EQ(label->text(), "Hello here");
    // "Hello " takes indexes 0 to 5, so the link starts at 6 and its four characters end at 9. The
    // loops below use both ends of each part, where a range that is off by one would show.
    EXPECT_EQ(cell->links(), (std::vector<LinkModel>{{"h", NSRange{6, 4}}}));
    auto regular12 = UIFontTallyvane::appFontRegularOfSize(12);
    for (std::size_t i : {0u, 5u, 6u, 9u}) {
        EXPECT_EQ(fontAt(*label, i)->fontName(), regular12->fontName());
        EXPECT_EQ(fontAt(*label, i)->pointSize(), 12);
        EXPECT_EQ(isGreen(*label, i), i >= 6) << i;
    }
    EXPECT_TRUE(cell->commentUIStackView()->isHidden());

    for (std::size_t i : {6u, 9u}) tapCharacter(i);
    EXPECT_EQ(calls(), "link:h|link:h");
    // Empties the script's record so that the next check sees only what the taps on plain text
    // add, which must be nothing.
    eval("calls = []");
    for (std::size_t i : {0u, 5u}) tapCharacter(i);
    EXPECT_EQ(calls(), "");

    // A second configuration answers only with its own links.
    configure({fragment({{"type", "LINK"}, {"text", "there"}, {"href", "t"}})});
    EXPECT_EQ(cell->links(), (std::vector<LinkModel>{{"t", NSRange{0, 5}}}));
    tapCharacter(0);
    EXPECT_EQ(calls(), "link:t");
    // The nearest character counts, also in the blank after the line's last one.
    tapCharacter(30);
    EXPECT_EQ(calls(), "link:t|link:t");
}

TEST_F(HistoryDetailCellTest, LinkRangesCountUTF16UnitsAndOnlyLinksWithAnAddressAreTappable) {
    // The thumb takes two UTF-16 units and the space one, so "go" starts at 3 and not at 2. Of the
    // three fragments with a link type that have no address, none gets into links(), whatever
    // colour it has.
    configure({fragment({{"type", "OLD_MESSAGE"}, {"text", "👍 "}}),
               fragment({{"type", "LINK"}, {"text", "go"}, {"href", "g"}}),
               fragment({{"type", "LINK"}, {"text", " no"}}),
               fragment({{"type", "REPORT_LINK"}, {"text", " r"}, {"style", "link"}}),
               fragment({{"type", "POLICY_LINK"}, {"text", " p"}})});
    auto label = cell->messageLabel();
    EXPECT_EQ(label->text(), "👍 go no r p");
    EXPECT_EQ(cell->links(), (std::vector<LinkModel>{{"g", NSRange{3, 2}}}));
    EXPECT_TRUE(isGreen(*label, 6));    // the link without an address
    EXPECT_TRUE(isGreen(*label, 9));    // the report link in link style
    EXPECT_FALSE(isGreen(*label, 12));  // the policy link in normal style
}

TEST_F(HistoryDetailCellTest, MalformedFragmentsAreLoggedAndSkipped) {
    // The first three fragments add no text: a type that is not a string counts as missing, FOO is
    // an unknown type, and the third has no text. The last two have an odd style but keep their
    // text in the normal colour, which gives "ok!". Only one of these two styles is logged, hence
    // the count of 1.
    configure({fragment({{"type", 3}, {"text", "a"}}), fragment({{"type", "FOO"}, {"text", "b"}}),
               fragment({{"type", "TEXT"}}), fragment({{"type", "TEXT"}, {"text", "ok"}, {"style", "bold"}}),
               fragment({{"type", "TEXT"}, {"text", "!"}, {"style", 7}})});
    EXPECT_EQ(cell->messageLabel()->text(), "ok!");
    EXPECT_FALSE(isGreen(*cell->messageLabel(), 0));
    EXPECT_TRUE(logged("Report history message fragment is missing required field of 'type'."));
    EXPECT_TRUE(logged("Unexpected fragment type in ReportControllerHistoryViewCell!"));
    EXPECT_TRUE(logged("Report history message fragment is missing required field of 'text'."));
    EXPECT_EQ(countLogged("Unexpected fragment style in ReportControllerHistoryViewCell!"), 1);

    // An empty message is valid input and has to clear both the text and the links of the
    // configuration before it.
    configure({});
    EXPECT_EQ(cell->messageLabel()->text(), "");
    EXPECT_TRUE(cell->links().empty());
}

TEST_F(HistoryDetailCellTest, TheLastIntegrationCommentShowsWithItsLogoOnlyWhenTheLogoLoads) {
    // The picture has to be on disk before configure, since the logo shows only if its file can be
    // loaded.
    writeDocument("logo.png", *ImageCodec::encodePNG(ImageBitmap(4, 4)));
    configure({fragment({{"type", "INTEGRATION_COMMENT"}, {"text", "first"}, {"iconUrl", "logo.png"}}),
               fragment({{"type", "TEXT"}, {"text", "Exported"}}),
               fragment({{"type", "INTEGRATION_COMMENT"}, {"text", "second"}, {"iconUrl", "logo.png"}})});
    // Comments stay out of the message even when they stand on both sides of a text fragment; the
    // later one replaces the earlier in the comment area.
    EXPECT_EQ(cell->messageLabel()->text(), "Exported");
    EXPECT_FALSE(cell->commentUIStackView()->isHidden());
    auto comment = cell->commentLabel();
    EXPECT_EQ(comment->text(), "second");
    EXPECT_EQ(fontAt(*comment, 0)->pointSize(), 13);
    EXPECT_FALSE(cell->integrationLogoImageView()->isHidden());

    // No logo that loads: the logo stays hidden.
    configure({fragment({{"type", "INTEGRATION_COMMENT"}, {"text", "c"}, {"iconUrl", "missing.png"}})});
    EXPECT_TRUE(cell->integrationLogoImageView()->isHidden());
    configure({fragment({{"type", "INTEGRATION_COMMENT"}, {"text", "c"}})});
    EXPECT_TRUE(cell->integrationLogoImageView()->isHidden());

    // A reused cell for a row without a comment shows no comment area and no logo.
    cell->prepareForReuse();
    configure({fragment({{"type", "TEXT"}, {"text", "plain"}})});
    EXPECT_TRUE(cell->commentUIStackView()->isHidden());
    EXPECT_EQ(cell->commentLabel()->text(), "");
    EXPECT_EQ(cell->integrationLogoImageView()->image(), nullptr);
}

// The hit test on a real multi-line label: "hello " on the first line, "world" on the second.
TEST_F(HistoryDetailCellTest, HitTestMatchesTheCharacterUnderTheTapAgainstTheRange) {
    // With 10-point type taking 5 points a character, the width of 30 holds the six characters of
    // "hello ", so "world" (indexes 6 to 10) wraps to the second line. Zero as the number of lines
    // lifts the limit that would otherwise keep the label to one line.
    auto label = std::make_shared<UILabel>(CGRect(20, 300, 30, 40));
    label->setNumberOfLines(0);
    NSMutableAttributedString text("hello world");
    text.addAttribute(NSFontAttributeName, UIFont::systemFontOfSize(10), NSRange{0, text.length()});
    label->setAttributedText(text);
    // A UILabel ignores touches by default, so the recognizer would get no taps without this.
    label->setUserInteractionEnabled(true);
    root->view()->addSubview(label);
    NSRange range;
    std::vector<bool> answers;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // The block captures range, label and answers by reference: the loop sets a new range before
    // each tap and the block reads it at that moment. All three outlive the taps because they are
    // locals of the test.
    tap->addTarget(std::weak_ptr<void>(), [&](const std::shared_ptr<UIGestureRecognizer>& sender) {
        answers.push_back(UITapGestureRecognizerTallyvane::didTapAttributedText(
            *std::static_pointer_cast<UITapGestureRecognizer>(sender), label, range));
    });
    label->addGestureRecognizer(tap);

    // Points are in the label's own coordinates. (2, 17) hits "w", index 6: it is in {6, 5}, but
    // not in {0, 6}, whose last index is 5. On the first line x = 22 is the "o" at index 4 and x =
    // 27 the space at index 5, so {4, 1} takes one and not the other.
    struct Case {
        NSRange range;
        CGPoint point;
        bool hit;
    } cases[] = {
        {{6, 5}, {2, 17}, true},                              // the range's first character
        {{0, 6}, {2, 17}, false},                             // the character at location + length
        {{6, 0}, {2, 17}, false},                             // an empty range
        {{10, 1}, {29, 17}, true},                            // the blank after the line's last character
        {{4, 1}, {22, 5}, true},   {{4, 1}, {27, 5}, false},  // the space after "hello"
    };
    for (const auto& c : cases) {
        range = c.range;
        answers.clear();
        tapAt(label, c.point);
        // One tap must give exactly one answer; without this check answers[0] could read an empty
        // vector.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.hit) << c.range.location << "+" << c.range.length;
    }
}
