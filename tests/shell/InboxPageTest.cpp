/*
 * Checks the Inbox page from the scripts' side: models and operations go in through the bridge,
 * and the tests read the answers, the log and the page's views. InboxPageTest first writes the
 * images and then pushes the page, so each test starts with a fresh one. Within a test the steps
 * build on each other: flags such as shouldRefreshEmptyState(), the banner's dismissal and hidden
 * buttons carry over from one call to the next, so reordering steps changes the results. The later
 * tests cover layout, scroll position, keyboard, rotation and the page's release.
 */
#include <gtest/gtest.h>

#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/webkit/WKWebView.h"
#include "tests/shell/InboxPageFixture.h"

namespace {
// Two frames of 2 x 1 pixels.
std::string twoFrameGIF() {
    // The lengths are given because the bytes contain zeros, at which a plain C string would end.
    // Whoever edits a literal must adjust its length: 19 here, 23 for each of the two below.
    std::string header("GIF89a\x02\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\xff", 19);
    std::string red(
        "\x21\xf9\x04\x00\x14\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00", 23);
    std::string blue(
        "\x21\xf9\x04\x04\x05\x00\x00\x00\x2c\x01\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x4c\x01\x00", 23);
    return header + red + blue + ";";
}

// The images are told apart by their width, so each file written in SetUp should keep a size of
// its own.
std::string png(int width, int height) {
    return *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(width, height)));
}

// Depends on the order of the banner's children: the label is the second one. The result is null
// if that child is not a label.
std::shared_ptr<UILabel> dismissLabel(const InboxViewController& page) {
    return std::dynamic_pointer_cast<UILabel>(page.serverMessagesContainerView()->subviews().at(1));
}

// The page hands the button out as a plain view; the cast gives access to its titles, images and
// insets, and yields null for any other type.
std::shared_ptr<UIButton> buttonBelowCards(const InboxViewController& page) {
    return std::dynamic_pointer_cast<UIButton>(page.showHiddenTasksView());
}
}  // namespace

// Fixture with a pushed page and images of distinct widths: the animated ones are 2 wide, the
// offline icon 3, the invitation 4 and the binoculars 5. stateCard() relies on this to say which
// image is showing.
class InboxPageTest : public InboxPageFixture {
protected:
    void SetUp() override {
        InboxPageFixture::SetUp();
        writeResource("empty_inbox.gif", twoFrameGIF());
        writeResource("other_inbox.gif", twoFrameGIF());
        writeResource("inbox_offline_state_icon.png", png(3, 3));
        writeResource("inbox_invite.png", png(4, 4));
        writeResource("icon_binoculars.png", png(5, 5));
        inbox = pushInbox();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use inbox
        // without checking it.
        ASSERT_NE(inbox, nullptr);
    }

    // The state card's content in one line: title | message | image size | web view shown.
    std::string stateCard() const {
        auto image = inbox->stateImageView()->image();
        std::string size = image ? std::to_string(static_cast<int>(image->size().width)) : "none";
        std::string shown = inbox->stateImageView()->isHidden() ? "web" : "image";
        // Equal flags give "both", whether the two views are shown or hidden together; a correct
        // card shows exactly one.
        if (inbox->podcastWebView()->isHidden() == inbox->stateImageView()->isHidden()) shown = "both";
        return inbox->stateTitleLabel()->text() + " | " + inbox->stateMessageLabel()->text() + " | " + size +
               " | " + shown;
    }
    // Looks at the view's own flag, not at its ancestors: a button can count as shown inside a
    // hidden card.
    bool isShown(const std::shared_ptr<UIView>& view) const { return !view->isHidden(); }
};

