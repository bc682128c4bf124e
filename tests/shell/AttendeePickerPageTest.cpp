/*
 * Drives the attendee picker, a list page pushed for "AttendeeTrackingController", through the
 * same bridge calls the scripts make, plus keystrokes and taps. Script helpers build the rows and
 * send method calls to the page; the results are read from its cells, from the log and from the
 * events recorded by script functions. Search is timed, so the tests move the clock in small steps
 * and check what was reported after each. The search field exists once setUpSearch has built the
 * banner, so tests that type call it first.
 */
#include <gtest/gtest.h>

#include <any>

#include "app/expense/attendees/AttendeeTrackingListViewControllerDelegate.h"
#include "app/lists/ContactViewCell.h"
#include "app/lists/GenericSingleTextFieldViewCell.h"
#include "app/uikit/SearchBarPanel.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "tests/shell/ListPageFixture.h"

namespace {
// The helpers look up ids.L when they are called and not when they are defined, so this text can
// be evaluated before the page is pushed.
constexpr const char* kPickerScripts = R"(
var base = function (type, data, selectable) {
    return {type: type, controllerID: 'attendees', isSelectable: selectable, isDeletable: false,
            isReadonly: false, data: data};
};
var person = function (name, selected, padded) {
    return base('contact', {displayName: name, gravatarThumbnailURL: 'avatars/' + name + '.png',
                            isSelected: selected, hasExtraTopPadding: padded}, true);
};
var addRow = function (title, slot) {
    return base('add_contact', {title: title, shouldShowSeparator: false, titleTapCallback: slot}, false);
};
var op = function (name, args, functions) {
    return bridge({viewHostID: ids.L, isInvokeMethod: true, methodName: name}, args, functions);
};
)";

// Compares fonts by value, since two font objects may describe the same font. The size is cut to
// whole points, so 12.5 would read as 12.
std::string described(const std::shared_ptr<UIFont>& font) {
    return font ? font->fontName() + " " + std::to_string(static_cast<int>(font->pointSize())) : "none";
}
}  // namespace

class AttendeePickerPageTest : public ListPageFixture {
protected:
    void SetUp() override {
        ListPageFixture::SetUp();
        // The 7 by 7 size marks the default avatar: a row whose picture is 7 wide is showing this
        // one.
        writeResource("avatar_default.png", *ImageCodec::encodePNG(ImageBitmap(7, 7)));
        eval(kPickerScripts);
        pushListPage("AttendeeTrackingController");
        delegate = std::dynamic_pointer_cast<AttendeeTrackingListViewControllerDelegate>(screen->delegate());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // delegate without checking it.
        ASSERT_NE(delegate, nullptr);
    }

    // The banner with the filter function recording "filter:<text>"; the search field focused.
    std::shared_ptr<UITextField> setUpSearch() {
        // '_function#0' stands for the first entry of the function list passed as the last
        // argument.
        EXPECT_EQ(evalString("op('setupControlBanner', {callback: '_function#0'}, [record('filter')])"),
                  "true");
        settle();
        auto field = delegate->searchBar();
        // A function that returns a value cannot use ASSERT, so a missing field is reported here
        // and returned as null; the callers stop on it.
        EXPECT_NE(field, nullptr);
        if (field) {
            EXPECT_TRUE(field->becomeFirstResponder());
        }
        return field;
    }

    // Each character is followed by 0.1 s, less than the 0.3 s pause that brings a report, so a
    // word typed this way is one burst. On return, 0.1 s has already passed since the last key.
    void type(const std::string& text) {
        for (char c : text) {
            AppDriver::typeText(std::string(1, c));
            settle(0.1);
        }
    }

    std::shared_ptr<AttendeeTrackingListViewControllerDelegate> delegate;
};

