/*
 * Loads the details, input and picker form holders from their nibs into a window, binds models to
 * them and drives them with taps, the return key and the run loop. A form's text goes through
 * model() into bind(), which updates the holder's views; a tap or return then runs the bound
 * callback, whose tag lands in the log behind events(). That log grows through a test, so later
 * expectations repeat the earlier entries. Work that a holder queues happens only when a test runs
 * the main run loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/account/signin/AuthenticationDetailsFormViewHolder.h"
#include "app/account/signin/AuthenticationInputFormViewHolder.h"
#include "app/account/signin/AuthenticationPickerFormViewHolder.h"
#include "app/uikit/SubmitLoadingButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "tests/account/SignInFormFixture.h"
#include "tests/support/TextLooks.h"

// makeHolder gives back a holder that is laid out but not bound, for tests that bind one holder
// several times; inputHolder gives one already bound to its form.
class AuthenticationFormViewHolderTest : public SignInFormFixture {
protected:
    // Made as the sign-in page makes a holder: plain creation, its nib with the holder as
    // owner, the view in the window, then awakeFromNib.
    template <class Holder>
    std::shared_ptr<Holder> makeHolder(const std::string& nib) {
        auto holder = std::make_shared<Holder>();
        UINib::Objects objects = UINib::loadNibNamed(nib, holder);  // the view lives in them until added
        // The nib is expected to hold a single top-level object, the holder's view.
        EXPECT_EQ(objects.size(), 1u);
        holder->view()->setFrame(root->view()->bounds());
        root->view()->addSubview(holder->view());
        holder->awakeFromNib();
        root->view()->layoutIfNeeded();
        return holder;
    }
    // Callback 0 records "submit" and callback 1 "cancel", so a form passed here must point its
    // submit button at '_function#0' and its cancel button at '_function#1'. A form without
    // buttons leaves both unused.
    std::shared_ptr<AuthenticationInputFormViewHolder> inputHolder(const std::string& form) {
        auto holder = makeHolder<AuthenticationInputFormViewHolder>("AuthenticationInputFormViewHolder");
        holder->bind(model(form, "[record('submit'), record('cancel')]"));
        return holder;
    }
};

// Binding again replaces the title, the callback and the cancel label; a tap submits once, with
// the latest model's callback and no argument on a details form.
TEST_F(AuthenticationFormViewHolderTest, DetailsFormBindingFollowsTheLatestModel) {
    auto holder = makeHolder<AuthenticationDetailsFormViewHolder>("AuthenticationDetailsFormViewHolder");
    // The views are fetched once and kept across the bindings, so the checks below show that
    // bind() updates these same views.
    auto submit = holder->submitButton();
    auto cancel = holder->cancelLabel();
    ASSERT_TRUE(submit && cancel && holder->detailsLabel());

    holder->bind(model("{type: 'DETAILS', text: 'Sent to a@b.co'}"));
    EXPECT_EQ(submit->titleForState(UIControlStateNormal), "");
    EXPECT_TRUE(cancel->isHidden());
    // With no submit button in the model the view still takes the tap, but there is no callback to
    // run and the log stays empty.
    EXPECT_TRUE(AppDriver::tapView(submit));
    EXPECT_EQ(events(), "");
    EXPECT_EQ(holder->detailsLabel()->text(), "Sent to a@b.co");

    holder->bind(
        model(R"({type: 'DETAILS', text: 'x', submitButton: {text: 'One', onClickCallback: '_function#0'},
                          cancelButton: {text: 'Back', onClickCallback: '_function#1'}})",
              "[record('first'), record('back')]"));
    EXPECT_FALSE(cancel->isHidden());
    EXPECT_EQ(cancel->text(), "Back");
    EXPECT_TRUE(AppDriver::tapView(cancel));
    EXPECT_EQ(events(), "back");

    // Two bindings with no tap between them: if the earlier callback stayed attached, the one tap
    // below would log "second" as well as "third".
    holder->bind(
        model(R"({type: 'DETAILS', text: 'x', submitButton: {text: 'Two', onClickCallback: '_function#0'}})",
              "[record('second')]"));
    holder->bind(model(
        R"({type: 'DETAILS', text: 'x', submitButton: {text: 'Three', onClickCallback: '_function#0'}})",
        "[record('third')]"));
    // The latest model has no cancel button, so the label that the earlier binding showed is
    // hidden again.
    EXPECT_TRUE(cancel->isHidden());
    EXPECT_EQ(submit->titleForState(UIControlStateNormal), "Three");
    EXPECT_TRUE(AppDriver::tapView(submit));
    EXPECT_EQ(events(), "back,third");
}

TEST_F(AuthenticationFormViewHolderTest, InputFormSubmitsTheTypedTextAndReturnOnlyWhenIdle) {
    auto holder = inputHolder(R"({type: 'INPUT', inputType: 'EMAIL', text: 'a@b.co',
                                  submitButton: {text: 'Next', onClickCallback: '_function#0'}})");
    auto field = holder->textFieldFloating();
    ASSERT_TRUE(AppDriver::tapView(holder->submitButton()));
    // The model's text was put into the field, and the callback receives the field's content; the
    // log shows an argument after a colon.
    EXPECT_EQ(events(), "submit:a@b.co");

    // The return key while loading or sliding submits nothing and inserts nothing.
    for (int state = 0; state < 2; ++state) {
        // Round 0 has loading alone set and round 1 sliding alone, so each state is shown to block
        // the return key without the other.
        holder->setIsLoading(state == 0);
        holder->setIsTransitioning(state == 1);
        EXPECT_FALSE(holder->textFieldShouldReturn(*field));
    }
    holder->setIsLoading(false);
    holder->setIsTransitioning(true);
    // The field needs the focus for the pressed key to reach it. This repeats the sliding case
    // through the keyboard instead of a direct call to the delegate method.
    ASSERT_TRUE(field->becomeFirstResponder());
    AppDriver::pressReturn();
    EXPECT_EQ(field->text(), "a@b.co");
    EXPECT_EQ(events(), "submit:a@b.co");
    holder->setIsTransitioning(false);
    AppDriver::pressReturn();
    // The same key press submits once sliding is over, adding one entry to the first tap's.
    EXPECT_EQ(events(), "submit:a@b.co,submit:a@b.co");
}

TEST_F(AuthenticationFormViewHolderTest, InputFieldIsStyledAndKeyboardFollowsTheInputType) {
    struct Case {
        std::string inputType;
        UIKeyboardType keyboard;
        bool secure;
    };
    auto holder = makeHolder<AuthenticationInputFormViewHolder>("AuthenticationInputFormViewHolder");
    auto field = holder->textFieldFloating();
    // One holder takes all the bindings, so each must undo the one before. TEXT comes right after
    // PASSWORD for that reason: both use the default keyboard, and secure entry has to go back to
    // false.
    for (const Case& c :
         {Case{"EMAIL", UIKeyboardType::EmailAddress, false}, Case{"PHONE", UIKeyboardType::PhonePad, false},
          Case{"NUMBER", UIKeyboardType::NumberPad, false}, Case{"PASSWORD", UIKeyboardType::Default, true},
          Case{"TEXT", UIKeyboardType::Default, false}}) {
        holder->bind(model("{type: 'INPUT', inputType: '" + c.inputType + "', placeholder: 'Your " +
                           c.inputType + "', textContentType: 'one-time-code'}"));
        EXPECT_EQ(field->keyboardType(), c.keyboard) << c.inputType;
        EXPECT_EQ(field->isSecureTextEntry(), c.secure) << c.inputType;
        EXPECT_EQ(field->placeholder(), "Your " + c.inputType);
        EXPECT_EQ(field->textContentType(), "one-time-code");
    }
    // These settings do not vary with the input type, so they are checked once, after the last
    // binding.
    EXPECT_EQ(field->returnKeyType(), UIReturnKeyType::Next);
    EXPECT_EQ(field->clearButtonMode(), UITextFieldViewMode::Never);
    EXPECT_FALSE(field->isUnderlineShown());
    EXPECT_TRUE(sameColor(holder->textFieldControllerFloating()->floatingPlaceholderActiveColor(),
                          UIColorTallyvane::white75()));
    EXPECT_EQ(holder->textFieldControllerFloating()->textInput(), field);
    EXPECT_TRUE(holder->errorLabel()->isHidden());
    EXPECT_EQ(holder->bodyLabel()->text(), "");

    holder->parentDidLayoutSubviews();
    EXPECT_TRUE(sameColor(field->tintColor(), UIColor::whiteColor()));
}

TEST_F(AuthenticationFormViewHolderTest, ErrorAndLoadingStatesShowOnTheForm) {
    auto holder = inputHolder(R"({type: 'INPUT', inputType: 'TEXT',
                                  submitButton: {text: 'Go', onClickCallback: '_function#0'},
                                  cancelButton: {text: 'Back', onClickCallback: '_function#1'}})");
    auto error = holder->errorLabel();
    auto underline = holder->underlineView();
    // An empty message still counts as an error: the label shows, with no text, and the underline
    // turns red. Passing nullopt is what clears it.
    holder->setErrorMessage("");
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(error->text(), "");
    EXPECT_TRUE(sameColor(underline->backgroundColor(), UIColorTallyvane::brandRed()));
    holder->setErrorMessage(std::nullopt);
    EXPECT_TRUE(error->isHidden());
    EXPECT_TRUE(sameColor(underline->backgroundColor(), UIColor::whiteColor()));

    auto submit = holder->submitButton();
    auto cancel = holder->cancelLabel();
    holder->setIsLoading(true);
    EXPECT_TRUE(submit->isLoading());
    EXPECT_FALSE(cancel->isUserInteractionEnabled());
    submit->loadingSpinner()->stopAnimating();  // a second start would turn it again
    // Setting the value it already has does nothing, so the spinner stopped by hand stays stopped.
    holder->setIsLoading(true);
    EXPECT_FALSE(submit->loadingSpinner()->isAnimating());
    // Turned on again so that detach() below has a running spinner to stop; otherwise that check
    // would pass without it.
    submit->loadingSpinner()->startAnimating();

    holder->setErrorMessage("Wrong code");
    // Detaching while loading and with an error showing must clear both, or a form attached again
    // would come back with its cancel label blocked and an old message.
    holder->detach();
    EXPECT_FALSE(holder->isLoading());
    EXPECT_FALSE(submit->isLoading());
    EXPECT_FALSE(submit->loadingSpinner()->isAnimating());
    EXPECT_TRUE(cancel->isUserInteractionEnabled());
    EXPECT_TRUE(error->isHidden());
    EXPECT_EQ(holder->errorMessage(), std::nullopt);
    EXPECT_TRUE(AppDriver::tapView(cancel));
    EXPECT_EQ(events(), "cancel");
}

// The first form of the page keeps the keyboard closed: the page turns the opening off right
// after attaching, and the field refuses to begin editing until the queued step has run.
TEST_F(AuthenticationFormViewHolderTest, AttachingOpensTheKeyboardUnlessTurnedOffBeforeTheQueueRuns) {
    auto holder = inputHolder("{type: 'INPUT', inputType: 'TEXT'}");
    auto field = holder->textFieldFloating();
    holder->attach();
    // This has to come before the run loop runs: attach() only queues the opening, and the queued
    // step looks at the flag when its turn comes.
    holder->setShouldAutoOpenKeyboard(false);
    EXPECT_TRUE(holder->isAttached());
    EXPECT_FALSE(field->becomeFirstResponder());
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(field->isFirstResponder());
    // The queued step sets the flag back to true, so turning it off holds for one attachment only.
    EXPECT_TRUE(holder->shouldAutoOpenKeyboard());
    EXPECT_TRUE(field->becomeFirstResponder());
    // Closes the keyboard so that the second attachment starts without focus and its opening can
    // be seen.
    ASSERT_TRUE(field->resignFirstResponder());

    holder->detach();
    EXPECT_FALSE(holder->isAttached());
    holder->attach();
    // Even with the opening allowed, the focus waits for the queued step.
    EXPECT_FALSE(field->isFirstResponder());
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(field->isFirstResponder());
}

TEST_F(AuthenticationFormViewHolderTest, PickerButtonsShowTheirOptionsAndSendTheirProvider) {
    // The icons are written before the holder is made, since each button is expected to carry an
    // image below.
    for (const char* name : {"icon-email", "icon-phone", "icon-google", "icon-apple"}) {
        writeResource(std::string(name) + ".png", *ImageCodec::encodePNG(ImageBitmap(4, 4)));
    }
    auto holder = makeHolder<AuthenticationPickerFormViewHolder>("AuthenticationPickerFormViewHolder");
    // The third option's title and provider disagree on purpose: the google button must show
    // "Continue with Apple" and send "google-oauth", which proves that both come from the option
    // and not from the slot.
    holder->bind(model(R"({type: 'PICKER', onClickCallback: '_function#0', options: [
                            {provider: 'email', title: 'E-mail'}, {provider: 'phone', title: 'Phone'},
                            {provider: 'google-oauth', title: 'Continue with Apple'},
                            {provider: 'apple', title: 'Apple'}]})",
                       "[record('pick')]"));
    auto google = holder->googleButton();
    EXPECT_EQ(google->titleForState(UIControlStateNormal), "Continue with Apple");
    EXPECT_EQ(holder->emailButton()->titleForState(UIControlStateNormal), "E-mail");
    for (const auto& button : {holder->emailButton(), holder->phoneButton(), google, holder->appleButton()}) {
        EXPECT_NE(button->imageForState(UIControlStateNormal), nullptr);
        EXPECT_EQ(button->layer()->cornerRadius(), 22);
    }
    ASSERT_TRUE(AppDriver::tapView(google));
    ASSERT_TRUE(AppDriver::tapView(holder->appleButton()));
    // All the buttons share the picker's one callback, and the provider passed as its argument
    // tells them apart.
    EXPECT_EQ(events(), "pick:google-oauth,pick:apple");
}