// Walks the banner through its life: hidden at first, shown by a model, recoloured by later ones
// and finally dismissed by a tap, after which further models no longer reach it.
TEST_F(InboxPageTest, ANewPageTurnsItsIndicatorAndShowsTheBannerUntilTheUserDismissesIt) {
    EXPECT_EQ(inbox->name(), "InboxView");
    EXPECT_TRUE(inbox->isActivityIndicatorAnimating());
    EXPECT_TRUE(inbox->activityIndicator()->isAnimating());
    EXPECT_FALSE(isShown(inbox->emptyStateView()));
    EXPECT_FALSE(isShown(inbox->showHiddenTasksView()));
    EXPECT_FALSE(isShown(inbox->emptyStateShowHiddenTasksButton()));
    EXPECT_FALSE(isShown(inbox->serverMessagesContainerView()));

    // The texts of the levels are joined without a separator, 'A' and 'I' to "AI", and info
    // decides the colour although alert is present too.
    EXPECT_EQ(evalString("model({serverMessagesBanner: {alert: 'A', info: 'I'}})"), "true");
    EXPECT_TRUE(isShown(inbox->serverMessagesContainerView()));
    EXPECT_EQ(inbox->serverMessagesLabel()->text(), "AI");
    EXPECT_EQ(inbox->serverMessagesContainerView()->backgroundColor(),
              UIColorTallyvane::serverMessagesBannerInfo());

    // Every level alone colours the banner; empty texts keep the colour it had.
    eval("model({serverMessagesBanner: {alert: 'Down', warn: ''}})");
    // The empty warn text adds nothing and does not take the colour either, so alert keeps it.
    EXPECT_EQ(inbox->serverMessagesLabel()->text(), "Down");
    EXPECT_EQ(inbox->serverMessagesContainerView()->backgroundColor(),
              UIColorTallyvane::serverMessagesBannerAlert());
    // The 5 is not a string and counts as absent; otherwise info would have set the colour, as it
    // did above.
    eval("model({serverMessagesBanner: {warn: 'Slow', info: 5}})");
    EXPECT_EQ(inbox->serverMessagesContainerView()->backgroundColor(),
              UIColorTallyvane::serverMessagesBannerWarn());
    // A model without any level clears the text but leaves the colour of the last one.
    eval("model({serverMessagesBanner: {}})");
    EXPECT_EQ(inbox->serverMessagesLabel()->text(), "");
    EXPECT_EQ(inbox->serverMessagesContainerView()->backgroundColor(),
              UIColorTallyvane::serverMessagesBannerWarn());

    auto dismiss = dismissLabel(*inbox);
    ASSERT_NE(dismiss, nullptr);
    EXPECT_EQ(dismiss->text(), "Dismiss");
    ASSERT_TRUE(AppDriver::tapView(dismiss));
    // The flag outlives the tap and is what later models run into.
    EXPECT_TRUE(inbox->wasServerMessagesBannerDismissed());
    EXPECT_FALSE(isShown(inbox->serverMessagesContainerView()));

    // The model still counts as handled, but a dismissed banner stays hidden and does not even
    // take over the new text.
    EXPECT_EQ(evalString("model({serverMessagesBanner: {warn: 'New', info: 'Texts'}})"), "true");
    EXPECT_FALSE(isShown(inbox->serverMessagesContainerView()));
    EXPECT_EQ(inbox->serverMessagesLabel()->text(), "");
}

