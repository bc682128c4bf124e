/*
 * Checks how inbox cards lay out their choices and what presses, openings by identifier and the
 * crop screen cause. Tests pass tasks as script text to updateTasks, open a card, call settle so
 * that pending work finishes, and then read frames or compare submits(), which gathers what the
 * scripts received. A submitted entry pairs the card's position in the list with the value of the
 * pressed button. Two controller classes are registered by name in SetUp, so the list creates the
 * ones these tests need. Later tests push the inbox under a navigation bar, where the safe area
 * changes its scroll offset.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/MultiButtonInboxTaskViewController.h"
#include "app/inbox/SingleButtonInboxTaskViewController.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIUtils.h"
#include "platform/components/cropscreen/ImageCropViewController.h"
#include "platform/components/cropscreen/ImageCropViewControllerDelegate.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIScrollView.h"
#include "tests/shell/InboxTaskKindsFixture.h"

namespace {
// The personal-details task as far as the crop screen sees it.
class CropListeningTaskDouble : public InboxTaskDouble, public ImageCropViewControllerDelegate {
public:
    // Holds on to the image so that it can be examined after the crop screen has finished; the
    // rectangle and the number are ignored.
    void imageCropViewControllerDidCropImage(ImageCropViewController&, const std::shared_ptr<UIImage>& image,
                                             CGRect, double) override {
        cropped = image;
    }
    std::shared_ptr<UIImage> cropped;
};

// Encodes a bitmap of the given size; the tests use it for its proportions. The result is
// dereferenced unchecked, so encoding has to succeed.
std::string png(int width, int height) {
    return *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(width, height)));
}
}  // namespace

class InboxButtonChoiceTest : public InboxTaskKindsFixture {
protected:
    void SetUp() override {
        InboxTaskKindsFixture::SetUp();
        // The sizes matter to the expectations: the banner is twice as wide as high, and the photo
        // is not square, so cropping it must change its width.
        writeResource("banner.png", png(4, 2));
        writeResource("photo.png", png(6, 4));
        // The registrations are stored in `doubles` so that they outlive SetUp. Policy tasks get
        // the real multi-button controller, personal-details tasks the double that can act as the
        // crop screen's delegate.
        doubles.push_back(std::make_unique<ScopedClassRegistration>(
            "SetActivePolicyInboxTaskViewController",
            [] { return std::make_shared<MultiButtonInboxTaskViewController>(); }));
        doubles.push_back(std::make_unique<ScopedClassRegistration>(
            "CollectPersonalDetailsInboxTaskViewController",
            [] { return std::make_shared<CropListeningTaskDouble>(); }));
    }

    // The choice views in the card's bottom area, top to bottom.
    std::vector<std::shared_ptr<UIView>> choiceViews(std::size_t i) const {
        // The order of subviews need not be the order on screen, so they are sorted by their top
        // edge; views with equal tops keep their subview order.
        auto views = screen(i)->genericInboxTask()->taskContentBottomView()->subviews();
        std::stable_sort(views.begin(), views.end(),
                         [](const auto& a, const auto& b) { return a->frame().minY() < b->frame().minY(); });
        return views;
    }
};

TEST_F(InboxButtonChoiceTest, ButtonsTakeTheTallestTitlesHeightStandTenApartAndSubmitTheirPosition) {
    std::string one = "Yes";
    std::string two = "A title long enough to wrap onto a second line here";
    std::string three =
        "A title that is long enough to need three lines in the button, even at this width, surely";
    updateTasks("[{taskID: 'C', data: {type: 'SetActivePolicy', choices: [{text: '" + one + "'}, {text: '" +
                two + "'}, {text: '" + three + "'}]}}]");
    // Titles are measured at the bottom area's width in the page, less 20 on each side.
    double measuring = screen(0)->genericInboxTask()->taskContentBottomView()->frame().width() - 40;
    unsigned long h1 = UIUtils::heightForText(one, true, measuring, 14);
    unsigned long h2 = UIUtils::heightForText(two, true, measuring, 14);
    unsigned long h3 = UIUtils::heightForText(three, true, measuring, 14);
    // Guards the test's own data: unless the three titles differ in height, the check for the
    // tallest one would prove nothing.
    ASSERT_LT(h1, h2);
    ASSERT_LT(h2, h3);
    auto task = std::dynamic_pointer_cast<MultiButtonInboxTaskViewController>(screen(0));
    // The greatest height is known before the card is expanded.
    EXPECT_EQ(task->greatestButtonHeight(), h3);

    expand(0);
    auto area = screen(0)->genericInboxTask()->taskContentBottomView();
    auto views = choiceViews(0);
    ASSERT_EQ(views.size(), 3u);
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(std::dynamic_pointer_cast<TallyvaneSubmitButton>(views[i]), nullptr);
        EXPECT_EQ(views[i]->tag(), static_cast<long>(i));
        // Every button gets the tallest title's height plus 26, but at least 50. A tallest title
        // of 60 gives 86, while one of 20 gives 46 and is raised to 50.
        EXPECT_EQ(views[i]->frame().height(), std::max(h3 + 26.0, 50.0));
        EXPECT_EQ(views[i]->frame().minX(), 20);
        EXPECT_EQ(views[i]->frame().maxX(), area->frame().width() - 20);
        if (i > 0) {
            EXPECT_EQ(views[i]->frame().minY(), views[i - 1]->frame().maxY() + 10);
        }
    }
    // The first button starts at the top and the last ends at the bottom, so the area has no spare
    // room: three buttons of height h need 3h + 20.
    EXPECT_EQ(views.front()->frame().minY(), 0);
    EXPECT_EQ(views.back()->frame().maxY(), area->frame().height());
    // The tag is the value sent: the middle button of card 0 submits 1.
    ASSERT_TRUE(AppDriver::tapView(views[1]));
    EXPECT_EQ(submits(), R"([[0,{"value":1}]])");

    // New data with two one-line choices: exactly two buttons, 50 high.
    eval(
        "model({updateTaskData: {taskID: 'C', data: {type: 'SetActivePolicy', choices: [{text: 'A'}, {text: "
        "'B'}]}}})");
    settle();
    views = choiceViews(0);
    ASSERT_EQ(views.size(), 2u);
    // The same controller took the new data, so its greatest height has to shrink and not stay at
    // the earlier three-line title.
    EXPECT_EQ(task->greatestButtonHeight(), UIUtils::heightForText("A", true, measuring, 14));
    for (const auto& view : views) EXPECT_EQ(view->frame().height(), 50);
}

TEST_F(InboxButtonChoiceTest, APictureStandsAboveItsButtonWithoutShiftingTheTags) {
    updateTasks(
        "[{taskID: 'W', data: {type: 'Welcome'}},"
        " {taskID: 'C', data: {type: 'SetActivePolicy', choices: [{text: 'A'}, {text: 'B', imageName: "
        "'banner'},"
        " {text: 'C', imageName: 'missing'}]}},"
        " {taskID: 'S', data: {type: 'SingleChoice', buttonText: 'Go', imageName: 'banner'}}]");
    // The card with the choices is second in the list, so its submits carry 1 as their position.
    expand(1);
    auto views = choiceViews(1);
    // From top to bottom these are button A, the banner, button B and button C. The name 'missing'
    // loads nothing, so C stands alone.
    ASSERT_EQ(views.size(), 4u);  // a picture only for the name that has one
    auto picture = std::dynamic_pointer_cast<UIImageView>(views[1]);
    ASSERT_NE(picture, nullptr);
    // A 4 x 2 picture, its height taken from the bottom area's width as the card sits in the page.
    double measuring = screen(1)->genericInboxTask()->taskContentBottomView()->frame().width() - 40;
    // The card is inset by 10 on each side and its content by another 20. A page 390 wide would
    // give 390 - 20 - 40 = 330, and so a picture 165 high.
    EXPECT_EQ(measuring, inbox->contentView()->frame().width() - 2 * 10 - 40);
    EXPECT_EQ(picture->frame().height(), measuring / 2);
    EXPECT_EQ(views[2]->frame().minY(), picture->frame().maxY() + 10);
    // Tags count choices, not views: B is the third view yet has tag 1, and C is the fourth with
    // tag 2.
    EXPECT_EQ(views[2]->tag(), 1);
    EXPECT_EQ(views[3]->tag(), 2);
    // The button is tapped before the picture, so a press wrongly taken by the picture would add a
    // second entry.
    ASSERT_TRUE(AppDriver::tapView(views[3]));
    ASSERT_TRUE(AppDriver::tapView(views[1]));  // the picture takes no press
    EXPECT_EQ(submits(), R"([[1,{"value":2}]])");

    // The single-button kind: its picture, then its button, which submits 0.
    inbox->toggleTaskExpansion(screen(1));
    expand(2);
    views = choiceViews(2);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<UIImageView>(views[0]), nullptr);
    auto button = std::dynamic_pointer_cast<TallyvaneSubmitButton>(views[1]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Go");
    ASSERT_TRUE(AppDriver::tapView(button));
    // Submits accumulate over the test, so the earlier entry is still in front.
    EXPECT_EQ(submits(), R"([[1,{"value":2}],[2,{"value":0}]])");
}

TEST_F(InboxButtonChoiceTest, AValueJSONCannotHoldIsLoggedAndNotSent) {
    updateTasks("[{taskID: 'S', data: {type: 'SingleChoice', buttonText: 'Go'}}]");
    // Raw bytes have no JSON form, so the submit stops at the log line and the script's handler is
    // not called.
    inbox->invokeOnTaskSubmitWithValue(0, Value(Value::Data{1, 2}));
    EXPECT_TRUE(logged("[info] `invokeOnTaskSubmitWithValue` unable to convert the value to json: "));
    EXPECT_EQ(submits(), "[]");
    // Quotes and a letter outside ASCII must reach the script intact. The position 4 is passed on
    // as given, although the list has a single task.
    inbox->invokeOnTaskSubmitWithValue(4, Value("é \"x\""));
    EXPECT_EQ(submits(), R"([[4,{"value":"é \"x\""}]])");
}

TEST_F(InboxButtonChoiceTest, OpeningATaskByItsIdentifierAlwaysEndsExpandedAndInView) {
    std::string list;
    // Twelve cards put T11 far enough down that opening it needs a scroll.
    for (int i = 0; i < 12; ++i) {
        list += (i ? ", " : "") + std::string("{taskID: 'T") + std::to_string(i) +
                "', title: 'Hello', message: 'there', data: {type: 'Welcome'}}";
    }
    updateTasks("[" + list + "]");
    auto last = std::dynamic_pointer_cast<InboxTaskDouble>(screen(11));
    auto scroll = inbox->inboxScrollView();
    // The list asks its scroll view for the card's place, 10 above its top, less the safe area.
    auto scrolledToLast = [&] {
        // There may be no request yet, so its presence is tested first. The card's top is read
        // anew on each call, since expanding can move it: a top of 900 with a bottom inset of 34
        // gives 900 - 10 - 34 = 856.
        auto request = scroll->lastScrollRectToVisible();
        double y = last->view()->frame().minY() - 10 - inbox->view()->safeAreaInsets().bottom;
        return request && request->rect.minY() == y;
    };
    // Shows that the list is not there already, so the later match must come from opening the
    // task.
    ASSERT_FALSE(scrolledToLast());
    EXPECT_EQ(evalString("call('openInboxTaskByID', {inboxTaskID: 'T11'})"), "true");
    settle();
    EXPECT_TRUE(last->genericInboxTask()->isExpanded());
    EXPECT_TRUE(scrolledToLast());
    EXPECT_EQ(last->finishedToggles, 1);

    // Open already: the expansion plays again.
    scroll->scrollRectToVisible(CGRect(0, 0, 1, 1), false);
    EXPECT_EQ(evalString("call('openInboxTaskByID', {inboxTaskID: 'T11'})"), "true");
    settle();
    EXPECT_TRUE(last->genericInboxTask()->isExpanded());
    // The scroll to the top just before replaced the recorded request, so this match belongs to
    // the second opening.
    EXPECT_TRUE(scrolledToLast());
    EXPECT_EQ(last->finishedToggles, 2);

    // An unknown identifier and an absent one are both accepted without an error.
    EXPECT_EQ(evalString("call('openInboxTaskByID', {inboxTaskID: 'None'})"), "true");
    EXPECT_EQ(evalString("call('openInboxTaskByID', {})"), "true");
}

TEST_F(InboxButtonChoiceTest, TheCropScreenOpensCircularAndSquareForAnImageThatLoads) {
    updateTasks("[{taskID: 'CollectPersonalDetails', data: {type: 'CollectPersonalDetails'}}]");
    // The call answers true even when the image cannot be loaded; the log line and the absent
    // screen tell the difference.
    EXPECT_EQ(evalString("call('openCropView', {filename: 'missing'})"), "true");
    EXPECT_TRUE(logged("[info] `openCropView` unable to load the image named: missing"));
    EXPECT_EQ(inbox->presentedViewController(), nullptr);

    EXPECT_EQ(evalString("call('openCropView', {filename: 'photo'})"), "true");
    settle();
    auto crop = std::dynamic_pointer_cast<ImageCropViewController>(inbox->presentedViewController());
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->croppingStyle(), ImageCropCroppingStyle::Circular);
    EXPECT_EQ(crop->aspectRatioPreset(), ImageCropAspectRatioPreset::Square);
    EXPECT_TRUE(crop->aspectRatioLockEnabled());
    EXPECT_FALSE(crop->resetAspectRatioEnabled());
    EXPECT_TRUE(crop->aspectRatioPickerButtonHidden());
    EXPECT_EQ(crop->doneButtonTitle(), "Next");
    auto task = std::dynamic_pointer_cast<CropListeningTaskDouble>(screen(0));
    // The delegate is cast back to the double's type so that it can be compared with the card
    // itself: the crop result goes to that very object.
    EXPECT_EQ(std::dynamic_pointer_cast<CropListeningTaskDouble>(crop->delegate()), task);

    // Done gives the task the centred square, its corners outside the circle cleared.
    crop->done();
    ASSERT_NE(task->cropped, nullptr);
    // From the 6 x 4 photo the centred square is 4 x 4, one column being dropped on each side. The
    // pixel at (0, 0) lies outside the circle, so its fourth component, alpha, is 0.
    EXPECT_EQ(task->cropped->size().width, 4);
    EXPECT_EQ(task->cropped->size().height, 4);
    EXPECT_EQ(task->cropped->bitmap()->pixel(0, 0)[3], 0);
    // The double keeps the image and dismisses nothing, so the test closes the screen itself.
    crop->cancel();
    settle();
    EXPECT_EQ(inbox->presentedViewController(), nullptr);
}

TEST_F(InboxButtonChoiceTest, PlayedTapsByTitleSubmitTheChoiceAndDismissTheTask) {
    // The handler is passed in the list beside the model, which refers to it as '_function#0'. It
    // writes into the same `submits` array, so dismissals and submits share one order.
    eval("model({setOnTaskDismiss: '_function#0'}, [function (i) { submits.push(['dismissed', i]); }])");
    updateTasks(
        "[{taskID: 'H', title: 'Hello', message: 'there', data: {type: 'Welcome'}},"
        " {taskID: 'C', title: 'Choose a policy', message: 'For new expenses', isDismissible: true, "
        "  data: {type: 'SetActivePolicy', choices: [{text: 'Travel'}, {text: 'Office'}]}}]");
    eval("call('openInboxTaskByID', {inboxTaskID: 'C'})");
    settle();
    // Cleared so that an empty log afterwards means the played steps reported nothing.
    SystemLog::clear();
    play("tap Office\ntap Travel\ntap Dismiss\n");
    // Office is the second choice and sends 1, Travel sends 0. The card stays open after the first
    // submit, or the second tap would find no button.
    EXPECT_EQ(submits(), R"([[1,{"value":1}],[1,{"value":0}],["dismissed",1]])");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
}

TEST_F(InboxButtonChoiceTest, AnOptionScrolledOutOfSightIsRefusedUntilTheListIsScrolledBack) {
    std::string tasks =
        "[{taskID: 'A', title: 'Choose a card', message: 'For travel',"
        "  data: {type: 'SetActivePolicy', choices: [{text: 'Gold'}, {text: 'Green'}]}}";
    // Six plain cards separate the two choice cards, so that showing the last one pushes the first
    // one's top option out of the list.
    for (int i = 0; i < 6; ++i) {
        tasks += ", {taskID: 'H" + std::to_string(i) + "', title: 'Hello " + std::to_string(i) +
                 "', message: 'there', data: {type: 'Welcome'}}";
    }
    tasks +=
        ", {taskID: 'C', title: 'Choose a policy', message: 'For new expenses',"
        "  data: {type: 'SetActivePolicy', choices: [{text: 'Travel'}, {text: 'Office'}]}}]";
    updateTasks(tasks);
    eval("call('openInboxTaskByID', {inboxTaskID: 'A'})");
    settle();
    // Opening the last card scrolls the list: the first card's first option goes above its top.
    eval("call('openInboxTaskByID', {inboxTaskID: 'C'})");
    settle();
    SystemLog::clear();
    // The first tap is expected to be refused, which play() has to be told. The scroll by -300 on
    // Green moves the list back, after which the same tap works. The single submit shows that the
    // refused tap pressed nothing.
    play("tap Gold\nscroll Green -300\ntap Gold\n", Refusals::Expected);
    EXPECT_EQ(SystemLog::lines(),
              std::vector<std::string>{"line 1: tap: Gold is out of sight: UIScrollView clips it away"});
    EXPECT_EQ(submits(), R"([[0,{"value":0}]])");
}

// Signed in, the page is pushed on the main navigation and lies under its bar: the list's content
// inset takes the bar's part of the safe area, so the first card's header shows below the bar,
// and a tap on its text (on the clear area over the header that catches the card's taps) opens it.
TEST_F(InboxButtonChoiceTest, APlayedTapOnTheFirstCardsHeaderBelowTheBarOpensIt) {
    // The page pushed first sets up the main navigation that pushInbox then uses; the navigation
    // controller is asserted below because the bar is the point of the test.
    eval("nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {})");
    settle();
    inbox = pushInbox();
    ASSERT_NE(inbox, nullptr);
    ASSERT_NE(inbox->navigationController(), nullptr);
    updateTasks(
        "[{taskID: 'C', title: 'Choose a policy', message: 'For new expenses',"
        "  data: {type: 'SetActivePolicy', choices: [{text: 'Travel'}, {text: 'Office'}]}},"
        " {taskID: 'H', title: 'Hello', message: 'there', data: {type: 'Welcome'}}]");
    SystemLog::clear();
    // The header is tapped by its title and message joined with a space. The dump follows in the
    // same script, so it shows the card after the tap.
    auto dumps = play("tap Choose a policy For new expenses\ndump page\n");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    EXPECT_TRUE(screen(0)->genericInboxTask()->isExpanded());
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("TallyvaneSubmitButton \"Travel\""), std::string::npos) << dumps[0];
}

// The list's position is backed up as the page appears again, while its view is still out of the
// window: it is kept with the bar's inset the offset goes with, so the list comes back at its top.
TEST_F(InboxButtonChoiceTest, AfterAPageIsPushedOverItAndPoppedTheListIsBackAtItsTopBelowTheBar) {
    eval("nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {})");
    settle();
    inbox = pushInbox();
    ASSERT_NE(inbox, nullptr);
    updateTasks("[{taskID: 'H', title: 'Hello', message: 'there', data: {type: 'Welcome'}}]");
    settle();
    auto scroll = inbox->inboxScrollView();
    // Converting to a null view gives window coordinates, so this is where the card appears on
    // screen, including the scroll offset.
    auto headerTop = [this] {
        return screen(0)->view()->convertRectToView(screen(0)->view()->bounds(), nullptr).minY();
    };
    double barBottom = inbox->navigationController()->navigationBar()->frame().maxY();
    // At its top the list rests at minus the inset: a bar ending at 91 would give an offset of
    // -91, not 0.
    ASSERT_EQ(scroll->contentOffset().y, -barBottom);
    double top = headerTop();
    EXPECT_GT(top, barBottom);
    inbox->navigationController()->pushViewController(std::make_shared<UIViewController>(), true);
    settle();
    // Confirms that the push really took the list out of the window, the condition under which its
    // position could be lost.
    ASSERT_EQ(scroll->window(), nullptr);
    inbox->navigationController()->popViewControllerAnimated(true);
    settle();
    // Both the offset and the place on screen are compared, since the same offset with another
    // inset or layout could still show the card elsewhere.
    EXPECT_EQ(scroll->contentOffset().y, -barBottom);
    EXPECT_EQ(headerTop(), top);
}