TEST_F(AttendeePickerPageTest, SearchReportsOncePerPauseAndEmptiesWhenEditingEnds) {
    auto field = setUpSearch();
    ASSERT_NE(field, nullptr);
    // The last keystroke was 0.1 s ago: 0.3 s after it, one report.
    type("Ann");
    // 0.1 s from type() and 0.19 s here make 0.29 s, just short of the pause; the next step brings
    // it to 0.31 s.
    settle(0.19);
    EXPECT_EQ(events(), "");
    settle(0.02);
    EXPECT_EQ(events(), "filter:Ann");

    clearEvents();
    // The text adds to what the field already holds, giving "Anna" and then "Annabc". There is no
    // report for "Annab", because "c" follows "b" after 0.1 s and restarts the wait.
    type("a");
    settle(0.3);
    type("bc");
    settle(0.3);
    EXPECT_EQ(events(), "filter:Anna filter:Annabc");

    // Ending the edit reports the emptied field at once; the pending timer reports it again.
    clearEvents();
    type("x");
    // Only 0.1 s has passed since the "x", so its report is still pending. It later carries the
    // field's text at that moment, which is empty, and not "Annabcx".
    ASSERT_TRUE(field->resignFirstResponder());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(events(), "filter:");
    settle(0.3);
    EXPECT_EQ(events(), "filter: filter:");

    // The scripts' text shows without a report.
    clearEvents();
    EXPECT_EQ(evalString("op('updateControlBanner', {filterText: 'ab'})"), "true");
    settle();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(events(), "");
    EXPECT_DOUBLE_EQ(screen->controlBannerViewHeightContraint()->constant(), 60);
}

TEST_F(AttendeePickerPageTest, BannerIsAWhiteSearchPanelAndAnUpdateBeforeItShowsNothing) {
    // The call is answered with "true" even though there is no banner to update. The banner area
    // already has its height of 60, but no view is put in it.
    EXPECT_EQ(evalString("op('updateControlBanner', {filterText: 'ab'})"), "true");
    settle();
    EXPECT_DOUBLE_EQ(screen->controlBannerViewHeightContraint()->constant(), 60);
    EXPECT_TRUE(screen->controlBannerView()->subviews().empty());

    auto field = setUpSearch();
    ASSERT_NE(field, nullptr);
    auto panel = delegate->searchBarPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->superview(), screen->controlBannerView());
    EXPECT_TRUE(panel->backgroundColor()->isEqual(*UIColor::whiteColor()));
    EXPECT_DOUBLE_EQ(panel->frame().height(), 60);
    EXPECT_EQ(field->autocapitalizationType(), UITextAutocapitalizationType::None);
    EXPECT_TRUE(screen->tableView()->backgroundColor()->isEqual(*UIColor::whiteColor()));

    // The page builds its banner once.
    EXPECT_EQ(evalString("op('setupControlBanner', {})"), "true");
    EXPECT_TRUE(logged("Can't setup the Control Banner twice"));
}

TEST_F(AttendeePickerPageTest, RowsShowContactsHeadersTextsAndKeepAnUnknownTypeAsAnEmptyRow) {
    setRows(
        "[base('sectionHeader', {title: 'RECENT'}, false), person('Ann', true, true), person('Bob', false, "
        "false),"
        " base('generic.single.text.field', {title: 'No more contacts', shouldShowSeparator: true}, false),"
        " base('nope', {}, false)]");
    // The unknown type still takes its place, so the rows after such a one keep their positions.
    ASSERT_EQ(screen->tableItems().size(), 5u);
    EXPECT_TRUE(logged("Unable to find proper handler for cell of type 'nope'"));

    auto header = cell<SectionHeaderViewCell>(0);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), "RECENT");
    EXPECT_EQ(described(header->titleLabel()->font()), described(UIFontTallyvane::appFontBoldOfSize(12)));
    EXPECT_EQ(header->titleLabel()->textColor(), UIColorTallyvane::textHeading());

    struct Case {
        std::size_t row;
        const char* name;
        bool checkmarkShown;
        double topSpace;
    };
    // Ann is selected and padded, Bob is neither, so the two rows cover both values of the
    // checkmark and of the top space.
    for (const Case& c : {Case{1, "Ann", true, 15}, Case{2, "Bob", false, 0}}) {
        auto contact = cell<ContactViewCell>(c.row);
        ASSERT_NE(contact, nullptr) << c.name;
        EXPECT_EQ(contact->displayNameLabel()->text(), c.name);
        EXPECT_EQ(!contact->selectedIconImageView()->isHidden(), c.checkmarkShown) << c.name;
        EXPECT_DOUBLE_EQ(contact->topSpaceConstraint()->constant(), c.topSpace) << c.name;
        // No such avatar file: the default stays.
        auto avatar = contact->gravatarImageView()->image();
        ASSERT_NE(avatar, nullptr) << c.name;
        EXPECT_DOUBLE_EQ(avatar->size().width, 7) << c.name;
    }
    auto text = cell<GenericSingleTextFieldViewCell>(3);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->label()->text(), "No more contacts");
    EXPECT_EQ(described(text->label()->font()), described(UIFontTallyvane::appFontRegularOfSize(16)));
    EXPECT_EQ(text->label()->textColor(), UIColorTallyvane::textSupporting());

    // Contacts are the low rows; the other types, the unknown one included, share one estimate.
    for (auto [type, height] : {std::pair{"contact", 44},
                                {"sectionHeader", 58},
                                {"add_contact", 58},
                                {"generic.single.text.field", 58},
                                {"nope", 58}})
        EXPECT_EQ(delegate->estimatedRowHeight(type), height) << type;

    // Unusable required keys are logged once and read as empty.
    setRows(
        "[base('contact', {displayName: 5, gravatarThumbnailURL: 'a.png', hasExtraTopPadding: false}, "
        "true)]");
    // displayName is a number and isSelected is missing, which makes two complaints. The other two
    // keys are usable, so the count below is exactly 2.
    EXPECT_TRUE(logged("Row of type 'contact' has no usable 'data.displayName'"));
    EXPECT_TRUE(logged("Row of type 'contact' has no usable 'data.isSelected'"));
    EXPECT_EQ(countLogged("Row of type 'contact' has no usable"), 2);
    // The number is not turned into the text "5".
    EXPECT_EQ(cell<ContactViewCell>(0)->displayNameLabel()->text(), "");

    // A tap on a contact is the list page's selection.
    EXPECT_EQ(
        evalString("bridge({viewHostID: ids.L}, {setOnItemSelected: '_function#0'}, [record('picked')])"),
        "true");
    EXPECT_TRUE(AppDriver::tapView(cell<ContactViewCell>(0)));
    EXPECT_EQ(events(), "picked:0");
}

