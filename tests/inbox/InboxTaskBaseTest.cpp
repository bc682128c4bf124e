/*
 * Loads a task screen double from small JSON tasks and checks what its card then shows: texts,
 * flags, the collapsed and expanded looks, the loading ring and the dismissal. The task goes from
 * the JSON through the screen into the card, and the tests read the result from the card's views
 * and constraints. A shared state object carries the expansion between caller and card. Steps that
 * take time are driven by advancing the main run loop by hand.
 */
#include <gtest/gtest.h>

#include <any>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxViewState.h"
#include "app/uikit/RoundedView.h"
#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/morphingicons/MorphingIconButton.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "tests/inbox/InboxTaskDouble.h"
#include "tests/support/ScriptFixture.h"
#include "tests/support/TextLooks.h"

namespace {
// The hooks, the task and the index are set before view() is first called, because that call loads
// the screen and fills the card from them. The task string must be valid JSON, as the parse result
// is dereferenced unchecked.
std::shared_ptr<InboxTaskDouble> loadedScreen(const std::string& task, bool combines = true,
                                              bool usesTitle = false) {
    auto screen = std::make_shared<InboxTaskDouble>();
    screen->combines = combines;
    screen->usesTitle = usesTitle;
    screen->setTask(*Value::parseJSON(task));
    screen->setTaskIndex(3);
    // Placed as the page places it: its width from outside, its height from the card.
    auto view = screen->view();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->widthAnchor().constraintEqualToConstant(300)->setActive(true);
    return screen;
}

}  // namespace

using InboxTaskBaseTest = ScriptFixture;

TEST_F(InboxTaskBaseTest, TheCardTextsFollowTheTitleTheMessageAndTheHooks) {
    // Combined, title and message are joined with a space and go to both labels, and the bullet
    // points follow in the message only. One entry that is not a string, as in ["P",1], drops the
    // whole list, P included. Not combined, each text goes to its own label and the bullets are
    // left out. An empty title lets the message fill the header, while an empty message is
    // replaced by the title only when usesTitle is set.
    struct Case {
        const char* task;
        bool combines;
        bool usesTitle;
        const char* header;
        const char* message;
    } cases[] = {
        {R"({"title":"T","message":"M"})", true, false, "T M", "T M"},
        {R"({"title":"T","message":"M","bulletPoints":["P","Q"]})", true, false, "T M", "T M\n\n• P\n• Q\n"},
        {R"({"title":"T","message":"M","bulletPoints":["P",1]})", true, false, "T M", "T M"},
        {R"({"title":"T","message":"M","bulletPoints":["P"]})", false, false, "T", "M"},
        {R"({"title":"","message":"M"})", true, false, "M", "M"},
        {R"({"title":"","message":"M"})", false, true, "M", "M"},
        {R"({"title":"T","message":""})", false, true, "T", "T"},
        {R"({"title":"T","message":""})", false, false, "T", ""},
        {R"({"title":"T"})", false, false, "T", ""},
        // Combining without a message changes nothing on the card.
        {R"({"title":"T","isDismissible":true,"data":{"violations":[]}})", true, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        auto screen = loadedScreen(c.task, c.combines, c.usesTitle);
        auto card = screen->genericInboxTask();
        EXPECT_EQ(card->titleLabel()->text(), c.header);
        EXPECT_EQ(card->topTitleLabel()->text(), c.header);
        EXPECT_EQ(card->aidwrightMessageLabel()->text(), c.message);
    }

    // Not combined: the message alone, in the regular font of 14 and the body colour.
    auto plain = loadedScreen(R"({"title":"T","message":"M"})", false);
    auto message = plain->genericInboxTask()->aidwrightMessageLabel();
    auto font = fontAt(*message, 0);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->pointSize(), 14);
    EXPECT_FALSE(font->isBold());
    EXPECT_EQ(std::any_cast<std::shared_ptr<UIColor>>(
                  message->attributedText()->attributeAtIndex(NSForegroundColorAttributeName, 0)),
              UIColorTallyvane::textBody());

    // E-mail addresses are bold at the header's and the message's sizes; the rest keeps the
    // label's own font.
    auto mail = loadedScreen(R"({"title":"Write","message":"to a@b.co"})");
    auto header = mail->genericInboxTask()->titleLabel();
    EXPECT_EQ(fontAt(*header, 0), nullptr);
    ASSERT_NE(fontAt(*header, 9), nullptr);
    EXPECT_TRUE(fontAt(*header, 9)->isBold());
    EXPECT_EQ(fontAt(*header, 9)->pointSize(), 13);
    EXPECT_EQ(fontAt(*mail->genericInboxTask()->aidwrightMessageLabel(), 9)->pointSize(), 16);
}