// The page goes through the known keys and stops at the first whose value has the right type,
// answering "true"; with no such key it answers "false". A script that wants two changes has to
// send two models.
TEST_F(InboxPageTest, EachModelHandlesOnlyItsFirstUsableKey) {
    // '_function#0' in a model stands for the first entry of the function list sent along with it.
    eval("var f = record('f'); var g = record('g');");
    // The cases are evaluated one by one, not in a loop, because each has its own checks and
    // starts from the state the previous one left.
    struct Case {
        const char* model;
        const char* answer;
    } cases[] = {
        {"model({setTitle: {text: 'Inbox'}, updateTasks: {tasks: [{taskID: 'T'}]}})", "true"},
        {"model({updateTasks: {tasks: 'x'}})", "true"},
        {"model({updateTasks: 'not a dictionary', setOnTaskSubmit: '_function#0'}, [g])", "true"},
        {"model({updateTasks: {tasks: []}, setOnTaskDismiss: '_function#0'}, [f])", "true"},
        {"model({setOnTaskSubmit: 'not a function'})", "false"},
        {"model({other: 1})", "false"},
    };
    // The title only.
    EXPECT_EQ(evalString(cases[0].model), cases[0].answer);
    EXPECT_EQ(inbox->navigationItem()->title(), "Inbox");
    // The tasks in the same model were not looked at: the list is still empty and the indicator
    // still turns.
    EXPECT_TRUE(inbox->tasks().asArray().empty());
    EXPECT_TRUE(inbox->isActivityIndicatorAnimating());

    // No list: logged, nothing changes.
    EXPECT_EQ(evalString(cases[1].model), cases[1].answer);
    // The answer is "true" all the same: updateTasks held a dictionary and so was the key to
    // handle, even though the list inside was unusable.
    EXPECT_TRUE(logged("[info] Unable to find `tasks` in the model"));
    EXPECT_TRUE(inbox->isActivityIndicatorAnimating());

    // A value of another type counts as absent: the next key applies.
    EXPECT_EQ(evalString(cases[2].model), cases[2].answer);
    EXPECT_TRUE(inbox->onTaskSubmit().isCallable());

    // The tasks only: indicator and state card hidden, the button below the cards as it was.
    inbox->showEmptyState(Value::Dictionary());
    ASSERT_TRUE(isShown(inbox->emptyStateView()));
    // Shown by hand, so that the check below can tell "left alone" from "hidden". The model does
    // not mention the button, and that must not change it.
    inbox->showHiddenTasksView()->setHidden(false);
    EXPECT_EQ(evalString(cases[3].model), cases[3].answer);
    EXPECT_FALSE(inbox->isActivityIndicatorAnimating());
    EXPECT_FALSE(inbox->activityIndicator()->isAnimating());
    EXPECT_FALSE(isShown(inbox->emptyStateView()));
    EXPECT_TRUE(isShown(inbox->showHiddenTasksView()));
    // The callback in the same model was passed over because updateTasks came first.
    EXPECT_TRUE(inbox->onTaskDismiss().isAbsent());

    EXPECT_EQ(evalString(cases[4].model), cases[4].answer);
    EXPECT_EQ(evalString(cases[5].model), cases[5].answer);
    EXPECT_TRUE(logged("Model not handled: {\"other\":1}"));

    // A later function replaces only its own callback.
    ScriptValue submit = inbox->onTaskSubmit();
    EXPECT_EQ(evalString("model({setOnShowHiddenTasks: '_function#0'}, [f])"), "true");
    // Compares identity: the submit callback is still the same function object, not merely some
    // callable.
    EXPECT_TRUE(inbox->onTaskSubmit().isSameValue(submit));
    EXPECT_EQ(evalString("model({updateTasks: {tasks: [], shouldShowHiddenTasksButton: false, "
                         "shouldForceExpandFirstTask: true}})"),
              "true");
    // An explicit false hides the button, unlike the missing key above.
    EXPECT_FALSE(isShown(inbox->showHiddenTasksView()));
    EXPECT_TRUE(inbox->shouldForceExpandFirstTask());
}

// An operation's "true" says that its name is known, not that it had an effect. Missing or
// mistyped arguments and unknown tasks are passed over quietly.
TEST_F(InboxPageTest, OperationsAnswerTrueOrLogTheUnknownName) {
    // The view tree serves as a baseline: an equal dump later means that nothing visible changed.
    auto before = AppDriver::dumpViewTree();
    EXPECT_EQ(evalString("call('cancelPTR', {})"), "true");
    EXPECT_FALSE(inbox->refreshControl()->isRefreshing());
    EXPECT_EQ(AppDriver::dumpViewTree(), before);

    // Names are matched with their case, so a capital C makes this one unknown.
    EXPECT_EQ(evalString("call('CancelPTR', {})"), "false");
    EXPECT_TRUE(logged("[info] Unable to invoke method named: CancelPTR"));

    // Each entry lacks a usable argument or names a task that does not exist, since no tasks were
    // sent in this test.
    for (const char* operation :
         {"call('toggleTaskInteraction', {})",
          "call('toggleTaskInteraction', {taskID: 'T', shouldEnableTask: 1})",
          "call('startTaskLoadingSpinner', {taskID: 'T'})", "call('stopTaskLoadingSpinner', {})",
          "call('openInboxTaskByID', {})", "call('openCropView', {})"}) {
        SCOPED_TRACE(operation);
        EXPECT_EQ(evalString(operation), "true");
    }
    EXPECT_EQ(AppDriver::dumpViewTree(), before);
    // No task holds an identifier yet.
    EXPECT_EQ(evalString("JSON.stringify(call('getTaskValue', {taskID: 'T'}))"), "{}");
    // Unlike the operations above, setting a value reports that no task took it.
    EXPECT_EQ(evalString("call('setTaskValue', {taskID: 'T', taskValue: {}})"), "false");
}

