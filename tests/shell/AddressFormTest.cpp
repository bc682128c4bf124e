/*
 * Drives an address form inside a launched app and checks what it shows and what it reports. Each
 * configuration is JSON turned into a model, with script functions added that append an entry to
 * the shared `calls` list. The tests then type, press Return or pick sheet rows, and compare the
 * joined entries with one expected string, so the order of reports is checked along with their
 * content. Interface actions are followed by settle() before a newly opened sheet or its effects
 * are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/uikit/InboxOptionPickerButton.h"
#include "app/workspaces/AddressItem.h"
#include "app/workspaces/AddressValidationView.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ModalDialogFixture.h"

namespace {
// note() builds a logger that writes its name and the JSON of its argument, such as
// temp:{"country":"CA"}. askState reads stateAnswer when it is called, so a test can change the
// answer after the model has been built.
constexpr const char* kFormScripts = R"(
var note = function (name) {
    return function (value) { calls.push(name + ':' + JSON.stringify(value)); };
};
var stateAnswer = false;
var askState = function (code) { calls.push('ask:' + code); return stateAnswer; };
)";
// Row order matters to the tests: Canada is row 1 here, and Utah is row 1 in the states below.
constexpr const char* kCountries =
    R"([{"name": "United States", "code": "US"}, {"name": "Canada", "code": "CA"}])";
constexpr const char* kStates = R"([{"name": "Ohio", "code": "OH"}, {"name": "Utah", "code": "UT"}])";
}  // namespace

// The form pinned to the top of the launched app's root page, its model's functions recording
// what they receive in `calls`.
class AddressFormTest : public ModalDialogFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because eval() and the key window are used right after it.
        ModalDialogFixture::SetUp();
        eval(kFormScripts);
        form = AddressValidationView::make();
        auto root = UIApplication::sharedApplication().keyWindow()->rootViewController()->view();
        // Without this, constraints derived from the frame would compete with the ones activated
        // below.
        form->setTranslatesAutoresizingMaskIntoConstraints(false);
        // The form must be in the root's hierarchy before constraints between the two are
        // activated, as they need a common ancestor.
        root->addSubview(form);
        // Height is deliberately not pinned, so it follows from the form's own rows.
        NSLayoutConstraint::activateConstraints({
            form->topAnchor().constraintEqualToAnchor(root->topAnchor(), 100),
            form->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
            form->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor()),
        });
    }
    void TearDown() override {
        // Needs a non-null form, so a test that releases the form has to put another in its place.
        form->removeFromSuperview();
        form.reset();
        ModalDialogFixture::TearDown();
    }

    // The JSON model with the three functions added.
    AddressItem modelOf(const std::string& json) {
        auto data = Value::parseJSON(json);
        EXPECT_TRUE(data.has_value()) << json;
        // A reference, so the functions set below land in `data` before the model is made from it.
        auto& dictionary = data->asDictionary();
        dictionary.set(AddressItem::Keys::saveAddressCallback, eval("note('save')").toWrappedValue());
        dictionary.set(AddressItem::Keys::saveTempDataCallback, eval("note('temp')").toWrappedValue());
        dictionary.set(AddressItem::Keys::isStateListVisibleCallback, eval("askState").toWrappedValue());
        return AddressItem(*data);
    }
    void configure(const std::string& json) {
        form->configure(modelOf(json));
        settle();
    }
    void clearCalls() { eval("calls = []"); }
    // Focus comes first because the driver's text goes to the first responder. A failed assertion
    // here leaves only this helper, not the calling test.
    static void type(const std::shared_ptr<FloatingPlaceholderTextField>& field, const std::string& text) {
        ASSERT_TRUE(field->becomeFirstResponder());
        ASSERT_TRUE(AppDriver::typeText(text));
    }
    // Null when no sheet is up, which tests use to check that one has closed.
    static std::shared_ptr<ActionSheetStringPicker> sheet() { return ActionSheetStringPicker::shownPicker(); }

    std::shared_ptr<AddressValidationView> form;
};

TEST_F(AddressFormTest, SavesTheFieldsAsTypedAndKeepsTypedTextOverAnEmptyModelValue) {
    configure("{}");
    form->saveAddress();
    // Empty fields are sent as empty strings rather than left out, and a save carries neither
    // country nor state.
    EXPECT_EQ(calls(), R"(save:{"street":"","city":"","zip":""})");

    // An empty model value leaves what the user typed; a non-empty one replaces it.
    type(form->streetTextField(), "1 Elm");
    configure(R"({"street": "", "city": "Paris"})");
    EXPECT_EQ(form->streetTextField()->text(), "1 Elm");
    EXPECT_EQ(form->cityTextField()->text(), "Paris");
    configure(R"({"street": "2 Oak"})");
    EXPECT_EQ(form->streetTextField()->text(), "2 Oak");
    // The second model has no city key, and a missing value keeps the old text just as an empty
    // one does.
    EXPECT_EQ(form->cityTextField()->text(), "Paris");
}

TEST_F(AddressFormTest, AppliesPlaceholdersAndTheFieldLook) {
    configure(R"({"streetPlaceholder": "Street", "cityPlaceholder": "City", "zipCodePlaceholder": "Zip",
                  "country": {"name": "Canada", "code": "CA"}, "countryList": )" +
              std::string(kCountries) + "}");
    EXPECT_EQ(form->streetTextField()->placeholder(), "Street");
    EXPECT_EQ(form->cityTextField()->placeholder(), "City");
    EXPECT_EQ(form->zipCodeTextField()->placeholder(), "Zip");
    EXPECT_EQ(form->countryPicker()->titleForState(UIControlStateNormal), "Canada");
    EXPECT_EQ(form->countryIndex(), 1);
    // The model has no isStateVisible key, which counts as false.
    EXPECT_TRUE(form->statePicker()->isHidden());
    for (const auto& field : form->textFields()) {
        EXPECT_EQ(field->returnKeyType(), UIReturnKeyType::Next);
        EXPECT_EQ(field->clearButtonMode(), UITextFieldViewMode::Never);
        EXPECT_FALSE(field->isUnderlineShown());
        EXPECT_DOUBLE_EQ(field->look().floatingPlaceholderScale, 0.7);
        // The cast gives the form's address as a delegate, the pointer type that the field
        // returns.
        EXPECT_EQ(field->delegate().get(), static_cast<UITextFieldDelegate*>(form.get()));
    }
}

TEST_F(AddressFormTest, ACountryPickSendsItsCodeAndAsksWhetherAStateIsNeeded) {
    configure(R"({"isStateVisible": true, "countryPlaceholder": "Country", "statePlaceholder": "State",
                  "state": {"name": "Utah", "code": "UT"}, "countryList": )" +
              std::string(kCountries) + R"(, "stateList": )" + kStates + "}");
    EXPECT_FALSE(form->statePicker()->isHidden());
    EXPECT_EQ(form->stateIndex(), 1);

    // A preselected country missing from the rows: nothing preselected, yet only rows report.
    form->countryPicker()->action()();
    settle();
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->title(), "Country");
    // The model names no country, so no row is selected and the index is -1.
    EXPECT_EQ(sheet()->initialSelection(), -1);
    EXPECT_EQ(sheet()->origin(), form->countryPicker());
    ASSERT_TRUE(sheet()->tapCancel());
    settle();
    // Neither opening the sheet nor cancelling it reports anything.
    EXPECT_EQ(calls(), "");

    // Answer false: the state picker hides and keeps its state.
    form->countryPicker()->action()();
    settle();
    ASSERT_TRUE(sheet()->pickRow(1));
    settle();
    // The picked code is reported before the question about the state is asked.
    EXPECT_EQ(calls(), R"(temp:{"country":"CA"} ask:CA)");
    EXPECT_EQ(form->countryPicker()->titleForState(UIControlStateNormal), "Canada");
    EXPECT_TRUE(form->statePicker()->isHidden());
    EXPECT_EQ(form->stateName(), "Utah");
    EXPECT_EQ(form->stateIndex(), 1);
    EXPECT_EQ(sheet(), nullptr);

    // Answer true: the state sheet opens at once; its pick sends the state's code.
    clearCalls();
    eval("stateAnswer = true");
    form->countryPicker()->action()();
    settle();
    // The earlier pick of Canada, row 1, is now the preselection.
    EXPECT_EQ(sheet()->initialSelection(), 1);
    ASSERT_TRUE(sheet()->pickRow(0));
    settle();
    EXPECT_FALSE(form->statePicker()->isHidden());
    // No tap on the state picker was needed: the country pick alone opened this sheet.
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->title(), "State");
    // Utah is still selected, although its picker was hidden in between.
    EXPECT_EQ(sheet()->initialSelection(), 1);
    ASSERT_TRUE(sheet()->pickRow(0));
    settle();
    EXPECT_EQ(calls(), R"(temp:{"country":"US"} ask:US temp:{"state":"OH"})");
    EXPECT_EQ(form->statePicker()->titleForState(UIControlStateNormal), "Ohio");
}

TEST_F(AddressFormTest, ANamelessEntryDoesNotShiftTheCodesOfTheRowsAfterIt) {
    configure(R"({"countryList": [{"code": "ZZ"}, {"name": "X"}, {"name": "Canada", "code": "CA"}]})");
    form->countryPicker()->action()();
    settle();
    // The entry without a name gets no row, so row 0 is the list's second entry. Looking up row
    // numbers in the unfiltered list would send ZZ for X and an empty code for Canada.
    EXPECT_EQ(sheet()->rows(), (std::vector<std::string>{"X", "Canada"}));
    ASSERT_TRUE(sheet()->pickRow(0));
    settle();
    form->countryPicker()->action()();
    settle();
    ASSERT_TRUE(sheet()->pickRow(1));
    settle();
    // X has no code, so an empty string is both reported and asked about. stateAnswer is still
    // false, so no state sheet comes between the two picks.
    EXPECT_EQ(calls(), R"(temp:{"country":""} ask: temp:{"country":"CA"} ask:CA)");
}

TEST_F(AddressFormTest, ReturnMovesThroughTheFieldsAndTheZipOpensTheCountrySheet) {
    configure(R"({"countryList": )" + std::string(kCountries) + "}");
    type(form->streetTextField(), "1 Elm");
    ASSERT_TRUE(AppDriver::pressReturn());
    EXPECT_TRUE(form->cityTextField()->isFirstResponder());
    // Typed without the type() helper, since Return has already moved the focus and that move is
    // under test.
    ASSERT_TRUE(AppDriver::typeText("Paris"));
    ASSERT_TRUE(AppDriver::pressReturn());
    EXPECT_TRUE(form->zipCodeTextField()->isFirstResponder());
    ASSERT_TRUE(AppDriver::typeText("75001"));
    ASSERT_TRUE(AppDriver::pressReturn());
    EXPECT_FALSE(form->zipCodeTextField()->isFirstResponder());
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->origin(), form->countryPicker());
    // Each report holds just the one field that was left, not the whole address.
    EXPECT_EQ(calls(), R"(temp:{"street":"1 Elm"} temp:{"city":"Paris"} temp:{"zip":"75001"})");
}

TEST_F(AddressFormTest, APickAfterTheFormIsGoneChangesNothing) {
    configure(R"({"countryList": )" + std::string(kCountries) + "}");
    form->countryPicker()->action()();
    settle();
    // Holds the sheet so that it can still be used once the form is gone.
    auto open = sheet();
    std::weak_ptr<AddressValidationView> weak = form;
    form->removeFromSuperview();
    form.reset();
    // The view hierarchy and the fixture held the only owning references, so the open sheet does
    // not keep the form alive.
    EXPECT_TRUE(weak.expired());
    ASSERT_TRUE(open->pickRow(1));
    settle();
    EXPECT_EQ(calls(), "");
    // TearDown calls into the form, so it needs a new one here.
    form = AddressValidationView::make();
}

TEST_F(AddressFormTest, TheFormIsAsHighAsItsShownRows) {
    configure(R"({"isStateVisible": true})");
    EXPECT_EQ(form->frame().size.height, 300);
    // Frames are relative to the form, so the 100 point top offset does not appear. The state row
    // starts at 250 and is 50 high, which gives the total of 300.
    EXPECT_EQ(form->statePicker()->frame(), CGRect(0, 250, 390, 50));
    // Unlike text values, the visibility flag is not kept from the previous model: leaving it out
    // hides the row.
    configure("{}");
    EXPECT_EQ(form->frame().size.height, 250);
    // The country row ends at 188 + 50 = 238, which leaves 12 points below it within the height of
    // 250.
    EXPECT_EQ(form->countryPicker()->frame(), CGRect(0, 188, 390, 50));
}