TEST_F(AttendeePickerPageTest, AddRowOffersTheTypedNameAndItsTapRunsTheLastRowsFunctionOnce) {
    auto field = setUpSearch();
    ASSERT_NE(field, nullptr);
    for (int i = 0; i < 6; ++i)
        setRows("[addRow('Lunch', '_function#0')]", "[record('add" + std::to_string(i) + "')]");
    auto add = cell<GenericSingleTextFieldViewCell>(0);
    ASSERT_NE(add, nullptr);
    // The six calls above refill the same list. A recogniser added at each configuration would
    // leave several here, and one tap would then run the function more than once.
    EXPECT_EQ(add->mainView()->gestureRecognizers().size(), 1u);

    auto label = add->label();
    ASSERT_TRUE(label->attributedText());
    const auto& text = *label->attributedText();
    EXPECT_EQ(text.string(), "Add \"Lunch\" to Attendees");
    // The cast throws if the attribute is missing at that position or holds another type, so a
    // character without a font fails the test too.
    auto fontAt = [&](std::size_t i) {
        return described(
            std::any_cast<std::shared_ptr<UIFont>>(text.attributeAtIndex(NSFontAttributeName, i)));
    };
    // In Add "Lunch" to Attendees the opening quote is character 4, the name takes 5 to 9 and the
    // closing quote is 10. The name is bold, its quotes are not.
    EXPECT_EQ(fontAt(4), described(UIFontTallyvane::appFontRegularOfSize(16)));
    for (std::size_t i = 5; i < 10; ++i)
        EXPECT_EQ(fontAt(i), described(UIFontTallyvane::appFontBoldOfSize(16)));
    EXPECT_EQ(fontAt(10), described(UIFontTallyvane::appFontRegularOfSize(16)));
    EXPECT_EQ(label->textColor(), UIColorTallyvane::brandGreen());

    // Puts the text in the field without typing, so no search report is pending when the tap
    // comes.
    EXPECT_EQ(evalString("op('updateControlBanner', {filterText: 'Lunch'})"), "true");
    clearEvents();
    EXPECT_TRUE(AppDriver::tapView(add->mainView()));
    // The six rows carried add0 to add5; the last one's function answers, once.
    EXPECT_EQ(events(), "add5");
    EXPECT_EQ(field->text(), "");
    // The tap emptied the field. Waiting shows that this brings no late "filter:" report.
    settle();
    EXPECT_EQ(events(), "add5");
}