// Whether a call fills the card depends on shouldRefreshEmptyState(): it is set on a new page and
// after a pull, and a complete fill clears it. forceRefresh fills regardless. A call that does not
// fill still shows the card with its old content.
TEST_F(InboxPageTest, TheEmptyStateFillsOnItsFirstShowingAfterAPullOrWhenForced) {
    eval("model({setOnPullToRefresh: '_function#0'}, [record('pull')])");
    EXPECT_EQ(evalString("call('showEmptyState', {imageName: 'empty_inbox', title: 'T1', message: 'M1'})"),
              "true");
    EXPECT_TRUE(isShown(inbox->emptyStateView()));
    EXPECT_TRUE(isShown(inbox->emptyStateShowHiddenTasksButton()));
    EXPECT_FALSE(isShown(inbox->showHiddenTasksView()));
    EXPECT_FALSE(inbox->isActivityIndicatorAnimating());
    EXPECT_EQ(stateCard(), "T1 | M1 | 2 | image");
    EXPECT_EQ(inbox->stateImageView()->image()->images().size(), 2u);  // animated

    // Already filled once, so the new title, message and image are all ignored.
    eval("call('showEmptyState', {imageName: 'other_inbox', title: 'T2', message: 'M2'})");
    EXPECT_EQ(stateCard(), "T1 | M1 | 2 | image");
    eval("call('showEmptyState', {imageName: 'missing', title: 'T3', message: 'M3', forceRefresh: true})");
    // An image that cannot be found clears the old one instead of keeping it beside the new texts.
    EXPECT_EQ(stateCard(), "T3 | M3 | none | image");
    eval(
        "call('showEmptyState', {imageName: 'empty_inbox', title: 'T4', message: 'M4', forceRefresh: "
        "'yes'})");
    // 'yes' is a string, not a boolean, and does not force anything.
    EXPECT_EQ(stateCard(), "T3 | M3 | none | image");

    // The user pulls: the scripts hear it without arguments and the next call fills again.
    ASSERT_TRUE(UIRefreshControl::pullToRefresh(*inbox->inboxScrollView()));
    EXPECT_EQ(events(), "pull");
    // The pull only sets the flag; the content changes with the next call that brings enough to
    // fill it.
    EXPECT_TRUE(inbox->shouldRefreshEmptyState());
    // Without a message the earlier content stays, and so does the need to fill.
    eval("call('showEmptyState', {imageName: 'empty_inbox', title: 'T5'})");
    EXPECT_EQ(stateCard(), "T3 | M3 | none | image");
    // Had this call cleared the flag, the next complete one would be ignored.
    EXPECT_TRUE(inbox->shouldRefreshEmptyState());

    // Pairs a podcast URL with the view expected in the card. Schemes are compared without regard
    // to case, so the capitalised file and script forms are refused as well. A relative path is
    // still a URL and loads, while a text with spaces and the empty string are not and leave the
    // image.
    struct Case {
        const char* url;
        const char* shown;
    } cases[] = {
        // Any string that forms a URL loads, but for a script or a local file.
        {"https://media.example.com/episode?id=4", "web"},
        {"", "image"},
        {"file:///etc/passwd", "image"},
        {"FILE:///etc/passwd", "image"},
        {"javascript:alert(1)", "image"},
        {"JavaScript:alert(1)", "image"},
        {"app-scheme://open", "web"},
        {"https:///episode", "web"},
        {"episodes/4", "web"},
        {"not a url", "image"},
        {"HTTP://media.example.com/a", "web"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Overwrites the last request with one that has no URL. Without this, a refused case would
        // still show the URL of the case before it.
        inbox->podcastWebView()->loadRequest(NSURLRequest(nullptr));
        eval(std::string("call('showEmptyState', {imageName: 'empty_inbox', title: 'T', message: 'M', "
                         "forceRefresh: true, podcast_url: '") +
             c.url + "'})");
        EXPECT_EQ(stateCard(), std::string("T | M | 2 | ") + c.shown);
        auto request = inbox->podcastWebView()->lastRequest();
        // The marker request is always there, so a missing one means that the web view lost it,
        // not that nothing was loaded.
        ASSERT_TRUE(request);
        if (std::string(c.shown) == "web") {
            ASSERT_NE(request->URL(), nullptr);
            // The string arrives unchanged; the capital scheme of the last case is not lowered.
            EXPECT_EQ(request->URL()->absoluteString(), c.url);
            EXPECT_EQ(request->timeoutInterval(), 60);
            EXPECT_EQ(request->cachePolicy(), NSURLRequestCachePolicy::UseProtocolCachePolicy);
        } else {
            EXPECT_EQ(request->URL(), nullptr);  // nothing loaded
        }
    }
}

// Compares the two special states. Offline resets the card to its image and ends whatever was
// going on, while the unvalidated state changes the texts, the picture and the inner button but
// leaves the rest as it finds it.
TEST_F(InboxPageTest, OfflineAndUnvalidatedStatesShowTheirOwnContent) {
    // Refreshing and the lower button are switched on by hand so that the call has something to
    // end and to hide.
    inbox->refreshControl()->beginRefreshing();
    inbox->showHiddenTasksView()->setHidden(false);
    EXPECT_EQ(evalString("call('showOfflineState', {title: 5})"), "true");
    // A title of the wrong type and a missing message both become empty texts; the width 3
    // identifies the offline icon.
    EXPECT_EQ(stateCard(), " |  | 3 | image");
    EXPECT_TRUE(isShown(inbox->emptyStateView()));
    EXPECT_FALSE(isShown(inbox->showHiddenTasksView()));
    EXPECT_FALSE(isShown(inbox->emptyStateShowHiddenTasksButton()));
    EXPECT_FALSE(inbox->isActivityIndicatorAnimating());
    EXPECT_FALSE(inbox->refreshControl()->isRefreshing());
    // Offline content does not count as a fill, so the next empty state fills the card without
    // being forced.
    EXPECT_TRUE(inbox->shouldRefreshEmptyState());

    // The unvalidated state leaves the web view, the image's visibility and the lower button.
    eval(
        "call('showEmptyState', {imageName: 'empty_inbox', title: 'T', message: 'M', "
        "podcast_url: 'https://media.example.com/p'})");
    // Switched on again because showOfflineState ended both. This time the button has to survive
    // and the refreshing has to stop.
    inbox->showHiddenTasksView()->setHidden(false);
    inbox->refreshControl()->beginRefreshing();
    EXPECT_EQ(evalString("call('showUnvalidatedState', {})"), "true");
    // The width 4 shows that the picture was replaced although its view is hidden behind the web
    // view from the podcast above.
    EXPECT_EQ(stateCard(),
              "Check Your Email | Please log out and sign in again to validate your account before joining "
              "your team. | 4 | web");
    EXPECT_TRUE(isShown(inbox->showHiddenTasksView()));
    EXPECT_FALSE(isShown(inbox->emptyStateShowHiddenTasksButton()));
    EXPECT_FALSE(inbox->refreshControl()->isRefreshing());
    // Still cleared by the fill before; this state does not ask for a new one.
    EXPECT_FALSE(inbox->shouldRefreshEmptyState());

    // Offline after a first fill: an empty state without forceRefresh keeps the offline content.
    eval("call('showOfflineState', {title: 'Offline', message: 'No network'})");
    eval("call('showEmptyState', {imageName: 'empty_inbox', title: 'T', message: 'M'})");
    // The earlier fill had cleared the flag and going offline did not set it again, so these texts
    // are ignored. Offline did bring the image back in place of the web view.
    EXPECT_EQ(stateCard(), "Offline | No network | 3 | image");
    EXPECT_TRUE(isShown(inbox->emptyStateShowHiddenTasksButton()));
}

// Pins the page's fixed numbers: colours, spacing, sizes and the look shared by the two buttons. A
// deliberate design change has to be repeated here.
TEST_F(InboxPageTest, TheFrameHasItsNumbersAndBothButtonsCallTheScripts) {
    auto root = inbox->view();
    EXPECT_EQ(root->backgroundColor(), UIColorTallyvane::background());
    EXPECT_TRUE(inbox->inboxScrollView()->alwaysBounceVertical());
    EXPECT_EQ(inbox->inboxScrollView()->backgroundColor(), UIColorTallyvane::background());
    EXPECT_EQ(inbox->activityIndicator()->activityIndicatorViewStyle(),
              UIActivityIndicatorViewStyle::WhiteLarge);
    EXPECT_EQ(inbox->activityIndicator()->color(), UIColorTallyvane::activityIndicatorGray());

    // The order of the children matters: the card's background comes first, so the stack and the
    // button are drawn above it.
    const auto& state = inbox->emptyStateView()->subviews();
    ASSERT_EQ(state.size(), 3u);
    auto card = state[0];
    EXPECT_EQ(card->backgroundColor(), UIColor::whiteColor());
    EXPECT_EQ(card->layer()->cornerRadius(), 8);
    // Masking would cut off the layer's own shadow.
    EXPECT_FALSE(card->layer()->masksToBounds());
    EXPECT_EQ(card->layer()->shadowColor(), UIColor::blackColor());
    EXPECT_FLOAT_EQ(card->layer()->shadowOpacity(), 0.045f);
    EXPECT_EQ(card->layer()->shadowOffset(), CGSize(3, 5));
    EXPECT_EQ(card->layer()->shadowRadius(), 5);
    auto stack = std::dynamic_pointer_cast<UIStackView>(state[1]);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->spacing(), 20);
    EXPECT_EQ(stack->axis(), UILayoutConstraintAxis::Vertical);
    EXPECT_EQ(stack->alignment(), UIStackViewAlignment::Center);
    // The arranged order is the order from top to bottom. The web view has its place in the stack
    // at all times and is swapped with the image by hiding one of them.
    EXPECT_EQ(stack->arrangedSubviews(),
              (std::vector<std::shared_ptr<UIView>>{inbox->stateImageView(), inbox->stateTitleLabel(),
                                                    inbox->stateMessageLabel(), inbox->podcastWebView()}));
    EXPECT_EQ(inbox->podcastWebView()->contentMode(), UIViewContentMode::ScaleAspectFill);
    EXPECT_TRUE(inbox->stateTitleLabel()->font()->isBold());
    EXPECT_EQ(inbox->stateTitleLabel()->font()->pointSize(), 18);
    EXPECT_EQ(inbox->stateMessageLabel()->numberOfLines(), 2);

    eval("call('showEmptyState', {imageName: 'empty_inbox', title: 'T', message: 'M'})");
    eval("model({updateTasks: {tasks: [], shouldShowHiddenTasksButton: true}})");
    // updateTasks hid the state card, even with an empty list; this brings it back before the
    // frames are read. The empty arguments change none of its content.
    eval("call('showEmptyState', {})");
    settle();
    EXPECT_EQ(inbox->stateImageView()->frame().size, CGSize(140, 140));
    EXPECT_EQ(inbox->podcastWebView()->frame().size, CGSize(300, 102));
    EXPECT_EQ(inbox->emptyStateShowHiddenTasksButton()->frame().size, CGSize(176, 38));
    EXPECT_EQ(inbox->serverMessagesContainerView()->frame().size.height, 90);
    // The banner sits on the bottom edge of the page and keeps its height of 90 while hidden.
    EXPECT_EQ(inbox->serverMessagesContainerView()->frame().maxY(), root->bounds().maxY());

    eval("model({setOnShowHiddenTasks: '_function#0'}, [record('hidden')])");
    auto lower = buttonBelowCards(*inbox);
    ASSERT_NE(lower, nullptr);
    // Both buttons have to look the same, so one set of checks runs over the two.
    for (const auto& button : {lower, inbox->emptyStateShowHiddenTasksButton()}) {
        auto icon = button->imageForState(UIControlStateNormal);
        ASSERT_NE(icon, nullptr);
        // 5 by 5 is the binoculars file from SetUp.
        EXPECT_EQ(icon->size(), CGSize(5, 5));
        EXPECT_EQ(button->titleForState(UIControlStateNormal), "Show Hidden Tasks");
        EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColorTallyvane::textSupporting());
        EXPECT_FALSE(button->titleLabel()->font()->isBold());
        EXPECT_EQ(button->titleLabel()->font()->pointSize(), 14);
        EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{10, 20, 10, 10}));
        // Insets run top, left, bottom, right: the icon moves 15 to the left, into the 20 of
        // padding that the content has there.
        EXPECT_EQ(button->imageEdgeInsets(), (UIEdgeInsets{0, -15, 0, 0}));
        EXPECT_EQ(button->layer()->borderWidth(), 1);
        EXPECT_EQ(button->layer()->borderColor(), UIColorTallyvane::border());
        EXPECT_EQ(button->layer()->cornerRadius(), 4);
        EXPECT_TRUE(button->clipsToBounds());
        // The highlight is a single coloured pixel, which the button stretches over its
        // background. The normal state has no such image, so the colour appears during a touch.
        auto highlighted = button->backgroundImageForState(UIControlStateHighlighted);
        ASSERT_NE(highlighted, nullptr);
        auto pixel = highlighted->bitmap();
        ASSERT_TRUE(pixel);
        EXPECT_EQ(highlighted->size(), CGSize(1, 1));
        EXPECT_EQ(pixel->pixel(0, 0)[0], 0xEE);
        EXPECT_EQ(pixel->pixel(0, 0)[2], 0xE7);
        EXPECT_EQ(button->backgroundImageForState(UIControlStateNormal), nullptr);
    }

    // Each button's tap recogniser calls the scripts; the buttons take their size from their
    // content, which the headless layout does not measure, so the recogniser is driven directly.
    for (const auto& button : {lower, inbox->emptyStateShowHiddenTasksButton()}) {
        // Exactly one recogniser: a second one could call the scripts twice for one tap.
        ASSERT_EQ(button->gestureRecognizers().size(), 1u);
        auto tap = std::dynamic_pointer_cast<UITapGestureRecognizer>(button->gestureRecognizers()[0]);
        ASSERT_NE(tap, nullptr);
        tap->setState(UIGestureRecognizerState::Ended);
    }
    // One event from each button; the handler is shared.
    EXPECT_EQ(events(), "hidden hidden");
}

