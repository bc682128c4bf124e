/*
 * Checks a list row for a report: the styled message, the action button, the margins and the model
 * that supplies the texts. The cell tests load the real cell from its nib, because margins, avatar
 * shape and some colours come from loading. Message styling is read back one UTF-16 unit at a time
 * and turned into a string of letters, which makes a shifted range easy to see. The model test
 * needs no cell and works on a dictionary with one key spoiled.
 */
#include <gtest/gtest.h>

#include <any>

#include "app/inbox/tasks/StarredReportModel.h"
#include "app/inbox/tasks/StarredReportTableViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "tests/support/ScriptFixture.h"

namespace {
std::shared_ptr<StarredReportTableViewCell> loadCell() {
    auto objects = UINib::loadNibNamed("StarredReportTableViewCell", nullptr);
    // An empty nib or a first object of another class gives null, which each caller asserts on
    // before using the cell.
    return objects.empty() ? nullptr : std::dynamic_pointer_cast<StarredReportTableViewCell>(objects.front());
}

// One letter per UTF-16 unit: B for the bold font, r for the regular one, ? for anything else.
std::string weights(const NSMutableAttributedString& text) {
    // Only the font names are compared, so the size of 14 serves just to obtain a font and a wrong
    // size in the message would go unnoticed.
    const auto bold = UIFontTallyvane::appFontBoldOfSize(14)->fontName();
    const auto regular = UIFontTallyvane::appFontRegularOfSize(14)->fontName();
    std::string map;
    for (std::size_t i = 0; i < text.length(); ++i) {
        // This cast throws when the attribute is absent or holds another type, so a unit without a
        // font fails the test.
        auto font = std::any_cast<std::shared_ptr<UIFont>>(text.attributeAtIndex(NSFontAttributeName, i));
        map += font->fontName() == bold ? 'B' : font->fontName() == regular ? 'r' : '?';
    }
    return map;
}

Value reportData() {
    return Value::Dictionary{{"reportID", "R1"},
                             {"avatarURL", "a.png"},
                             {"submitterName", "Ann"},
                             {"messageAction", "Approved"},
                             {"messageReportName", "Trip"},
                             {"messageReportTotal", "$5"},
                             {"buttonText", "Pay"}};
}
}  // namespace

class StarredReportRowTest : public ScriptFixture {};

TEST_F(StarredReportRowTest, MessageIsBoldExactlyOverTheActionAndTheTotalInUTF16Units) {
    auto cell = loadCell();
    ASSERT_NE(cell, nullptr);
    // The first text is 8 bold units for "Approved", 10 regular ones for " Trip for " and 2 bold
    // ones for "$5". An empty action or total leaves no bold range, yet the spaces and "for"
    // remain. An emoji is 4 bytes in UTF-8 but 2 units in UTF-16, so bold ranges counted in bytes
    // would be misplaced in the last case.
    const struct {
        const char* action;
        const char* name;
        const char* total;
        const char* text;
        const char* weights;
    } cases[] = {
        {"Approved", "Trip", "$5", "Approved Trip for $5", "BBBBBBBBrrrrrrrrrrBB"},
        {"", "Trip", "$5", " Trip for $5", "rrrrrrrrrrBB"},
        {"Pay", "Trip", "", "Pay Trip for ", "BBBrrrrrrrrrr"},
        // Each emoji is two UTF-16 units.
        {"\xF0\x9F\x98\x80", "T", "\xF0\x9F\x92\xB0", "\xF0\x9F\x98\x80 T for \xF0\x9F\x92\xB0",
         "BBrrrrrrrBB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto text = cell->makeMessageText(c.action, c.name, c.total);
        EXPECT_EQ(text.string(), c.text);
        EXPECT_EQ(weights(text), c.weights);
        for (std::size_t i = 0; i < text.length(); ++i) {
            auto color = std::any_cast<std::shared_ptr<UIColor>>(
                text.attributeAtIndex(NSForegroundColorAttributeName, i));
            ASSERT_TRUE(color->isEqual(*UIColorTallyvane::textHeading()));
        }
    }
}

TEST_F(StarredReportRowTest, OnlyPayAndSubmitGetThePrimaryPill) {
    auto cell = loadCell();
    ASSERT_NE(cell, nullptr);
    // The match is exact, so "pay" in lower case gets the default look. The same cell runs through
    // all the titles, and the plain ones come after the primary ones, so the primary colours must
    // also be taken off again.
    const struct {
        const char* title;
        bool primary;
    } cases[] = {{"Pay", true}, {"Submit", true}, {"pay", false}, {"", false}, {"Approve", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        cell->configureActionButton(c.title);
        auto button = cell->actionButton();
        EXPECT_EQ(button->titleForState(UIControlStateNormal), c.title);
        EXPECT_TRUE(button->backgroundColor()->isEqual(
            *(c.primary ? UIColorTallyvane::buttonSuccess() : UIColorTallyvane::buttonDefault())));
        EXPECT_TRUE(button->titleColorForState(UIControlStateNormal)
                        ->isEqual(*(c.primary ? UIColor::whiteColor() : UIColorTallyvane::textHeading())));
        EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{0, 28, 0, 28}));
        // Half the height as corner radius rounds the short sides fully, so the radius has to
        // follow the button's height.
        EXPECT_EQ(button->layer()->cornerRadius(), button->frame().height() / 2);
        EXPECT_TRUE(button->clipsToBounds());
    }
}

