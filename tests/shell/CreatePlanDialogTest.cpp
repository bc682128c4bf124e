/*
 * Drives the plan dialog, which offers a control card and an optional collect card, by sending it
 * models as script text. A model is either accepted and shown or refused with the page left as it
 * was, and the script call reports which as "true" or "false". Card taps run script functions that
 * log their names, while cancel dismisses the dialog without running one. The last test skips the
 * script route and gives a model to a controller whose view isn't loaded yet.
 */
#include <gtest/gtest.h>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/workspaces/CreateGroupPolicyPlanModalViewController.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "tests/shell/ModalDialogFixture.h"

namespace {
// Leaving out fn gives a card whose callback is undefined, which the refusal test uses for its
// collect card.
const char* kCards =
    "var card = function (title, icon, fn) {"
    "    return {title: title, description: title + ' text', iconName: icon, onButtonPressedCallback: fn};"
    "};";
// An empty collect object is valid and means that there is no collect card; leaving the key out
// gets the model refused.
const char* kControlOnly =
    "{data: {title: 'T', collect: {}, control: card('Control', 'control_icon', '_function#0')}}";
const char* kBoth =
    "{data: {title: 'U', collect: card('Collect', 'collect_icon', '_function#1'),"
    " control: card('Control 2', 'control_icon', '_function#0')}}";
// The order matters: '_function#0' in a model is the control recorder and '_function#1' the
// collect one.
const char* kFunctions = "[record('control'), record('collect')]";
}  // namespace

class CreatePlanDialogTest : public ModalDialogFixture {
protected:
    void SetUp() override {
        ModalDialogFixture::SetUp();
        // The two icons differ in size, so an image's width tells which was loaded: 5 for control,
        // 6 for collect.
        writeResource("control_icon.png", *ImageCodec::encodePNG(ImageBitmap(5, 5)));
        writeResource("collect_icon.png", *ImageCodec::encodePNG(ImageBitmap(6, 6)));
        eval(kCards);
    }

    // Sends the parcel with both recorders and returns the script's answer as text, "true" when
    // the page took the model.
    std::string model(const std::string& parcel) {
        return evalString("model(" + parcel + ", " + kFunctions + ")");
    }

    // The parts of the collect card, which have to be hidden and shown together; checking the
    // outline alone would miss a label left behind.
    static std::vector<std::shared_ptr<UIView>> collectViews(
        const CreateGroupPolicyPlanModalViewController& page) {
        return {page.collectRoundedShadowOutlineView(), page.collectPolicyIconImageView(),
                page.collectPolicyDescriptionLabel(), page.collectPolicyTitleLabel()};
    }
};

TEST_F(CreatePlanDialogTest, AnEmptyCollectShowsOnlyTheControlCardUntilAModelBringsItBack) {
    eval("openDialog('CreateGroupPolicyPlanModalView')");
    auto page = dialog<CreateGroupPolicyPlanModalViewController>();
    ASSERT_NE(page, nullptr);
    settle();
    EXPECT_EQ(model(kControlOnly), "true");
    for (const auto& view : collectViews(*page)) EXPECT_TRUE(view->isHidden());
    EXPECT_EQ(page->titleLabel()->text(), "T");
    EXPECT_EQ(page->controlPolicyTitleLabel()->text(), "Control");
    EXPECT_EQ(page->controlPolicyDescriptionLabel()->text(), "Control text");
    EXPECT_EQ(page->controlPolicyIconImageView()->image()->size().width, 5);
    EXPECT_EQ(page->mainContainer()->layer()->cornerRadius(), 7.5);
    EXPECT_TRUE(page->mainContainer()->layer()->masksToBounds());
    EXPECT_EQ(page->cancelButton()->titleForState(UIControlStateNormal), "Cancel");
    auto control = page->controlRoundedShadowOutlineView();
    EXPECT_EQ(control->layer()->borderColor(), UIColorTallyvane::lightGray());
    EXPECT_EQ(control->layer()->cornerRadius(), 10);

    // A card can be tapped repeatedly: each tap runs its function, and the dialog stays open and
    // attached.
    ASSERT_TRUE(AppDriver::tapView(control));
    ASSERT_TRUE(AppDriver::tapView(control));
    settle();
    EXPECT_EQ(calls(), "control control");
    EXPECT_FALSE(page->isExiting());
    EXPECT_NE(page->parentViewController(), nullptr);

    // The collect card follows the next model; its tap runs the new collect function.
    EXPECT_EQ(model(kBoth), "true");
    // The earlier empty collect must not stick, so the same views have to come back with the new
    // model.
    for (const auto& view : collectViews(*page)) EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(page->titleLabel()->text(), "U");
    EXPECT_EQ(page->collectPolicyTitleLabel()->text(), "Collect");
    EXPECT_EQ(page->collectPolicyIconImageView()->image()->size().width, 6);
    ASSERT_TRUE(AppDriver::tapView(page->collectRoundedShadowOutlineView()));
    EXPECT_EQ(calls(), "control control collect");
}