// Needs real cards above the button, so two tasks are sent. The geometry is checked first because
// the tap at the end works only on a button that lies in view.
TEST_F(InboxPageTest, TheButtonBelowTheCardsEndsTheContentAndATapOnItCallsTheScripts) {
    eval("model({setOnShowHiddenTasks: '_function#0'}, [record('hidden')])");
    eval(
        "model({updateTasks: {tasks: [{taskID: 'H', title: 'Hello', message: 'there', data: {type: "
        "'Welcome'}}, {taskID: 'S', data: {type: 'SingleChoice', buttonText: 'Go'}}], "
        "shouldShowHiddenTasksButton: true}})");
    // The frames below are valid only after this layout pass.
    settle();
    ASSERT_EQ(inbox->inboxTaskViewControllers().size(), 2u);
    auto scroll = inbox->inboxScrollView();
    auto button = buttonBelowCards(*inbox);
    ASSERT_TRUE(isShown(button));
    CGRect frame = button->frame();
    // Adds the button's frame to the message of any check that fails from here on.
    SCOPED_TRACE(std::to_string(frame.minX()) + " " + std::to_string(frame.minY()) + " " +
                 std::to_string(frame.width()) + " " + std::to_string(frame.height()));
    EXPECT_GT(frame.width(), 0);
    EXPECT_GT(frame.height(), 0);
    // 10 below the cards (the gap a rebuild sets), 20 above the end of the content, centred,
    // and in sight.
    EXPECT_EQ(frame.minY(), inbox->contentView()->frame().maxY() + 10);
    EXPECT_EQ(scroll->contentSize().height, frame.maxY() + 20);
    EXPECT_EQ(scroll->contentSize().width, scroll->bounds().width());
    EXPECT_EQ(frame.midX(), scroll->bounds().midX());
    // The intersection equals the frame only if no part of the button lies outside the visible
    // area.
    EXPECT_EQ(scroll->bounds().intersection(frame), frame);

    // Both buttons carry this title; here the state card with the other one is hidden, so the tap
    // reaches the button below the cards.
    play("tap Show Hidden Tasks\n");
    EXPECT_EQ(events(), "hidden");
}