TEST_F(StarredReportRowTest, NibMarginsHoldUntilAPaddingIsSetAndTheRowGrowsWithTheTopOne) {
    auto cell = loadCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->avatarImageTopMargin()->constant(), StarredReportTableViewCell::nibTopMargin);
    for (const auto& margin : {cell->avatarImageLeftMargin(), cell->submitterNameLabelRightMargin(),
                               cell->messageLabelRightMargin()})
        EXPECT_EQ(margin->constant(), StarredReportTableViewCell::nibHorizontalMargin);
    // Reads 0 although the constraints hold the nib's margin: it is the value before any padding
    // is set, not the margin in force.
    EXPECT_EQ(cell->horizontalPadding(), 0);
    // Measured with the nib's margins still in place, to compare with the height after both
    // paddings are set.
    const double height = cell->sizeThatFits({390, 0}).height;

    cell->setTopPadding(6);
    cell->setHorizontalPadding(23);
    EXPECT_EQ(cell->avatarImageTopMargin()->constant(), 6);
    // One padding value drives three constraints, the avatar's left margin and the right margins
    // of both labels, so the three must move together.
    for (const auto& margin : {cell->avatarImageLeftMargin(), cell->submitterNameLabelRightMargin(),
                               cell->messageLabelRightMargin()})
        EXPECT_EQ(margin->constant(), 23);
    EXPECT_EQ(cell->sizeThatFits({390, 0}).height, height - 14);

    // The round avatar, the name's look and the separator's colour come from loading.
    EXPECT_EQ(cell->avatarImage()->layer()->cornerRadius(), cell->avatarImage()->frame().height() / 2);
    EXPECT_TRUE(cell->submitterNameLabel()->textColor()->isEqual(*UIColorTallyvane::textSupporting()));
    EXPECT_TRUE(cell->separatorLineView()->backgroundColor()->isEqual(*UIColorTallyvane::background()));
}

TEST_F(StarredReportRowTest, AModelNeedsAllSevenTexts) {
    auto model = StarredReportModel::make(reportData());
    ASSERT_NE(model, nullptr);
    // Joining the seven getters checks them at once: one that read another's key would change the
    // text.
    EXPECT_EQ(model->reportID() + model->avatarURL() + model->submitterName() + model->messageAction() +
                  model->messageReportName() + model->messageReportTotal() + model->buttonText(),
              "R1a.pngAnnApprovedTrip$5Pay");

    // Each key is tried twice, once removed and once holding a number. Both attempts log the same
    // message, hence the count of 2, and as the message names the key, the first key's entries do
    // not add to the second's.
    for (const char* key : {"reportID", "buttonText"}) {
        Value missing = reportData();
        missing.asDictionary().erase(key);
        Value mistyped = reportData();
        mistyped.asDictionary().set(key, 5);
        EXPECT_EQ(StarredReportModel::make(missing), nullptr);
        EXPECT_EQ(StarredReportModel::make(mistyped), nullptr);
        EXPECT_EQ(countLogged(std::string("Starred report row is left out: no usable '") + key + "'"), 2);
    }
}
