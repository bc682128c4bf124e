/*
 * Turns form descriptions into models through the fixture's model() and checks which are refused
 * with null and what the accepted ones report. The second argument of model() is a list of
 * callbacks that a form points into by index, as in '_function#0'. A record(...) callback leaves
 * its tag in a log that events() returns, which shows that a callback survived parsing and can be
 * run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/account/signin/AuthenticationDetailsFormModel.h"
#include "app/account/signin/AuthenticationInputFormModel.h"
#include "app/account/signin/AuthenticationPickerFormModel.h"
#include "tests/account/SignInFormFixture.h"

using InputModel = AuthenticationInputFormModel;
using PickerModel = AuthenticationPickerFormModel;

class AuthenticationFormModelTest : public SignInFormFixture {};

namespace {
const char* kOptions4 = R"([{provider: 'email', title: 'E-mail'}, {provider: 'phone', title: 'Phone'},
                           {provider: 'google', title: 'Google'}, {provider: 'apple', title: 'Apple'}])";
}  // namespace

// Incomplete forms build nothing at all; complete ones the class their type names.
TEST_F(AuthenticationFormModelTest, FormsBuildTheModelTheirTypeNamesOrNone) {
    struct Case {
        std::string form;
        bool builds;
    };
    // A std::string because the rows below join it to literals with +, which two char pointers
    // cannot do.
    const std::string options4 = kOptions4;
    // One option short of the list above, so the count alone makes the picker fail.
    const std::string options3 =
        R"([{provider: 'email', title: 'E-mail'}, {provider: 'phone', title: 'Phone'},
                                     {provider: 'google', title: 'Google'}])";
    for (const Case& c : {
             // Type names match by exact case, so 'input' and 'text' fail where 'INPUT' and 'TEXT'
             // pass. The last picker has four options and fails on the entries themselves: one has
             // no title and three are numbers. A button object lacking its text or its callback
             // sinks the whole form, not just the button.
             Case{"{type: 'INPUT', inputType: 'TEXT'}", true},
             Case{"{type: 'input', inputType: 'TEXT'}", false},
             Case{"{inputType: 'TEXT'}", false},
             Case{"{type: 'INPUT', inputType: 'text'}", false},
             Case{"{type: 'INPUT'}", false},
             Case{"{type: 'DETAILS', text: 'Hello'}", true},
             Case{"{type: 'DETAILS'}", false},
             Case{"{type: 'DETAILS', text: 5}", false},
             Case{"{type: 'PICKER', onClickCallback: '_function#0', options: " + options4 + "}", true},
             Case{"{type: 'PICKER', onClickCallback: '_function#0', options: " + options3 + "}", false},
             Case{"{type: 'PICKER', options: " + options4 + "}", false},
             Case{"{type: 'PICKER', onClickCallback: '_function#0', options: [{provider: 'e'}, 1, 2, 3]}",
                  false},
             Case{"{type: 'DETAILS', text: 'x', submitButton: {text: 'Go'}}", false},
             Case{"{type: 'DETAILS', text: 'x', cancelButton: {onClickCallback: '_function#0'}}", false},
         }) {
        // The same callback list goes with every row, so '_function#0' has a target wherever a
        // form names it.
        auto built = model(c.form, "[record('pick')]");
        EXPECT_EQ(built != nullptr, c.builds) << c.form;
    }
    EXPECT_NE(std::dynamic_pointer_cast<InputModel>(model("{type: 'INPUT', inputType: 'EMAIL'}")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AuthenticationDetailsFormModel>(model("{type: 'DETAILS', text: ''}")),
              nullptr);
}

TEST_F(AuthenticationFormModelTest, InputFormsTakeTheirOptionalKeysAsGiven) {
    auto bare = std::dynamic_pointer_cast<InputModel>(model("{type: 'INPUT', inputType: 'PASSWORD'}"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->formType(), AuthenticationFormModel::FormType::input);
    EXPECT_EQ(bare->inputType(), InputModel::InputType::Password);
    // A missing placeholder reads as an empty string, while the other missing texts stay nullopt
    // and can be told from empty ones.
    EXPECT_EQ(bare->placeholder(), "");
    EXPECT_EQ(bare->text(), std::nullopt);
    EXPECT_EQ(bare->bodyText(), std::nullopt);
    EXPECT_EQ(bare->textContentType(), std::nullopt);
    EXPECT_FALSE(bare->submitButton());
    EXPECT_FALSE(bare->cancelButton());

    auto full = std::dynamic_pointer_cast<InputModel>(
        model(R"({type: 'INPUT', inputType: 'NUMBER', text: 't', placeholder: 'Code', bodyText: 'b',
                  textContentType: 'one-time-code', submitButton: 'Go',
                  cancelButton: {text: 'Back', onClickCallback: '_function#0'}})",
              "[record('back')]"));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->inputType(), InputModel::InputType::Number);
    EXPECT_EQ(full->text(), "t");
    EXPECT_EQ(full->placeholder(), "Code");
    EXPECT_EQ(full->bodyText(), "b");
    EXPECT_EQ(full->textContentType(), "one-time-code");
    // A malformed button object refuses the form, but a string is dropped and the form still
    // builds.
    EXPECT_FALSE(full->submitButton());  // a string is no button
    ASSERT_TRUE(full->cancelButton());
    EXPECT_EQ(full->cancelButton()->text, "Back");
    VAVIVE::callFunction(full->cancelButton()->onClickCallback);
    EXPECT_EQ(events(), "back");
}

// Slots go by position, whatever the provider says; a fifth option is not used.
TEST_F(AuthenticationFormModelTest, PickerOptionsFillTheSlotsByPosition) {
    auto picker = std::dynamic_pointer_cast<PickerModel>(
        model(R"({type: 'PICKER', onClickCallback: '_function#0', options: [
                    {provider: 'google', title: 'G'}, {provider: 'email', title: 'E'},
                    {provider: 'phone', title: 'P'}, {provider: 'apple', title: 'A'},
                    {provider: 'extra', title: 'X'}]})",
              "[record('pick')]"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->formType(), AuthenticationFormModel::FormType::picker);
    // The first option fills the email slot though its provider is google; likewise the second,
    // email, lands in the phone slot and the third, phone, in the google slot.
    EXPECT_EQ(picker->emailButtonModel().provider, "google");
    EXPECT_EQ(picker->emailButtonModel().title, "G");
    EXPECT_EQ(picker->phoneButtonModel().provider, "email");
    EXPECT_EQ(picker->googleButtonModel().provider, "phone");
    EXPECT_EQ(picker->appleButtonModel().provider, "apple");
    EXPECT_EQ(picker->appleButtonModel().title, "A");
}