// The counterpart for the button inside the state card, with the button below the cards hidden.
TEST_F(InboxPageTest, TheStateCardIsCentredInTheListAndItsButtonCallsTheScripts) {
    eval("model({setOnShowHiddenTasks: '_function#0'}, [record('hidden')])");
    eval("call('showEmptyState', {imageName: 'empty_inbox', title: 'All done', message: 'Nothing new'})");
    settle();
    auto scroll = inbox->inboxScrollView();
    auto state = inbox->emptyStateView();
    EXPECT_EQ(state->frame().minY(), 10);
    // Together with the top edge at 10 this fixes the height: in a list 500 high the centre is at
    // 250, so the card ends at 490, again 10 from the edge.
    EXPECT_EQ(state->frame().midY(), scroll->bounds().height() / 2);
    EXPECT_EQ(state->frame().midX(), scroll->bounds().midX());
    auto button = inbox->emptyStateShowHiddenTasksButton();
    // The button has to lie wholly inside the card, because a touch outside the parent's bounds
    // does not reach a child.
    EXPECT_EQ(state->bounds().intersection(button->frame()), button->frame());

    play("tap Show Hidden Tasks\n");
    EXPECT_EQ(events(), "hidden");
    // The tap only notifies the scripts; hiding the card is left to them.
    EXPECT_TRUE(isShown(state));
    EXPECT_EQ(inbox->stateTitleLabel()->text(), "All done");
}

