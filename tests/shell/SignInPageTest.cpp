/*
 * Drives the sign-in page through calls made in the script engine and checks the native views,
 * form holders and recorded callbacks that result. A navigation call opens the page; its id goes
 * to `ids.A` for the scripts, and open() puts the controller in `page` for the C++ side. Forms and
 * transitions are built by helpers written in script, and callbacks come back as one line of
 * events that tests clear between steps. The clock moves only when a test settles, plays events or
 * advances the run loop, so a slide can be examined halfway. The later tests cover the web sign-in
 * screen shown over the page and the ways it ends: Cancel, the driver, or a dismissal by the app.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/account/GoogleIdentityManager.h"
#include "app/account/signin/AuthenticationDetailsFormViewHolder.h"
#include "app/account/signin/AuthenticationInputFormViewHolder.h"
#include "app/account/signin/AuthenticationPickerFormViewHolder.h"
#include "app/account/signin/AuthenticationViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/oauth/OAuthSignIn.h"
#include "platform/oauth/OAuthSignInDriver.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/shell/PageFixture.h"

namespace {
// `call` names a method for the bridge, while `model` sends a parcel without one. Both read
// `ids.A` at the time of the call, so the page's id must be stored there first. Callbacks are
// passed by place: '_function#0' stands for the first entry of the functions array sent with the
// same call, '_function#1' for the second. `show` records its one function as 'picked' and leaves
// navigationElement out altogether when none is given.
constexpr const char* kSignInScripts = R"(
var call = function (method, args, functions) {
    return bridge({viewHostID: ids.A, isInvokeMethod: true, methodName: method}, args || {}, functions);
};
var model = function (parcel, functions) { return bridge({viewHostID: ids.A}, parcel, functions); };
var picker = {type: 'PICKER', onClickCallback: '_function#0', options: [
    {provider: 'email', title: 'E-mail'}, {provider: 'phone', title: 'Phone'},
    {provider: 'google', title: 'Google'}, {provider: 'apple', title: 'Apple'}]};
var input = {type: 'INPUT', inputType: 'EMAIL', placeholder: 'E-mail'};
var details = {type: 'DETAILS', text: 'Sent'};
var show = function (form, direction, element) {
    var args = {form: form, direction: direction || 'FORWARD'};
    if (element) args.navigationElement = element;
    return call('transitionToForm', args, [record('picked')]);
};
)";
}  // namespace

class SignInPageTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it has to be
        // asked for before more is built on it.
        if (HasFatalFailure()) return;
        // The sizes tell the images apart later: 2 by 2 is the default avatar, 3 by 3 the
        // assistant icon.
        writeResource("avatar_default.png", *ImageCodec::encodePNG(ImageBitmap(2, 2)));
        writeResource("aidwright.png", *ImageCodec::encodePNG(ImageBitmap(3, 3)));
        // The link opened by the privacy label is expected to begin with this base.
        NSBundle::mainBundle().setInfoValue("TallyvaneBaseURL", "https://www.tallyvane.test");
        eval(kSignInScripts);
    }
    void TearDown() override {
        // The identity manager and the sign-in instance are shared between tests, so a presenting
        // controller or a sign-in left in them would carry over into the next one.
        page.reset();
        GoogleIdentityManager::setPresentingViewController(nullptr);
        OAuthSignIn::sharedInstance().reset();
        PageFixture::TearDown();
    }

    // Opens the page as the scripts do; the screen and device are read when its view loads.
    void open() {
        ASSERT_EQ(
            evalString("nav('pushView', {viewName: 'AuthenticationView', name: 'SignIn'}, lifecycle('A'))"),
            "true");
        // Lets the push finish before the controller is looked up by the id the scripts stored.
        settle();
        page = std::dynamic_pointer_cast<AuthenticationViewController>(
            ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids.A").toDouble())));
        ASSERT_NE(page, nullptr);
        // Drops what opening the page recorded, so a test's events begin with its own steps.
        clearEvents();
    }
    // The form and the element are pasted in as script expressions, either a variable such as
    // picker or an object literal, while the direction is put in quotes. For example,
    // show("input", "BACKWARD") evaluates show(input, 'BACKWARD'). The answer is the bridge's own,
    // as the text "true" or "false".
    std::string show(const std::string& form, const std::string& direction = "FORWARD",
                     const std::string& element = "") {
        return evalString("show(" + form + ", '" + direction + "'" + (element.empty() ? "" : ", " + element) +
                          ")");
    }
    // The form views in the container, oldest first.
    std::vector<std::shared_ptr<UIView>> formViews() const { return page->formContainerView()->subviews(); }
    // The holder made last for the form type.
    std::shared_ptr<AuthenticationFormViewHolder> latest(AuthenticationFormModel::FormType type) const {
        // New holders are added at the back of their type's list. A form of this type must have
        // been shown before, as `at` throws for a missing key.
        return page->formNameToFormViewHolders().at(type).back();
    }
    // The page keeps detached holders in its lists too, so all types are searched and filtered;
    // once a slide is over just one holder should be left.
    std::vector<std::shared_ptr<AuthenticationFormViewHolder>> attachedHolders() const {
        std::vector<std::shared_ptr<AuthenticationFormViewHolder>> attached;
        for (const auto& [type, holders] : page->formNameToFormViewHolders()) {
            for (const auto& holder : holders) {
                if (holder->isAttached()) attached.push_back(holder);
            }
        }
        return attached;
    }
    // Settling for zero seconds lets work that is already due run before the tap without moving
    // the clock on.
    bool tapNavigationElement() {
        settle(0);
        return AppDriver::tapView(page->navigationElementContainerView());
    }

    std::vector<double> constantsOnScreen(double width);

    std::shared_ptr<AuthenticationViewController> page;
};

TEST_F(SignInPageTest, ModelsKeepTheNavigationFunctionAndTheFirstFormShowsAtOnce) {
    open();
    EXPECT_EQ(page->name(), "AuthenticationView");
    EXPECT_EQ(GoogleIdentityManager::presentingViewController(), page);
    EXPECT_EQ(evalString("model({setOnNavigationElementClicked: '_function#0'}, [record('back')])"), "true");
    // The title is taken, but the function sent with it does not replace the first one: the tap at
    // the end must record 'back' and not 'other'.
    EXPECT_EQ(evalString("model({setTitle: {text: 'Sign in'}, setOnNavigationElementClicked: '_function#0'},"
                         " [record('other')])"),
              "true");
    EXPECT_EQ(page->navigationItem()->title(), "Sign in");
    // A parcel holding no key the page knows is answered with false.
    EXPECT_EQ(evalString("model({something: 1})"), "false");

    EXPECT_EQ(show("picker"), "true");
    auto holder = std::dynamic_pointer_cast<AuthenticationPickerFormViewHolder>(page->activeFormViewHolder());
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isAttached());
    EXPECT_EQ(formViews(), std::vector<std::shared_ptr<UIView>>{holder->view()});
    // The first form comes without a slide. This is read before the clock moves, so an animation
    // at the front of the list, if there is one, must belong to some other view.
    EXPECT_TRUE(UIViewAnimator::shared().runningAnimations().empty() ||
                UIViewAnimator::shared().runningAnimations().front().view.lock() != holder->view());
    settle();
    EXPECT_TRUE(AppDriver::tapView(holder->googleButton()));
    EXPECT_EQ(events(), "picked:google");

    // The element takes taps only once a form asked for the back button; then the first function answers.
    EXPECT_FALSE(page->navigationElementContainerView()->isUserInteractionEnabled());
    EXPECT_EQ(show("details", "FORWARD", "{showBackButton: true, displayText: 'a@b.co'}"), "true");
    settle();
    clearEvents();
    EXPECT_TRUE(tapNavigationElement());
    EXPECT_EQ(events(), "back");
}

TEST_F(SignInPageTest, TheFirstFormSentFromOnCreateFillsTheLaidOutFormContainer) {
    // The replacement onCreate has to store the id itself, and before anything else, because show
    // reads `ids.A`.
    eval(R"(var showing = lifecycle('A');
        showing.onCreate = function (id) { ids.A = id; show(picker); };)");
    ASSERT_EQ(evalString("nav('pushView', {viewName: 'AuthenticationView', name: 'SignIn'}, showing)"),
              "true");
    settle();
    page = std::dynamic_pointer_cast<AuthenticationViewController>(
        ViewManager::sharedInstance().viewControllerWithId(
            static_cast<std::uint64_t>(eval("ids.A").toDouble())));
    ASSERT_NE(page, nullptr);
    auto holder = page->activeFormViewHolder();
    ASSERT_NE(holder, nullptr);
    // The form is sent from onCreate instead of after a settled open(), so it may arrive before
    // the container has its size. The two minimums of 300 keep the frame comparison from passing
    // with both sizes at zero.
    CGSize container = page->formContainerView()->bounds().size;
    EXPECT_GT(container.width, 300);
    EXPECT_GT(container.height, 300);
    EXPECT_EQ(holder->view()->frame(), CGRect(CGPoint{0, 0}, container));
    clearEvents();
    EXPECT_TRUE(AppDriver::tapView(
        std::dynamic_pointer_cast<AuthenticationPickerFormViewHolder>(holder)->googleButton()));
    EXPECT_EQ(events(), "picked:google");
}

TEST_F(SignInPageTest, AForwardSlideSwapsTheFormsAtTheirOwnTimesAndLoadsANewHolderEachTime) {
    open();
    ASSERT_EQ(evalString("model({setOnNavigationElementClicked: '_function#0'}, [record('back')])"), "true");
    ASSERT_EQ(show("picker"), "true");
    auto first = page->activeFormViewHolder();
    double width = page->view()->bounds().size.width;

    // An avatarURL that is a number does not spoil the element: the transition is accepted and the
    // caption is still set.
    ASSERT_EQ(show("input", "FORWARD", "{showBackButton: true, avatarURL: 5, displayText: 'a@b.co'}"),
              "true");
    // The outgoing holder stays the active one during a slide, so the incoming one has to be
    // looked up by its type.
    auto second = std::dynamic_pointer_cast<AuthenticationInputFormViewHolder>(
        latest(AuthenticationFormModel::FormType::input));
    ASSERT_TRUE(second && second != first);
    EXPECT_EQ(formViews(), (std::vector<std::shared_ptr<UIView>>{first->view(), second->view()}));
    EXPECT_TRUE(first->isTransitioning() && second->isTransitioning());
    EXPECT_FALSE(page->navigationElementContainerView()->isUserInteractionEnabled());
    // The views' own properties hold the end of the slide from the start, and what is drawn comes
    // from the animator. So the outgoing form already reads -width and alpha 0, while the incoming
    // one is still drawn a full page width to the right.
    EXPECT_EQ(first->view()->transform(), CGAffineTransform::makeTranslation(-width, 0));
    EXPECT_EQ(first->view()->alpha(), 0);
    auto drawn = UIViewAnimator::shared().presentationValue(*second->view(), "transform");
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(std::get<CGAffineTransform>(*drawn), CGAffineTransform::makeTranslation(width, 0));
    EXPECT_EQ(page->navigationElementLabel()->text(), "a@b.co");

    // The two halves end apart. By 0.4 the outgoing form is detached, yet it is still the active
    // one; 0.1 later the incoming form has ended its slide and taken over.
    settle(0.4);
    EXPECT_FALSE(first->isAttached());
    EXPECT_EQ(first->view(), nullptr);  // removed from the container, nothing else holds it
    EXPECT_EQ(page->activeFormViewHolder(), first);
    settle(0.1);
    EXPECT_EQ(page->activeFormViewHolder(), second);
    EXPECT_FALSE(second->isTransitioning());
    EXPECT_EQ(formViews(), std::vector<std::shared_ptr<UIView>>{second->view()});
    EXPECT_TRUE(tapNavigationElement());
    EXPECT_EQ(events(), "back");

    // Backward, without an element: caption and arrow stay, taps do not.
    ASSERT_EQ(show("input", "BACKWARD"), "true");
    auto third = latest(AuthenticationFormModel::FormType::input);
    EXPECT_NE(third, second);
    // Backward mirrors the slide: the incoming form starts at -width, and its own transform is
    // already the resting one.
    EXPECT_EQ(third->view()->transform(), CGAffineTransform::identity());
    EXPECT_EQ(
        std::get<CGAffineTransform>(*UIViewAnimator::shared().presentationValue(*third->view(), "transform")),
        CGAffineTransform::makeTranslation(-width, 0));
    settle();
    // The detached input holder stays in the list beside the new one, so going back makes a new
    // holder and does not reuse the old.
    EXPECT_EQ(page->formNameToFormViewHolders().at(AuthenticationFormModel::FormType::input).size(), 2u);
    EXPECT_EQ(page->activeFormViewHolder(), third);
    EXPECT_EQ(page->navigationElementLabel()->text(), "a@b.co");
    EXPECT_EQ(page->navigationElementBackArrow()->alpha(), 1);
    clearEvents();
    tapNavigationElement();
    EXPECT_EQ(events(), "");

    // The assistant icon replaces avatar and caption.
    ASSERT_EQ(show("details", "FORWARD", "{showAidwrightIcon: true, displayText: 'X', avatarURL: 'x.png'}"),
              "true");
    settle();
    EXPECT_EQ(page->navigationElementLabel()->text(), "Aidwright");
    EXPECT_EQ(page->navigationElementImageView()->image()->size(), CGSize(3, 3));
    EXPECT_EQ(page->navigationElementBackArrow()->alpha(), 0);
    // A displayText that is not a string gives an empty caption, and without an avatarURL the
    // default avatar comes back.
    ASSERT_EQ(show("picker", "FORWARD", "{displayText: 7}"), "true");
    settle();
    EXPECT_EQ(page->navigationElementLabel()->text(), "");
    EXPECT_EQ(page->navigationElementImageView()->image()->size(), CGSize(2, 2));
}

TEST_F(SignInPageTest, ASecondTransitionDuringASlideSettlesItFirst) {
    open();
    ASSERT_EQ(show("picker"), "true");
    auto first = page->activeFormViewHolder();
    ASSERT_EQ(show("input"), "true");
    auto second = latest(AuthenticationFormModel::FormType::input);
    // Stops inside the slide, whose incoming form would become active only by 0.5.
    settle(0.2);
    ASSERT_EQ(show("details"), "true");
    auto third = latest(AuthenticationFormModel::FormType::details);

    // The interrupted slide is over: the input form is the outgoing one now.
    EXPECT_FALSE(first->isAttached());
    EXPECT_FALSE(first->isTransitioning());
    EXPECT_TRUE(second->isTransitioning() && third->isTransitioning());
    EXPECT_EQ(formViews(), (std::vector<std::shared_ptr<UIView>>{second->view(), third->view()}));
    settle(0.05);  // the interrupted completions run now
    // The completion of the interrupted slide still makes the second form active, although it is
    // already on its way out. The third takes over when its own slide ends.
    EXPECT_EQ(page->activeFormViewHolder(), second);
    settle();
    EXPECT_EQ(attachedHolders(), std::vector<std::shared_ptr<AuthenticationFormViewHolder>>{third});
    EXPECT_EQ(formViews(), std::vector<std::shared_ptr<UIView>>{third->view()});
    EXPECT_EQ(page->activeFormViewHolder(), third);
    EXPECT_FALSE(second->isTransitioning() || third->isTransitioning());
}

TEST_F(SignInPageTest, OperationsAnswerAsTheScriptsExpect) {
    open();
    // Kept to show further down that a background call without usable details leaves this same
    // image in place.
    auto background = page->backgroundImageView()->image();
    struct Case {
        const char* call;
        const char* answer;
        const char* line;  // the one line logged, or "" for none
    };
    // Operations on the active form are accepted while there is none, and do nothing visible.
    // Method names are matched by case, so clearPassword answers true and CLEARPASSWORD false. A
    // known method with missing or mistyped arguments, such as 1 where a boolean belongs, answers
    // false and logs its name.
    const Case beforeAnyForm[] = {
        {"call('clearPassword')", "true", ""},
        {"call('setActiveFormIsLoading', {activeFormIsLoading: true})", "true", ""},
        {"call('displayErrorMessage', {message: 'Oops'})", "true", ""},
        {"call('clearErrorMessage')", "true", ""},
        // The log keeps out every line that mentions a password.
        {"call('CLEARPASSWORD')", "false",
         "[info] Trying to log arguments containing sensitive info, not logging."},
        {"show({type: 'input'})", "false", "[info] Unable to invoke method named: transitionToForm"},
        {"show(picker, 'SIDEWAYS')", "false", "[info] Unable to invoke method named: transitionToForm"},
        {"call('transitionToForm', {direction: 'FORWARD'})", "false",
         "[info] Unable to invoke method named: transitionToForm"},
        {"call('setActiveFormIsLoading', {activeFormIsLoading: 1})", "false",
         "[info] Unable to invoke method named: setActiveFormIsLoading"},
        {"call('displayErrorMessage', {})", "false",
         "[info] Unable to invoke method named: displayErrorMessage"},
    };
    for (const Case& c : beforeAnyForm) {
        SCOPED_TRACE(c.call);
        // The log is not cleared between cases, so only the lines past this count are compared.
        // With 7 lines before the call, the comparison starts at index 7.
        std::size_t before = logLines().size();
        EXPECT_EQ(evalString(c.call), c.answer);
        std::vector<std::string> lines = logLines();
        std::vector<std::string> added(lines.begin() + static_cast<long>(before), lines.end());
        // An empty `line` demands that the call logs nothing; it does not mean that the log is
        // ignored.
        EXPECT_EQ(added, *c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
        EXPECT_EQ(page->activeFormViewHolder(), nullptr);
    }

    ASSERT_EQ(show("picker"), "true");
    // The picker accepts the message as well, but the message does not follow to the next form:
    // the input form below starts without one.
    EXPECT_EQ(evalString("call('displayErrorMessage', {message: 'Oops'})"), "true");
    ASSERT_EQ(show("input"), "true");
    settle();
    auto input = std::dynamic_pointer_cast<AuthenticationInputFormViewHolder>(page->activeFormViewHolder());
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->errorMessage(), std::nullopt);
    EXPECT_EQ(evalString("call('displayErrorMessage', {message: 'Oops'})"), "true");
    EXPECT_EQ(input->errorMessage(), "Oops");
    EXPECT_EQ(evalString("call('clearErrorMessage')"), "true");
    EXPECT_EQ(input->errorMessage(), std::nullopt);
    EXPECT_EQ(evalString("call('setActiveFormIsLoading', {activeFormIsLoading: true})"), "true");
    EXPECT_TRUE(input->isLoading());

    // The name is not a string and there is no meta line. The call still answers true, but the
    // page is left with the plain green background, the standard slogan in place of 'Ours', both
    // other labels hidden, the old image and no animation.
    EXPECT_EQ(evalString("call('setBackgroundImage', {slogan: 'Ours', name: 3})"), "true");
    EXPECT_TRUE(page->view()->backgroundColor()->isEqual(*UIColorTallyvane::brandDarkGreen()));
    EXPECT_TRUE(page->tallyvaneNameLabel()->isHidden() && page->tallyvaneMetalineLabel()->isHidden());
    EXPECT_EQ(page->tallyvaneSloganLabel()->text(), "You weren't born to do expenses.");
    EXPECT_EQ(page->backgroundImageView()->image(), background);
    EXPECT_TRUE(UIViewAnimator::shared().runningAnimations().empty());

    // An image is put in first, so that the null found afterwards shows that the call took it
    // away.
    page->backgroundImageView()->setImage(UIImage::imageNamed("aidwright"));
    EXPECT_EQ(
        evalString("call('setBackgroundImage', {slogan: 'Ours', name: 'Acme', metaLine: 'Since 1900'})"),
        "true");
    EXPECT_FALSE(page->tallyvaneNameLabel()->isHidden() || page->tallyvaneMetalineLabel()->isHidden());
    EXPECT_EQ(page->tallyvaneSloganLabel()->text(), "Ours");
    EXPECT_EQ(page->tallyvaneNameLabel()->text(), "Acme");
    EXPECT_EQ(page->tallyvaneMetalineLabel()->text(), "Since 1900");
    EXPECT_EQ(page->backgroundImageView()->image(), nullptr);
    // The clock has not moved since the call, so the one-second transition on the page's whole
    // view is still listed as running.
    auto running = UIViewAnimator::shared().runningAnimations();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running.front().view.lock(), page->view());
    EXPECT_EQ(running.front().property, "transition");
    EXPECT_EQ(running.front().duration, 1.0);
    EXPECT_TRUE(page->view()->backgroundColor()->isEqual(*UIColorTallyvane::brandDarkGreen()));
}

// The margins and footer spacing a page gets on a main screen of that width.
std::vector<double> SignInPageTest::constantsOnScreen(double width) {
    // The width has to be set before open(), since the margins are chosen as the view loads.
    UIScreen::mainScreen().setBounds(CGRect(0, 0, width, 800));
    open();
    // A failed assertion in open() returns only from open(). The empty list then fails the
    // caller's comparison, and no null page is read.
    if (!page) return {};
    // The tests compare by place, so this order must stay. In 33, 33, 8, 8, 12, 15 the form's side
    // margins are 33, the footer and customer name spacings 8, and the privacy label has 12 at its
    // top and 15 at its bottom.
    return {page->formViewLeading()->constant(),   page->formViewTrailing()->constant(),
            page->footerLabelBottom()->constant(), page->customerNameTop()->constant(),
            page->privacyLabelTop()->constant(),   page->privacyLabelBottom()->constant()};
}

TEST_F(SignInPageTest, AMainScreenNarrowerThan350PointsGetsTheSmallScreenMargins) {
    // One point below the limit. Against the list for 350 in the next test the form's margins grow
    // from 16 to 33, while the other spacings are halved: 16 to 8, 24 to 12 and 30 to 15.
    EXPECT_EQ(constantsOnScreen(349), (std::vector<double>{33, 33, 8, 8, 12, 15}));

    // The list of opened URLs belongs to the shared application, so the tap is judged by growth
    // from this count.
    std::size_t opened = UIApplication::sharedApplication().openedURLs().size();
    settle();
    EXPECT_TRUE(AppDriver::tapView(page->privacyPolicyLabel()));
    ASSERT_EQ(UIApplication::sharedApplication().openedURLs().size(), opened + 1);
    EXPECT_EQ(UIApplication::sharedApplication().openedURLs().back(), "https://www.tallyvane.test/privacy");
}

TEST_F(SignInPageTest, AMainScreen350PointsWideKeepsTheLayoutsMargins) {
    EXPECT_EQ(constantsOnScreen(350), (std::vector<double>{16, 16, 16, 16, 24, 30}));
}

TEST_F(SignInPageTest, OnATabletTheFormIsAtMostHalfTheScreenWide) {
    // The screen and the page get different widths on purpose. Half is taken of the screen, so the
    // form is 600 / 2 = 300 wide, but it is centered in the page, at 1000 / 2 = 500.
    UIScreen::mainScreen().setBounds(CGRect(0, 0, 600, 800));
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    open();
    auto root = page->view();
    root->setFrame(CGRect(0, 0, 1000, 800));
    // Runs the layout at once, so the frames read next belong to the new width.
    root->layoutIfNeeded();
    EXPECT_EQ(page->formContainerView()->frame().size.width, 300);
    EXPECT_EQ(page->formContainerView()->center().x, 500);
}

TEST_F(SignInPageTest, OnlyTheFirstInputFormKeepsTheKeyboardClosed) {
    open();
    ASSERT_EQ(show("input"), "true");
    settle();
    auto first = std::dynamic_pointer_cast<AuthenticationInputFormViewHolder>(page->activeFormViewHolder());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->textFieldFloating()->isFirstResponder());

    ASSERT_EQ(show("input"), "true");
    settle();
    auto second = std::dynamic_pointer_cast<AuthenticationInputFormViewHolder>(page->activeFormViewHolder());
    // The second form has a holder of its own, so whatever remembers that an input form was shown
    // before must live outside the holder.
    ASSERT_TRUE(second && second != first);
    EXPECT_TRUE(second->textFieldFloating()->isFirstResponder());
}

TEST_F(SignInPageTest, PlayedEventsReachTheScriptsCallbacks) {
    open();
    ASSERT_EQ(show("picker"), "true");
    play("wait 1\ntap Google\ntap Apple\n");
    EXPECT_EQ(events(), "picked:google picked:apple");

    clearEvents();
    // The submit button takes the first function and the cancel button the second, so the order of
    // the two recorders matters.
    ASSERT_EQ(evalString(
                  "call('transitionToForm', {direction: 'FORWARD', form: {type: 'INPUT', inputType: 'EMAIL',"
                  " placeholder: 'Your e-mail', submitButton: {text: 'Continue', onClickCallback: "
                  "'_function#0'}, cancelButton: {text: 'Use another way', onClickCallback: '_function#1'}}},"
                  " [record('submit'), record('cancel')])"),
              "true");
    // The first input form keeps the keyboard closed until the user taps its field.
    play("wait 1\ntap Your e-mail\ntype a@b.co\ntap Continue\nkey return\ntap Use another way\n");
    // There are two submits because the Continue button and the return key each send the field's
    // text; cancel passes nothing along.
    EXPECT_EQ(events(), "submit:a@b.co submit:a@b.co cancel");
}

TEST_F(SignInPageTest, TheFirstFormSentFromOnCreateKeepsTheNavigationElementTappable) {
    // open() is not used here, so `page` stays null and the test goes by events alone. The id is
    // stored first because both calls after it need it.
    ASSERT_EQ(
        evalString(
            R"(nav('pushView', {viewName: 'AuthenticationView', name: 'SignIn'}, {onCreate: function (id) {
        ids.A = id;
        model({setOnNavigationElementClicked: '_function#0'}, [record('nav')]);
        call('transitionToForm', {navigationElement: {displayText: 'Back to start', showBackButton: true},
            form: {type: 'DETAILS', text: 'x', submitButton: {text: 'Go', onClickCallback: '_function#0'}},
            direction: 'FORWARD'}, [record('go')]);
    }}))"),
        "true");
    play("wait 1\ntap Back to start\ntap Go\n");
    // Both calls use '_function#0', yet each numbers its own functions array, so the element
    // answers 'nav' and the form's button 'go'.
    EXPECT_EQ(events(), "nav go");
}

// Google in the picker starts the package's sign-in, whose web sign-in screen shows over the page
// with the provider's address and a Cancel, and keeps the page's own buttons out of reach; Cancel
// ends it as the user closing the sign-in, and the driver can still complete one.
TEST_F(SignInPageTest, AGoogleSignInShowsItsWebScreenWhoseCancelEndsItAsTheUserClosingIt) {
    open();
    // The provider picked becomes the name of the next recorder, which is why the sign-in's result
    // below begins with 'google'.
    ASSERT_EQ(evalString("call('transitionToForm', {form: picker, direction: 'FORWARD'}, [function (p) {"
                         " davoCall('davoGoogleIdentityManagerBridge', 'signIn', record(p)); }])"),
              "true");
    SystemLog::clear();
    // The tap on Apple is meant to be refused while the screen covers it. The log check below pins
    // it down as the only refusal: it is the fourth line of the text, after wait, tap Google and
    // dump page.
    auto dumps =
        play("wait 1\ntap Google\ndump page\ntap Apple\ntap Cancel\ndump page\n", Refusals::Expected);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0],
              "UIView #webSignIn.sheet frame=(0,57,390,787)\n"
              "  UIButton \"Cancel\" frame=(8,0,70,44)\n"
              "  UILabel \"accounts.google.com\" frame=(86,0,218,44)\n");
    EXPECT_EQ(SystemLog::lines(),
              (std::vector<std::string>{"line 4: tap: Apple is covered by UIView #webSignIn.sheet"}));
    // After the recorder's name come the callback's arguments: true with a message when the
    // sign-in failed, false with the account when it succeeded.
    EXPECT_EQ(events(),
              R"(google:true|{"message":"The user canceled the sign-in flow.","didUserCancel":true})");
    // The quoted title matches the picker's button, so finding it shows that the dump is of the
    // sign-in page again.
    EXPECT_NE(dumps[1].find("\"Apple\""), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[1].find("accounts.google.com"), std::string::npos) << dumps[1];

    // The provider completes the next one: the screen goes, then the callback has the account.
    clearEvents();
    dumps = play("tap Google\ndump page\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("accounts.google.com"), std::string::npos) << dumps[0];
    ASSERT_TRUE(OAuthSignInDriver::signInSucceeds("T", "a@b.co"));
    dumps = play("dump page\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("\"Apple\""), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[0].find("accounts.google.com"), std::string::npos) << dumps[0];
    EXPECT_EQ(events(), R"(google:false|{"token":"T","email":"a@b.co"})");
}

// A sign-in completed while its screen is still coming in, and a second sign-in asked for while
// the first is pending: the screen stays while any is pending and goes with the last one.
TEST_F(SignInPageTest, TheWebSignInScreenGoesWithTheLastPendingSignIn) {
    open();
    eval(
        "var signIn = function (name) { davoCall('davoGoogleIdentityManagerBridge', 'signIn', record(name)); "
        "};");
    // The clock is not moved between this and the driver's answer, so the sign-in completes with
    // its screen still on the way in.
    eval("signIn('early')");
    ASSERT_TRUE(OAuthSignInDriver::signInSucceeds("T", "a@b.co"));
    // The callback waits for the screen to come and go.
    RunLoop::main().advance(0.5);
    // The account is known by now, but after half a second nothing may have reached the scripts
    // yet.
    EXPECT_EQ(events(), "");
    auto dumps = play("dump page\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].find("accounts.google.com"), std::string::npos) << dumps[0];
    EXPECT_EQ(events(), R"(early:false|{"token":"T","email":"a@b.co"})");

    clearEvents();
    eval("signIn('first'); signIn('second');");
    // Each Cancel ends one pending sign-in. After the first the screen must still be up for the
    // other, and after the second it must be gone.
    dumps = play("tap Cancel\ndump page\ntap Cancel\ndump page\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find("accounts.google.com"), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[1].find("accounts.google.com"), std::string::npos) << dumps[1];
    // The second sign-in took the callback's place; its own end finds none.
    EXPECT_EQ(events(),
              R"(second:true|{"message":"The user canceled the sign-in flow.","didUserCancel":true})");
    EXPECT_EQ(OAuthSignInDriver::pendingSignInCount(), 0u);
}

// The app takes the web sign-in screen away itself, with the sign-in page it shows over (the
// scripts dismiss the modal page) or alone: the pending sign-ins end as the user closing the screen,
// and the next Google shows a screen of its own, whose Cancel ends that one.
TEST_F(SignInPageTest, AWebSignInScreenTheAppDismissesEndsItsSignInsAndTheNextShowsItsOwn) {
    const char* cancelled =
        R"(google:true|{"message":"The user canceled the sign-in flow.","didUserCancel":true})";
    // Run once for each case, and again within the first one, whose page is dismissed together
    // with the screen.
    auto openWithPicker = [this] {
        open();
        ASSERT_EQ(evalString("call('transitionToForm', {form: picker, direction: 'FORWARD'}, [function (p) {"
                             " davoCall('davoGoogleIdentityManagerBridge', 'signIn', record(p)); }])"),
                  "true");
    };
    struct Case {
        const char* name;
        bool pageGoesToo;
    };
    for (const Case& c :
         {Case{"the scripts dismiss the sign-in page", true}, Case{"the page dismisses the screen", false}}) {
        SCOPED_TRACE(c.name);
        openWithPicker();
        // The last wait gives the screen time to finish coming in, so it is a fully shown screen
        // that gets dismissed.
        play("wait 1\ntap Google\nwait 1.5\n");
        if (c.pageGoesToo) {
            ASSERT_EQ(evalString("nav('dismissModal')"), "true");
        } else {
            // Asked of the page, which presents the screen, so the screen goes and the page stays.
            page->dismissViewControllerAnimated(true, nullptr);
        }
        settle();
        // When the page goes as well, its exit is recorded ahead of the ended sign-in; when only
        // the screen goes there is no exit at all.
        EXPECT_EQ(events(), std::string(c.pageGoesToo ? "A.onExit " : "") + cancelled);
        EXPECT_EQ(OAuthSignInDriver::pendingSignInCount(), 0u);
        EXPECT_EQ(page->presentedViewController(), nullptr);

        // The other case carries on with the same page, to show that it can present a second
        // screen.
        if (c.pageGoesToo) openWithPicker();
        clearEvents();
        auto dumps = play("tap Google\ndump page\ntap Cancel\ndump page\n");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0],
                  "UIView #webSignIn.sheet frame=(0,57,390,787)\n"
                  "  UIButton \"Cancel\" frame=(8,0,70,44)\n"
                  "  UILabel \"accounts.google.com\" frame=(86,0,218,44)\n");
        EXPECT_NE(dumps[1].find("\"Google\""), std::string::npos) << dumps[1];
        EXPECT_EQ(dumps[1].find("accounts.google.com"), std::string::npos) << dumps[1];
        EXPECT_EQ(events(), cancelled);
        // Closes the page opened for the second half, so the next case starts without it. The
        // other case is the last and leaves its page to TearDown.
        if (c.pageGoesToo) {
            ASSERT_EQ(evalString("nav('dismissModal')"), "true");
        }
        settle();
        // Drops the exit recorded by the page just closed, which would otherwise show up in the
        // next case's events.
        clearEvents();
    }
}

// A sign-in asked for once the sign-in page has gone, which is still the one to present from,
// cannot show its screen: it fails at once with the package's unknown error instead of waiting
// unseen.
TEST_F(SignInPageTest, ASignInWhoseScreenCannotBePresentedFailsAtOnce) {
    open();
    // `page` still holds the controller after this, so it is alive but off the screen when the
    // sign-in asks it to present.
    ASSERT_EQ(evalString("nav('dismissModal')"), "true");
    settle();
    clearEvents();
    SystemLog::clear();
    // The call itself answers true; the failure reaches the scripts only through the callback.
    ASSERT_EQ(evalString("davoCall('davoGoogleIdentityManagerBridge', 'signIn', record('google'))"), "true");
    settle();
    // didUserCancel is false here, which lets the scripts tell this failure from a Cancel or a
    // dismissal, where it is true.
    EXPECT_EQ(
        events(),
        R"(google:true|{"message":"The sign-in screen could not be presented.","didUserCancel":false})");
    EXPECT_EQ(OAuthSignInDriver::pendingSignInCount(), 0u);
    // The text stops after the class name, so whatever the log writes behind it does not matter.
    EXPECT_TRUE(systemLogged("Attempt to present <OAuthSignInViewController"));
}