// Each flag counts only in its own place and type. In the first case violations is an empty list,
// and its presence under data is enough for the dot. In the second the string "true" is not a
// boolean and violations lies outside data, so neither counts. A number for selected gives no
// value. In the last case isDismissible is true, but without a message the strip stays hidden.
TEST_F(InboxTaskBaseTest, FlagsComeFromTheirOwnKeysAndTheStripShowsOnlyForTrue) {
    struct Case {
        const char* task;
        bool strip;
        double dot;
        const char* selected;
    } cases[] = {
        {R"({"title":"T","message":"M","isDismissible":true,"data":{"violations":[],"selected":"b"}})", true,
         1, "b"},
        {R"({"title":"T","message":"M","isDismissible":"true","violations":true})", false, 0, ""},
        {R"({"title":"T","message":"M","isDismissible":false,"data":{"selected":2}})", false, 0, ""},
        {R"({"title":"T","isDismissible":true})", false, 0, ""},  // combining stops early
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        auto card = loadedScreen(c.task)->genericInboxTask();
        card->layoutIfNeeded();
        EXPECT_EQ(card->dismissButton()->isHidden(), !c.strip);
        EXPECT_EQ(card->skipHorizontalDivider()->isHidden(), !c.strip);
        // A hidden strip must also give up its height of 44 and its top margin of 10, or the card
        // would keep an empty band of 54 points.
        EXPECT_EQ(card->skipContainerHeightConstraint()->constant(), c.strip ? 44 : 0);
        EXPECT_EQ(card->skipContainerTopConstraint()->constant(), c.strip ? 10 : 0);
        EXPECT_EQ(card->violationIconView()->alpha(), c.dot);
        EXPECT_EQ(card->selectedValue().value_or(""), c.selected);
    }
}