// The position is kept in a backup while the page comes back, and is written to the list on a
// later turn of the run loop, not during the transition.
TEST_F(InboxPageTest, ShownAgainTheListGetsItsScrollPositionBackOnTheNextPass) {
    auto scroll = inbox->inboxScrollView();
    // The content has to be taller than the list, or 300 would not be a position it can scroll to.
    scroll->setContentSize(CGSize(320, 2000));
    scroll->setContentOffset(CGPoint{0, 300});

    // Away, and shown again.
    inbox->beginAppearanceTransition(false, false);
    inbox->endAppearanceTransition();
    inbox->beginAppearanceTransition(true, false);
    // In the middle of the transition the list stands at the top and the old position exists only
    // in the backup.
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 0}));
    EXPECT_EQ(inbox->scrollViewBackupValues().contentOffset(), (CGPoint{0, 300}));
    inbox->endAppearanceTransition();
    // Runs the queued restore; without it the offset would still be zero.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 300}));
    EXPECT_EQ(scroll->contentSize(), CGSize(320, 2000));
}

// The inset at the bottom equals the keyboard's height, so the last card can be scrolled above it.
// Hiding the keyboard clears the insets on all sides.
TEST_F(InboxPageTest, TheKeyboardInsetsTheList) {
    AppDriver::showKeyboard(300);
    EXPECT_EQ(inbox->inboxScrollView()->contentInset().bottom, 300);
    AppDriver::hideKeyboard();
    EXPECT_EQ(inbox->inboxScrollView()->contentInset(), UIEdgeInsetsZero);
}

