/*
 * Checks the rows of the expense list that mainly show data, and the per diem summary: which
 * texts, fonts, colours, images and tap actions a cell takes from its row, and what remains when
 * keys are missing or of the wrong type. Rows are built as Value dictionaries and passed to the
 * fixture's fill, either alone to get a cell or with an earlier cell to reuse it. Many checks are
 * about reuse, so one cell is filled several times and searched for remains of the row before.
 * Taps are sent straight to a view, and recorder functions note whose action ran.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/expense/page/ExpenseListViewControllerDelegate.h"
#include "app/expense/rows/ExpenseControllerHeaderViewCell.h"
#include "app/expense/rows/ExpenseControllerStateViewCell.h"
#include "app/expense/rows/ExpenseControllerViolationsViewCell.h"
#include "app/expense/rows/PerDiemSummaryViewCell.h"
#include "app/lists/BaseListItem.h"
#include "app/lists/NextStepsViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UILabelPadding.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/lists/RowTableFixture.h"
#include "tests/support/RowModel.h"

namespace {
std::string png(int width, int height) {
    return *ImageCodec::encodePNG(ImageBitmap(width, height));
}

// "name size" of a font, so that expectations read as the font they mean.
std::string described(const std::shared_ptr<UIFont>& font) {
    return font ? font->fontName() + " " + std::to_string(static_cast<int>(font->pointSize())) : "none";
}
// The expected font is asked from the app's own helper, so these checks pin the weight and size a
// label uses without naming a font family.
std::string appBold(double size) {
    return described(UIFontTallyvane::appFontBoldOfSize(size));
}
std::string appRegular(double size) {
    return described(UIFontTallyvane::appFontRegularOfSize(size));
}
std::string italic(double size) {
    return described(UIFont::italicSystemFontOfSize(size));
}

// The font of each character of a label's styled text.
std::vector<std::string> runFonts(const std::shared_ptr<UILabel>& label) {
    // One entry per character, so a comparison covers the length of each styled run as well as its
    // font. A label without styled text gives an empty list.
    std::vector<std::string> fonts;
    if (!label->attributedText()) return fonts;
    const auto& text = *label->attributedText();
    // The cast throws if the attribute is not a font, so a character without one fails the test
    // instead of being skipped.
    for (std::size_t i = 0; i < text.length(); ++i)
        fonts.push_back(
            described(std::any_cast<std::shared_ptr<UIFont>>(text.attributeAtIndex(NSFontAttributeName, i))));
    return fonts;
}

// A type without a value leaves the key out of the fragment, which is a different case from a type
// with an unknown value.
Value::Array fragments(std::initializer_list<std::pair<const char*, std::optional<Value>>> parts) {
    Value::Array result;
    for (const auto& [text, type] : parts) {
        Value::Dictionary fragment{{"text", text}};
        if (type) fragment.set("type", *type);
        result.push_back(Value(std::move(fragment)));
    }
    return result;
}
}  // namespace

class ExpenseDisplayRowsTest : public RowTableFixture<ExpenseListViewControllerDelegate> {
protected:
    void SetUp() override {
        RowTableFixture::SetUp();
        // The readable images all differ in size, so a test knows which one is shown from its size
        // alone. The broken file does exist, which sets it apart from a row with no path.
        writeResource("avatar_default.png", png(7, 7));
        writeResource("icon-corporate-card.png", png(3, 3));
        writeResource("icon-card-unknown.png", png(4, 4));
        writeDocument("face.png", png(30, 20));
        writeDocument("broken.png", "not an image");
    }

    // The extra keys are applied last, so they can replace the title or the expense type as well
    // as add to them.
    Value header(Value::Dictionary extra = {}) {
        Value::Dictionary data{{"title", "Lunch"}, {"expenseType", "managed-e-receipt"}};
        for (const auto& [key, value] : extra) data.set(key, value);
        return row("expense.header", std::move(data));
    }
};

TEST_F(ExpenseDisplayRowsTest, HeaderShowsItsRowWithTheDefaultsOfOptionalKeys) {
    auto cell = fill<ExpenseControllerHeaderViewCell>(header({{"expenseTypeDetails", "Card"}}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel()->text(), "Lunch");
    // The row has no status: the label falls back to this text and gets a border, which a given
    // status does not have.
    EXPECT_EQ(cell->statusLabel()->text(), "Unreported");
    EXPECT_EQ(cell->statusLabel()->layer()->borderWidth(), 1);
    EXPECT_EQ(cell->statusLabel()->layer()->borderColor(), UIColorTallyvane::border());
    EXPECT_EQ(cell->expenseTypeDetailsLabel()->text(), "Card");
    // 3 by 3 is the corporate card icon, the one chosen for managed-e-receipt.
    EXPECT_EQ(cell->expenseTypeIconImageView()->image()->size(), CGSize(3, 3));
    EXPECT_TRUE(cell->pendingLabelContainer()->isHidden());

    // A reused cell keeps nothing of its earlier row.
    fill(header({{"status", "Approved"}, {"expenseType", "pending"}}), cell);
    EXPECT_EQ(cell->statusLabel()->text(), "Approved");
    EXPECT_EQ(cell->statusLabel()->layer()->borderWidth(), 0);
    // The new row has no details, so the text "Card" from the earlier fill has to be cleared.
    EXPECT_EQ(cell->expenseTypeDetailsLabel()->text(), "");
    // 4 by 4 is the icon for an unknown card, used here for the type pending.
    EXPECT_EQ(cell->expenseTypeIconImageView()->image()->size(), CGSize(4, 4));
    fill(header({{"expenseType", "boat"}, {"title", "Ferry"}}), cell);
    // A type without an icon clears the image; neither the old icon nor the unknown one stays.
    EXPECT_EQ(cell->expenseTypeIconImageView()->image(), nullptr);
    EXPECT_EQ(cell->titleLabel()->text(), "Ferry");

    // Only the boolean true shows the container. The text "true" counts as not pending, just like
    // a missing key.
    struct Pending {
        const char* name;
        std::optional<Value> value;
        bool hidden;
    } pendings[] = {{"missing", std::nullopt, true},
                    {"false", Value(false), true},
                    {"text", Value("true"), true},
                    {"true", Value(true), false}};
    for (const auto& c : pendings) {
        Value::Dictionary extra;
        if (c.value) extra.set("isPendingExpense", *c.value);
        fill(header(std::move(extra)), cell);
        EXPECT_EQ(cell->pendingLabelContainer()->isHidden(), c.hidden) << c.name;
    }
    // Optional keys that are missing or of the wrong type fall back silently; this log line is for
    // required keys.
    EXPECT_FALSE(logged("has no usable"));
}

TEST_F(ExpenseDisplayRowsTest, HeaderAvatarShowsTheDefaultUntilAReadableImageIsThere) {
    auto cell = fill<ExpenseControllerHeaderViewCell>(header());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->avatarImageView()->layer()->cornerRadius(), 16);
    // Only the readable local file shows its own 30 by 20; the other cases must end with the 7 by
    // 7 default. The readable one comes first, so a cell that failed to reset its image would
    // still show it in the next round.
    struct Case {
        const char* name;
        std::optional<Value> path;
        CGSize shown;
    } cases[] = {
        {"readable file", Value("face.png"), {30, 20}},
        {"missing", std::nullopt, {7, 7}},
        {"not a path", Value(4), {7, 7}},
        {"unreadable", Value("broken.png"), {7, 7}},
        {"remote, loading", Value("https://img.example.com/avatar.png"), {7, 7}},
    };
    for (const auto& c : cases) {
        Value::Dictionary extra;
        if (c.path) extra.set("avatarFilePath", *c.path);
        fill(header(std::move(extra)), cell);
        ASSERT_NE(cell->avatarImageView()->image(), nullptr) << c.name;
        EXPECT_EQ(cell->avatarImageView()->image()->size(), c.shown) << c.name;
        // The image is there as soon as the row is filled, with no transition left running.
        EXPECT_TRUE(UIViewAnimator::shared().runningAnimations().empty()) << c.name;
    }

    // The radius is the nib's, not the current width's.
    cell->avatarImageView()->setFrame(CGRect(0, 0, 60, 60));
    fill(header(), cell);
    // Half of the new width would be 30, so a radius worked out from the frame would show up here.
    EXPECT_EQ(cell->avatarImageView()->layer()->cornerRadius(), 16);
}

TEST_F(ExpenseDisplayRowsTest, OneTapOnThePillCallsTheShownRowsFunctionOnce) {
    auto cell =
        fill<ExpenseControllerHeaderViewCell>(header({{"onStatusTappedCallback", recorder("first")}}));
    ASSERT_NE(cell, nullptr);
    // With the first fill this makes four rows on one cell. A recognizer added per fill would
    // leave four on the pill and run an action several times for one tap.
    for (const char* name : {"second", "third", "fourth"})
        fill(header({{"onStatusTappedCallback", recorder(name)}}), cell);
    auto pill = cell->statusLabel();
    EXPECT_EQ(pill->gestureRecognizers().size(), 1u);
    UIViewTallyvane::onTouchUpInside(pill);
    EXPECT_EQ(calls(), "fourth");

    // A row without the function drops the one before it, so this tap adds nothing and the record
    // stays at "fourth".
    fill(header(), cell);
    UIViewTallyvane::onTouchUpInside(pill);
    EXPECT_EQ(calls(), "fourth");

    // A tap reaching a pill whose cell is gone calls nothing.
    auto loose = std::dynamic_pointer_cast<ExpenseControllerHeaderViewCell>(
        UINib::nibWithNibName("ExpenseControllerHeaderViewCell")->instantiateWithOwner(nullptr).at(0));
    ASSERT_NE(loose, nullptr);
    fill(header({{"onStatusTappedCallback", recorder("gone")}}), loose);
    auto loosePill = loose->statusLabel();
    loose.reset();
    UIViewTallyvane::onTouchUpInside(loosePill);
    EXPECT_EQ(calls(), "fourth");
}

TEST_F(ExpenseDisplayRowsTest, ViolationButtonKeepsOneActionAndFitsItsTitle) {
    auto violation = [&](const char* button, const Value& function) {
        return row("expense.violations", {{"violationTitle", "Over limit"},
                                          {"violationSubTitle", "Meals above 50"},
                                          {"resolvableMessage", button},
                                          {"onButtonTappedCallback", function}});
    };
    auto cell = fill<ExpenseControllerViolationsViewCell>(violation("Resolve", recorder("one")));
    ASSERT_NE(cell, nullptr);
    auto button = cell->resolveButton();
    EXPECT_EQ(cell->mainLabel()->text(), "Over limit");
    EXPECT_EQ(cell->subtitleLabel()->text(), "Meals above 50");
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Resolve");
    EXPECT_EQ(described(button->titleLabel()->font()), appRegular(11));
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColorTallyvane::textHeading());
    EXPECT_EQ(button->backgroundColor(), UIColorTallyvane::buttonDefault());
    EXPECT_EQ(button->layer()->cornerRadius(), 13);

    // Only the exact title "Resolve" gets the narrow button of 82. Another case, a trailing space,
    // an empty title or any other word here gets 102.
    struct Width {
        const char* title;
        double width;
    } widths[] = {{"Resolve", 82}, {"resolve", 102}, {"", 102}, {"Resolve ", 102}, {"Fix", 102}};
    for (const auto& c : widths) {
        fill(violation(c.title, recorder(c.title)), cell);
        EXPECT_EQ(cell->buttonWidthConstraint()->constant(), c.width) << c.title;
    }
    // The seventh fill of this cell: there is still one recognizer, and it calls the function of
    // the newest row.
    fill(violation("Resolve", recorder("two")), cell);
    EXPECT_EQ(button->gestureRecognizers().size(), 1u);
    UIViewTallyvane::onTouchUpInside(button);
    EXPECT_EQ(calls(), "two");
}

TEST_F(ExpenseDisplayRowsTest, StateRowIsAFlatBackgroundCardWithHeadingAndMessage) {
    // The row supplies only the two texts; the fonts, colours and flat card checked below come
    // from the cell itself.
    auto cell = fill<ExpenseControllerStateViewCell>(
        row("expense.state", {{"title", "Submitted"}, {"message", "Waiting for approval"}}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel()->text(), "Submitted");
    EXPECT_EQ(cell->messageLabel()->text(), "Waiting for approval");
    EXPECT_EQ(described(cell->titleLabel()->font()), appBold(16));
    EXPECT_EQ(cell->titleLabel()->textColor(), UIColorTallyvane::textHeading());
    EXPECT_EQ(described(cell->messageLabel()->font()), appRegular(12));
    EXPECT_EQ(cell->messageLabel()->textColor(), UIColorTallyvane::textBody());
    EXPECT_EQ(cell->mainView()->backgroundColor(), UIColorTallyvane::background());
    EXPECT_EQ(cell->mainView()->shadowBlurRadius(), 0);
}

TEST_F(ExpenseDisplayRowsTest, NextStepsRowsShowStyledFragmentsAndDifferOnlyInTheViolationFlag) {
    Value::Array steps = fragments({{"Submit ", Value("strong")}, {"now", Value("emphasized")}, {".", {}}});
    // Both row types get the same data, so a difference between the two cells can only come from
    // the type.
    Value::Dictionary data{{"nextStepsTitle", "NEXT STEPS"}, {"nextSteps", Value(steps)}};
    auto next = fill<NextStepsViewCell>(row("expense.next_steps", data));
    auto violation = fill<NextStepsViewCell>(row("expense.non_field_violation", data));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(violation, nullptr);
    EXPECT_FALSE(next->isDisplayingViolation());
    EXPECT_TRUE(violation->isDisplayingViolation());
    EXPECT_EQ(delegate.estimatedRowHeight("expense.next_steps"), 50);
    EXPECT_EQ(delegate.estimatedRowHeight("expense.non_field_violation"), 20);
    for (const auto& cell : {next, violation}) {
        EXPECT_EQ(cell->titleLabel()->text(), "NEXT STEPS");
        EXPECT_EQ(described(cell->titleLabel()->font()), appBold(10));
        EXPECT_EQ(cell->subtitleLabel()->text(), "Submit now.");
        EXPECT_EQ(cell->subtitleLabel()->textColor(), UIColorTallyvane::textSupporting());
    }
    // "Submit " with its space is 7 bold characters, "now" is 3 italic ones and the untyped "." is
    // 1 regular one, 11 in all for "Submit now.".
    std::vector<std::string> expected(7, appBold(12));
    expected.insert(expected.end(), 3, italic(12));
    expected.push_back(appRegular(12));
    EXPECT_EQ(runFonts(next->subtitleLabel()), expected);
    EXPECT_EQ(runFonts(violation->subtitleLabel()), expected);

    // Types other than the two words read as regular; an empty list leaves an empty text.
    fill(row("expense.next_steps",
             {{"nextStepsTitle", "N"},
              {"nextSteps", Value(fragments({{"a", Value("Strong")}, {"b", Value(3)}}))}}),
         next);
    // The words are matched with their case, so "Strong" is regular, and so is a type that is a
    // number. One font for each of the two letters.
    EXPECT_EQ(runFonts(next->subtitleLabel()), (std::vector<std::string>{appRegular(12), appRegular(12)}));
    // The cell of a next steps row now takes a violation row, so the flag has to change from false
    // to true on reuse.
    fill(row("expense.non_field_violation",
             {{"nextStepsTitle", "RULES"}, {"nextSteps", Value(Value::Array{})}}),
         next);
    EXPECT_EQ(next->titleLabel()->text(), "RULES");
    EXPECT_EQ(next->subtitleLabel()->text(), "");
    EXPECT_TRUE(next->isDisplayingViolation());

    // Each write of the flag, even of the same value, styles the caption again.
    next->titleLabel()->setFont(UIFont::systemFontOfSize(30));
    next->setIsDisplayingViolation(true);
    // The flag was already true from the fill above, so a setter that skipped equal values would
    // leave the size at 30.
    EXPECT_EQ(described(next->titleLabel()->font()), appBold(10));
    EXPECT_EQ(next->titleLabel()->textColor(), UIColorTallyvane::textHeading());

    auto card = next->mainView();
    EXPECT_EQ(card->backgroundColor(), UIColorTallyvane::background());
    EXPECT_EQ(card->shadowBlurRadius(), 0);
    // Read after this cell has become a violation row, so the margins are checked for that use of
    // it.
    EXPECT_EQ(next->topMarginConstraint()->constant(), 15);
    EXPECT_EQ(next->leftMarginConstraint()->constant(), 10);
    EXPECT_EQ(next->rightMarginConstraint()->constant(), 10);
    EXPECT_EQ(next->bottomMarginConstraint()->constant(), 0);
    EXPECT_EQ(next->separatorView()->backgroundColor(), UIColorTallyvane::border());
}

TEST_F(ExpenseDisplayRowsTest, PerDiemSummaryFillsItsThreePills) {
    auto summary = [](Value::Array first, Value::Array trip, Value::Array last) {
        return row("perdiem.summary",
                   {{"firstDayText", Value(first)}, {"tripText", Value(trip)}, {"lastDayText", Value(last)}});
    };
    auto cell = fill<PerDiemSummaryViewCell>(summary(fragments({{"Day 1", Value("strong")}}),
                                                     fragments({{"3 days", Value("emphasized")}}),
                                                     fragments({{"Day 3", {}}})));
    ASSERT_NE(cell, nullptr);
    // No key of the row gives this title: the cell brings it along. It is kept to show that a
    // second fill leaves it alone.
    std::string title = cell->titleLabel()->text();
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(described(cell->titleLabel()->font()), appBold(12));
    // The lengths 5, 6 and 5 are those of "Day 1", "3 days" and "Day 3". The pills use size 10,
    // where the next steps text uses 12 for the same three types.
    EXPECT_EQ(runFonts(cell->firstDayPillLabel()), std::vector<std::string>(5, appBold(10)));
    EXPECT_EQ(runFonts(cell->tripPillLabel()), std::vector<std::string>(6, italic(10)));
    EXPECT_EQ(runFonts(cell->lastDayPillLabel()), std::vector<std::string>(5, appRegular(10)));
    EXPECT_EQ(cell->tripPillLabel()->backgroundColor(), UIColorTallyvane::background());
    EXPECT_EQ(cell->tripPillLabel()->layer()->cornerRadius(), 8);

    // An empty list clears the text "3 days" from the fill before, but the pill itself stays
    // visible.
    fill(summary(fragments({{"Mon", {}}}), {}, fragments({{"Wed", {}}})), cell);
    EXPECT_EQ(cell->firstDayPillLabel()->text(), "Mon");
    EXPECT_EQ(cell->tripPillLabel()->text(), "");
    EXPECT_FALSE(cell->tripPillLabel()->isHidden());
    EXPECT_EQ(cell->lastDayPillLabel()->text(), "Wed");
    EXPECT_EQ(cell->titleLabel()->text(), title);
}

TEST_F(ExpenseDisplayRowsTest, UnusableRequiredKeysOfTheseRowsAreLoggedAndReadAsEmpty) {
    // The title has the wrong type, and the subtitle and the function are missing. Only the button
    // text is usable, so this row logs three keys.
    auto cell = fill<ExpenseControllerViolationsViewCell>(
        row("expense.violations", {{"violationTitle", 5}, {"resolvableMessage", "Resolve"}}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->mainLabel()->text(), "");
    EXPECT_EQ(cell->subtitleLabel()->text(), "");
    // With no function in the row the tap must do nothing, and must not fail either.
    UIViewTallyvane::onTouchUpInside(cell->resolveButton());
    EXPECT_EQ(calls(), "");
    for (const char* key : {"violationTitle", "violationSubTitle", "onButtonTappedCallback"})
        EXPECT_TRUE(logged(std::string("Row of type 'expense.violations' has no usable 'data.") + key + "'"))
            << key;
    // A plain text where a list of fragments is needed counts as unusable, just like a missing
    // key.
    fill<NextStepsViewCell>(row("expense.next_steps", {{"nextStepsTitle", "N"}, {"nextSteps", "text"}}));
    EXPECT_TRUE(logged("Row of type 'expense.next_steps' has no usable 'data.nextSteps'"));
    fill<ExpenseControllerHeaderViewCell>(row("expense.header", {{"title", "T"}}));
    EXPECT_TRUE(logged("Row of type 'expense.header' has no usable 'data.expenseType'"));
    // Three keys of the violations row, one of the next steps row and one of the header make 5. A
    // higher count would mean that a usable or optional key had been logged too.
    EXPECT_EQ(countLogged("has no usable"), 5);
}