TEST_F(InboxTaskBaseTest, AFreshCardIsCollapsedAndStatesApplyAtOnce) {
    auto screen = loadedScreen(R"({"title":"T","message":"M","isDismissible":true})");
    auto card = screen->genericInboxTask();
    card->layoutIfNeeded();
    EXPECT_FALSE(card->isExpanded());
    EXPECT_TRUE(card->titleCaretButton()->isHidden());
    EXPECT_TRUE(card->topTitleLabel()->isHidden());
    EXPECT_EQ(card->taskContentView()->alpha(), 0);
    EXPECT_EQ(card->titleLabel()->alpha(), 1);
    EXPECT_EQ(card->frame().height(), 60);
    EXPECT_FLOAT_EQ(card->layer()->shadowOpacity(), 0.2f);
    EXPECT_EQ(card->layer()->shadowRadius(), 1.5);
    EXPECT_EQ(card->layer()->shadowOffset(), CGSize(0, 1.5));
    EXPECT_EQ(card->layer()->cornerRadius(), 6);
    EXPECT_EQ(card->senderLabel()->text(), "Aidwright");
    EXPECT_EQ(card->titleCaretButton()->iconName(), MorphingIconButton::kCaretUp);
    EXPECT_FALSE(card->titleCaretButton()->wasLastIconChangeAnimated());
    EXPECT_EQ(card->titleCaretButton()->strokeColor(), UIColorTallyvane::icon());
    EXPECT_EQ(card->headerLabelClosedStateTopConstraintValue(), 12);
    // (60 - 17) / 2.0 is 21.5, the constant that the sender label and the caret are expected to
    // hold once expanded. The 2.0 matters: an integer division would give 21.
    EXPECT_EQ(card->headerLabelOpenStateTopConstraintValue(), (60 - 17) / 2.0);

    // The collapsed state changes nothing; the expanded one applies at once.
    auto state = std::make_shared<InboxViewState>();
    card->setViewState(state);
    EXPECT_FALSE(card->isExpanded());
    state->setIsExpanded(true);
    card->setViewState(state);
    card->layoutIfNeeded();
    EXPECT_TRUE(card->isExpanded());
    EXPECT_FALSE(card->titleCaretButton()->isHidden());
    EXPECT_EQ(card->titleLabel()->alpha(), 0);
    EXPECT_EQ(card->taskContentView()->alpha(), 1);
    EXPECT_EQ(card->senderLabelTopConstraint()->constant(), 21.5);
    EXPECT_EQ(card->titleCaretButtonTopMarginConstraint()->constant(), 21.5);
    EXPECT_FLOAT_EQ(card->layer()->shadowOpacity(), 0.4f);
    EXPECT_EQ(card->layer()->shadowOffset(), CGSize(0, 3));
    EXPECT_GT(card->frame().height(), 60);
    EXPECT_EQ(card->taskContentView()->frame().minY(), 60);
    EXPECT_EQ(screen->bottomView->frame().height(), 40);
    EXPECT_EQ(card->dismissButton()->frame().height(), 44);

    // The state in force is left alone, even a shadow someone else changed.
    card->layer()->setShadowRadius(9);
    card->applyViewState(state);
    EXPECT_EQ(card->layer()->shadowRadius(), 9);

    // Toggling collapses at once; the caller animates the rest.
    card->toggleExpanded();
    EXPECT_FALSE(card->isExpanded());
    // The toggle writes back into the state object the card was given, so whoever shares that
    // object sees the change.
    EXPECT_FALSE(state->isExpanded());
    EXPECT_TRUE(card->titleCaretButton()->isHidden());
    EXPECT_EQ(card->taskContentView()->alpha(), 0);
    card->toggleExpanded();
    EXPECT_TRUE(state->isExpanded());
    EXPECT_FALSE(card->titleCaretButton()->isHidden());
    // Expanding by toggle brings the caret back but leaves the body at alpha 0 for the caller to
    // fade in, unlike setViewState, which put it to 1 by itself.
    EXPECT_EQ(card->taskContentView()->alpha(), 0);

    // A null state is accepted and leaves the card as it was, here expanded.
    card->setViewState(nullptr);
    EXPECT_TRUE(card->isExpanded());
}

TEST_F(InboxTaskBaseTest, TheLoadingRingAndTheEnabledStateOfTheCard) {
    auto card = loadedScreen(R"({"title":"T","message":"M","isDismissible":true})")->genericInboxTask();
    auto ring = card->loadingSpinnerView();
    auto avatar = card->aidwrightImageView();
    EXPECT_TRUE(ring->isHidden());
    EXPECT_EQ(ring->diameter(), 44);
    EXPECT_EQ(ring->thickness(), 2);
    EXPECT_EQ(avatar->layer()->cornerRadius(), 20);

    card->showLoadingSpinner();
    EXPECT_FALSE(ring->isHidden());
    EXPECT_TRUE(ring->isAnimating());
    EXPECT_EQ(ring->alpha(), 1);
    EXPECT_EQ(avatar->transform(), CGAffineTransform::makeScale(0.8, 0.8));
    RunLoop::main().advance(0.5);

    // Interrupted half-way, the fade-out still leaves the ring hidden and still.
    card->hideLoadingSpinner();
    EXPECT_TRUE(avatar->transform().isIdentity());
    // Cutting the avatar's animations ends the fade-out early. After 0.05 s the ring must already
    // be stopped and hidden, and a further second must not bring it back.
    avatar->layer()->removeAllAnimations();
    RunLoop::main().advance(0.05);
    EXPECT_TRUE(ring->isHidden());
    EXPECT_FALSE(ring->isAnimating());
    RunLoop::main().advance(1);
    EXPECT_TRUE(ring->isHidden());

    card->setTaskEnabled(false);
    EXPECT_FALSE(card->taskContentBottomView()->isUserInteractionEnabled());
    EXPECT_FALSE(card->dismissButton()->isEnabled());
    card->setTaskEnabled(true);
    EXPECT_TRUE(card->taskContentBottomView()->isUserInteractionEnabled());
    EXPECT_TRUE(card->dismissButton()->isEnabled());

    // A task kind's own top: the title at the top of the body and no bubble.
    card->hideAidwrightMessage();
    card->showTopTitle();
    EXPECT_FALSE(card->topTitleLabel()->isHidden());
    EXPECT_TRUE(card->aidwrightMessageContainer()->isHidden());
    // Hiding a view does not take it out of Auto Layout, so the two constraint sets must change
    // places too; otherwise the hidden bubble would still take part in the layout.
    for (const auto& constraint : card->topTitleLabelConstraints()) EXPECT_TRUE(constraint->isActive());
    for (const auto& constraint : card->aidwrightMessageContainerConstraints())
        EXPECT_FALSE(constraint->isActive());
}