namespace {
// Replaces the page's own reaction to a rotation with a counter, so the test sees just whether the
// notification arrives.
class RotationCountingInbox : public InboxViewController {
public:
    void rotated() override { ++rotations; }
    int rotations = 0;
};
}  // namespace

TEST_F(InboxPageTest, OnlyTabletsReachTheRotationHandler) {
    // The idiom is set before the page is created, and each pass makes a new page whose counter
    // starts at 0. Its view is never loaded, so the page must listen without it.
    for (auto idiom : {UIUserInterfaceIdiom::Phone, UIUserInterfaceIdiom::Pad}) {
        UIDevice::currentDevice().setUserInterfaceIdiom(idiom);
        auto page = std::make_shared<RotationCountingInbox>();
        NSNotificationCenter::defaultCenter().postNotificationName(UIDeviceOrientationDidChangeNotification);
        EXPECT_EQ(page->rotations, idiom == UIUserInterfaceIdiom::Pad ? 1 : 0);
    }
}

// Everything that could still call the page after its release is tried in turn: the queued
// restore, the notifications and the scroll view's delegate.
TEST_F(InboxPageTest, APageReleasedBeforeItsQueuedRestoreLeavesNothingBehind) {
    // On a phone the page would not receive rotations, and that part would prove nothing.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    auto page = std::make_shared<InboxViewController>();
    page->loadViewIfNeeded();
    // Queues the restore that must later find its page gone.
    page->viewWillAppear(false);
    std::weak_ptr<InboxViewController> weak = page;
    // Keeps the list alive beyond the page, so that it can be scrolled without its delegate.
    auto scroll = page->inboxScrollView();
    page.reset();
    // The queued restore must not hold the page strongly, or the page would still exist here.
    EXPECT_TRUE(weak.expired());
    RunLoop::main().runUntilIdle();
    auto& center = NSNotificationCenter::defaultCenter();
    center.postNotificationName(UIDeviceOrientationDidChangeNotification);
    center.postNotificationName(UIKeyboardWillHideNotification);
    scroll->setContentOffset(CGPoint{0, 10});  // its delegate is gone
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 10}));
}

// Both answers depend on how the page is on screen: one that was merely created is not modal and
// wants a cancel button, a presented one is the reverse.
TEST_F(InboxPageTest, APresentedPageIsModalAndAsksForNoCancelButton) {
    auto page = std::make_shared<InboxViewController>();
    EXPECT_FALSE(page->isModal());
    EXPECT_TRUE(page->shouldShowCancelButton());
    // Without a page tree the scripts' first page is presented from the root.
    ASSERT_NE(inbox->presentingViewController(), nullptr);
    EXPECT_TRUE(inbox->isModal());
    EXPECT_FALSE(inbox->shouldShowCancelButton());
}