TEST_F(CreatePlanDialogTest, UnusableModelsAreRefusedAndChangeNothing) {
    eval("openDialog('CreateGroupPolicyPlanModalView')");
    auto page = dialog<CreateGroupPolicyPlanModalViewController>();
    ASSERT_NE(page, nullptr);
    settle();
    // Puts a known good model in place first, so the loop can tell a refused model from one that
    // was partly applied.
    ASSERT_EQ(model(kControlOnly), "true");
    // Most cases spoil one thing: a missing control or collect, a control that isn't an object, a
    // numeric icon name, or a callback that is plain text. The last has a valid control but a
    // collect card without a function, so a collect that isn't empty needs its callback too.
    for (const char* parcel : {
             "{}",
             "{data: 5}",
             "{data: {title: 'X', collect: {}}}",
             "{data: {title: 'X', collect: {}, control: 'card'}}",
             "{data: {title: 'X', control: card('C', 'control_icon', '_function#0')}}",
             "{data: {title: 'X', collect: {}, control: card('C', 7, '_function#0')}}",
             "{data: {title: 'X', collect: {}, control: card('C', 'control_icon', 'text')}}",
             "{data: {title: 'X', collect: card('K', 'collect_icon'), control: card('C', 'control_icon', "
             "'_function#0')}}",
         }) {
        SCOPED_TRACE(parcel);
        EXPECT_EQ(model(parcel), "false");
        // The parcels that carry a title use 'X', so "T" shows that not even the title was taken
        // before the refusal.
        EXPECT_EQ(page->titleLabel()->text(), "T");
        EXPECT_TRUE(page->collectRoundedShadowOutlineView()->isHidden());
    }
    // A title update with data applies the title only.
    EXPECT_EQ(model(std::string("{setTitle: 'New', data: ") + "{title: 'X', collect: {}, control: card('C', "
                                                              "'control_icon', '_function#0')}}"),
              "true");
    EXPECT_EQ(page->titleLabel()->text(), "T");
    EXPECT_EQ(page->controlPolicyTitleLabel()->text(), "Control");
}

TEST_F(CreatePlanDialogTest, CancelClosesOnceWithoutCallingACard) {
    eval("openDialog('CreateGroupPolicyPlanModalView')");
    auto page = dialog<CreateGroupPolicyPlanModalViewController>();
    ASSERT_NE(page, nullptr);
    settle();
    // Both cards are live here, so an empty call log at the end covers the two of them.
    ASSERT_EQ(model(kBoth), "true");
    auto cancel = page->cancelButton();
    ASSERT_TRUE(AppDriver::tapView(cancel));
    // Checked before any settling: the exit has begun and the button no longer takes touches, but
    // the page stays attached until the animation ends.
    EXPECT_TRUE(page->isExiting());
    EXPECT_FALSE(cancel->isUserInteractionEnabled());
    EXPECT_EQ(page->mainContainer()->alpha(), 0);  // the card is on its way out
    EXPECT_NE(page->parentViewController(), nullptr);
    // Gives the exit time to finish, after which the page has left its parent.
    settle(0.2);
    EXPECT_EQ(page->parentViewController(), nullptr);
    // This message would point to a second dismissal after the page had already gone.
    EXPECT_FALSE(logged("Attempted to dismiss modal, but there is nothing to dismiss"));
    EXPECT_EQ(calls(), "");
}

// Builds the controller directly, so nothing loads its view before the model arrives.
TEST_F(CreatePlanDialogTest, AModelGivenBeforeTheViewLoadsIsShownOnceItLoads) {
    auto page = std::make_shared<CreateGroupPolicyPlanModalViewController>();
    // The callback is a wrapped script function instead of a '_function#0' reference, and the card
    // has no description, yet the model is accepted.
    Value control = Value::Dictionary{
        {"title", Value("Control")},
        {"iconName", Value("control_icon")},
        {"onButtonPressedCallback", eval("(function () { calls.push('c'); })").toWrappedValue()}};
    Value model = Value::Dictionary{
        {"data", Value::Dictionary{
                     {"title", Value("Early")}, {"collect", Value::Dictionary{}}, {"control", control}}}};
    ASSERT_FALSE(page->isViewLoaded());
    EXPECT_TRUE(page->setViewModel(model));
    // A refused model must not replace the one already waiting, so "Early" is still what appears
    // after loading.
    EXPECT_FALSE(page->setViewModel(Value::Dictionary{{"data", Value::Dictionary{}}}));
    // Asking for the view is what loads it, and the stored model has to reach the labels at that
    // point.
    page->view();
    EXPECT_EQ(page->titleLabel()->text(), "Early");
    EXPECT_TRUE(page->collectRoundedShadowOutlineView()->isHidden());
    EXPECT_EQ(page->controlPolicyTitleLabel()->text(), "Control");
}