TEST_F(InboxTaskBaseTest, TheBaseDismissesOnceTapsItsHeaderAreaAndTakesAnyValue) {
    auto screen = loadedScreen(R"({"title":"T","message":"M","isDismissible":true})");
    auto card = screen->genericInboxTask();
    card->dismissButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    // The second tap must do nothing, or the log line would be counted twice. The line says
    // Unknown for this task, whose JSON holds only a title, a message and isDismissible; the 3 is
    // the index from loadedScreen.
    card->dismissButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(countLogged("[info] Tapped the dismiss button for task Unknown at index 3"), 1);
    EXPECT_TRUE(card->isDismissed());

    screen->setUpOpenCloseTapArea();
    EXPECT_EQ(screen->openCloseTapAreaView()->frame(), CGRect(0, 0, 300, 90));
    EXPECT_EQ(screen->openCloseTapAreaView()->superview(), screen->view());
    EXPECT_EQ(screen->view()->backgroundColor(), UIColor::clearColor());
    // The area is 90 high and its lower edge lies outside it: y = 89 toggles, y = 90 does not.
    EXPECT_TRUE(screen->shouldToggleExpansion({299, 89}));
    EXPECT_FALSE(screen->shouldToggleExpansion({10, 90}));

    EXPECT_EQ(screen->currentTaskValue().toJSON(), "{}");
    EXPECT_TRUE(screen->applyTaskValue(*Value::parseJSON(R"({"text":"x"})")));
    EXPECT_EQ(screen->taskID(), std::nullopt);
    EXPECT_FALSE(screen->hasViolations());

    // No task was set and no view loaded, and the questions about the task must still answer with
    // empty results.
    auto without = std::make_shared<InboxTaskDouble>();
    EXPECT_EQ(without->taskTitle(), std::nullopt);
    EXPECT_FALSE(without->hasViolations());
    EXPECT_EQ(without->bulletPointsText(), "");
}

TEST_F(InboxTaskBaseTest, AStateReadsCollapsedUntilItHoldsTrue) {
    InboxViewState state;
    EXPECT_FALSE(state.isExpanded());
    EXPECT_EQ(state.isExpandedKey(), "is_expanded");
    // The number 1 under the key is not the boolean true, so it reads as collapsed. setIsExpanded
    // then replaces it, leaving a single entry.
    state.setViewState(Value::Dictionary{{"is_expanded", 1}});
    EXPECT_FALSE(state.isExpanded());
    state.setIsExpanded(true);
    EXPECT_EQ(Value(state.viewState()).toJSON(), R"({"is_expanded":true})");
    EXPECT_TRUE(state.isExpanded());
}

TEST_F(InboxTaskBaseTest, ATaskKindWithoutItsBottomViewStopsTheProgram) {
    // The threadsafe style runs the test program anew for the child process instead of continuing
    // from a fork, which holds up even if threads are running. The base class is built directly,
    // so its own setUpBottomView is reached while the view loads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::make_shared<InboxTaskViewController>()->loadViewIfNeeded(),
                 "Function \"setUpBottomView\" must be overridden by a subclass");
}
