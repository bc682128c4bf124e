/*
 * Fills a list page with generic rows written as script literals and checks the native cells:
 * texts, colours, heights, focus and the callbacks to the scripts. SetUp pushes the page and
 * defines the row() helper; setRows() then passes the rows together with an array of functions,
 * which the '_function#N' strings pick by index. Input comes through AppDriver or through play(),
 * which runs one step per line and returns the text of each dump. What the callbacks record is
 * compared through events(). Setting rows again can reuse a cell, so several tests look for state
 * left behind by the row before.
 */
#include <gtest/gtest.h>

#include "app/lists/GenericAmountInputReceiptButtonViewCell.h"
#include "app/lists/GenericInputFieldReceiptButtonViewCell.h"
#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/GenericMultilineInputFieldViewCell.h"
#include "app/lists/GenericPickerViewCell.h"
#include "app/lists/GenericRowStyler.h"
#include "app/lists/GenericSelectorViewCell.h"
#include "app/lists/GenericSingleTextFieldViewCell.h"
#include "app/lists/ListViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOCommandHandler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIAmountTextField.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIToolbar.h"
#include "tests/shell/ListPageFixture.h"
#include "tests/support/DownloadReport.h"

namespace {
// Shared by the picker test, which sets it, and the command below, which reads it. The pointer is
// weak so that watching a cell does not keep it alive past its page.
std::weak_ptr<GenericPickerViewCell>& watchedPicker() {
    static std::weak_ptr<GenericPickerViewCell> cell;
    return cell;
}
}  // namespace

// davoCall("davoTestPickerText"): what the watched picker row shows now.
class davoTestPickerText : public DAVOCommandHandler {
public:
    // Reads the label at the moment of the call, so a script callback can find out whether the row
    // already shows the new choice while it is being told about it. Once the cell is gone the
    // answer is "none".
    ScriptValue handleWithArguments(const ScriptArguments&) override {
        auto cell = watchedPicker().lock();
        return VAVIVE::jsValueWithNSString(Value(cell ? cell->contentLabel()->text() : "none"));
    }
};
// Scripts name the command by its class name, so renaming the class means changing the string
// passed to davoCall as well.
TALLYVANE_REGISTER_CLASS(davoTestPickerText);

class GenericRowsTest : public ListPageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // The selector's disclosure arrow, from the bundle.
        writeResource("row-arrow.png",
                      *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(4, 4))));
        // The readonly argument may be left out: the double negation turns undefined into false,
        // so the row data holds a real boolean.
        eval(R"(var row = function (type, id, data, readonly) {
            return {type: type, controllerID: id, isSelectable: false, isDeletable: false,
                    isReadonly: !!readonly, data: data};
        };)");
        pushListPage("GenericRowsController");
    }

    // On this list page each row has a section of its own, so the row's index is the section and
    // the row within it is 0.
    double rowHeight(std::size_t section) {
        return screen->tableView()->rectForRowAtIndexPath(NSIndexPath{section, 0}).height();
    }
};

// A person taps the row, reads its untitled sheet over the dimmed page (whose row neither a tap nor
// a pick then reaches, each saying why), and leaves it by Done on the shown option, by Cancel, or
// by Done on another option, which alone reaches the scripts.
TEST_F(GenericRowsTest, PickerRowOpensTheSheetAndReportsOnlyANewChoiceAfterShowingIt) {
    // The callback joins all its arguments, so an unexpected extra one would show, and adds what
    // the row displays at that moment. "picked:2:C" therefore means index 2 was the sole argument
    // and the label had already changed to C.
    setRows(
        "[row('generic.picker', 'p', {title: 'Kind', options: ['A', 'B', 'C'], currentIndex: 0, "
        "onItemChanged: '_function#0'})]",
        "[function (index) { events.push('picked:' + Array.prototype.slice.call(arguments).join('|') + "
        "':' + davoCall('davoTestPickerText')); }]");
    auto picker = cell<GenericPickerViewCell>(0);
    ASSERT_NE(picker, nullptr);
    // Has to be set before the pick, since the script callback reads the cell through it.
    watchedPicker() = picker;
    EXPECT_EQ(picker->titleLabel()->text(), "Kind");
    EXPECT_EQ(picker->contentLabel()->text(), "A");
    EXPECT_EQ(picker->contentLabel()->textColor(), UIColorTallyvane::brandGreen());
    SystemLog::clear();

    auto dumps = play("tap Kind\ndump page\ntap Kind\npick Kind B\n", Refusals::Expected);
    ASSERT_EQ(dumps.size(), 1u);
    // The sheet sits at the bottom of the 844-high window: 844 - 260 = 584. Its 260 are the 44 of
    // the buttons plus the 216 of the picker, and Done starts at 390 - 80 = 310.
    EXPECT_EQ(dumps[0],
              "UIView #actionSheetPicker.dimming frame=(0,0,390,844)\n"
              "UIView #actionSheetPicker.sheet frame=(0,584,390,260)\n"
              "  UIButton \"Cancel\" frame=(0,0,80,44)\n"
              "  UIButton \"Done\" frame=(310,0,80,44)\n"
              "  UIPickerView frame=(0,44,390,216)\n"
              "    UILabel \"A\" selected\n"
              "    UILabel \"B\"\n"
              "    UILabel \"C\"\n");
    EXPECT_EQ(SystemLog::lines(), (std::vector<std::string>{
                                      "line 3: tap: Kind is covered by UIView #actionSheetPicker.dimming",
                                      "line 4: pick: Kind is covered by UIView #actionSheetPicker.dimming"}));
    auto sheet = ActionSheetStringPicker::shownPicker();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->initialSelection(), 0);
    EXPECT_EQ(sheet->origin(), ViewManager::getActiveViewController()->view());

    SystemLog::clear();
    // Two ways out that must stay silent: Done with the option A that was already chosen, and
    // Cancel after moving to B. The dump then shows the row still at A and no sheet left.
    dumps = play("tap Done\ntap Kind\npick A B\ntap Cancel\ndump page\n");
    EXPECT_EQ(events(), "");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("GenericPickerViewCell \"Kind, A\""), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[0].find("actionSheetPicker"), std::string::npos) << dumps[0];

    play("tap Kind\npick A C\ntap Done\n");
    settle();
    // The single event is for C, the third option. The earlier visit to B left no trace because it
    // was cancelled.
    EXPECT_EQ(events(), "picked:2:C");
    EXPECT_EQ(picker->currentIndex(), 2);
    EXPECT_TRUE(ActionSheetStringPicker::shownPickers().empty());
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
}

TEST_F(GenericRowsTest, APlayedPickOnTheRowsUntitledSheetNamesItByOneOfItsRows) {
    setRows(
        "[row('generic.picker', 'p', {title: 'Rate', options: ['Personal', 'Business', 'Medical'], "
        "currentIndex: 0, onItemChanged: '_function#0'})]",
        "[record('picked')]");
    SystemLog::clear();
    // The first word after pick finds the sheet by one of its options and the second is the option
    // to move to. Business is not the selected option, so being listed is enough to find the
    // sheet.
    play("tap Rate\npick Business Medical\ntap Done\n");
    settle();
    EXPECT_EQ(events(), "picked:2");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    EXPECT_TRUE(ActionSheetStringPicker::shownPickers().empty());
    EXPECT_EQ(cell<GenericPickerViewCell>(0)->contentLabel()->text(), "Medical");
}

// Index 5 lies outside the three options 0 to 2, and the second row has no options at all; both
// show an empty label. The first row's callback is a string that names no function, so a pick has
// nothing to call and must still update the label.
TEST_F(GenericRowsTest, PickerRowOutsideItsOptionsShowsNothingAndWithoutCallbackStillUpdates) {
    setRows(
        "[row('generic.picker', 'a', {title: 'T', options: ['A', 'B', 'C'], currentIndex: 5, "
        "onItemChanged: 'not a function'}),"
        " row('generic.picker', 'b', {title: 'T', currentIndex: 0})]");
    auto outside = cell<GenericPickerViewCell>(0);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->contentLabel()->text(), "");
    EXPECT_EQ(cell<GenericPickerViewCell>(1)->contentLabel()->text(), "");
    ASSERT_TRUE(AppDriver::tapView(outside));
    settle();
    auto sheet = ActionSheetStringPicker::shownPicker();
    ASSERT_NE(sheet, nullptr);
    // An index outside the options opens the sheet at the first one.
    EXPECT_EQ(sheet->selectedIndex(), 0u);
    // The choice goes through to the row with this call alone; no tap on Done follows.
    EXPECT_TRUE(sheet->pickRow(1));
    settle();
    EXPECT_EQ(outside->contentLabel()->text(), "B");
    EXPECT_EQ(events(), "");
}

// Four rows cover the combinations. The required mark shows while a required row is empty, as in
// a, and goes once there is text, as in b. A violation takes the place of a bonus message, as in
// c, which has both. Being read-only, as in d, hides both mark and arrow.
TEST_F(GenericRowsTest, SelectorRowsLayOutByViolationBonusRequiredAndReadOnly) {
    setRows(R"([
        row('generic.selector', 'a', {title: 'Category', text: '', hasViolation: false, isRequired: true}),
        row('generic.selector', 'b', {title: 'Category', text: 'Food', hasViolation: false, isRequired: true,
                                      bonusMessage: 'Bonus'}),
        row('generic.selector', 'c', {title: 'Category', text: 'Food', hasViolation: true, isRequired: false,
                                      violationMessage: 'Too much', bonusMessage: 'Bonus'}),
        row('generic.selector', 'd', {hasViolation: true, isRequired: true}, true)])");
    // What one row is expected to show. A null arrowTint means the arrow keeps the colours of its
    // image, and the label heights also tell whether the label is hidden: 0 stands for hidden.
    struct Case {
        double violationHeight, bonusHeight, rowHeight;
        bool markShown, arrowShown;
        float fullWidthPriority;
        std::shared_ptr<UIColor> separator, arrowTint;
        std::string violationText;
    };
    // A message of either kind opens a label 12 high and makes the row 20 higher, 58 to 78. The
    // last row has a violation without a message: it gets the same height with an empty text. Its
    // full-width priority rises from 250 to 999, which lets the content take the room of the
    // missing arrow.
    const Case cases[] = {
        {0, 0, 58, true, true, 250, UIColorTallyvane::border(), nullptr, ""},
        {0, 12, 78, false, true, 250, UIColorTallyvane::border(), nullptr, ""},
        {12, 0, 78, false, true, 250, UIColorTallyvane::brandRed(), UIColorTallyvane::brandRed(), "Too much"},
        {12, 0, 78, false, false, 999, UIColorTallyvane::brandRed(), UIColorTallyvane::brandRed(), ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        auto selector = cell<GenericSelectorViewCell>(i);
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->violationMessageLabelHeightConstraint()->constant(), c.violationHeight);
        EXPECT_EQ(selector->violationMessageLabel()->isHidden(), c.violationHeight == 0);
        EXPECT_EQ(selector->violationMessageLabel()->text(), c.violationText);
        EXPECT_EQ(selector->violationMessageLabel()->textColor(), UIColorTallyvane::brandRed());
        EXPECT_EQ(selector->bonusMessageLabelHeightConstraint()->constant(), c.bonusHeight);
        EXPECT_EQ(selector->bonusMessageLabel()->isHidden(), c.bonusHeight == 0);
        EXPECT_EQ(selector->rowHeightConstraint()->constant(), c.rowHeight);
        // The constraint alone does not prove the layout, so the height that the table gives the
        // row is compared too.
        EXPECT_EQ(rowHeight(i), c.rowHeight);
        EXPECT_EQ(!selector->requiredFieldView()->isHidden(), c.markShown);
        EXPECT_EQ(!selector->arrowImageView()->isHidden(), c.arrowShown);
        EXPECT_EQ(selector->contentLabelFullWidthConstraint()->priority(), c.fullWidthPriority);
        EXPECT_EQ(selector->separatorLineView()->backgroundColor(), c.separator);
        auto arrow = selector->arrowImageView();
        ASSERT_NE(arrow->image(), nullptr);
        // A template image is drawn in the view's tint colour, so the red arrow needs this mode;
        // with the original mode the tint would have no effect.
        EXPECT_EQ(arrow->image()->renderingMode(),
                  c.arrowTint ? UIImageRenderingMode::AlwaysTemplate : UIImageRenderingMode::AlwaysOriginal);
        if (c.arrowTint) {
            EXPECT_EQ(arrow->tintColor(), c.arrowTint);
        }
        EXPECT_EQ(selector->contentLabel()->font()->pointSize(), 16);
        EXPECT_EQ(selector->contentLabel()->textColor(), UIColorTallyvane::textBody());
    }
    // Row d has neither title nor text in its data, and both labels come out empty.
    auto bare = cell<GenericSelectorViewCell>(3);
    EXPECT_EQ(bare->titleLabel()->text(), "");
    EXPECT_EQ(bare->contentLabel()->text(), "");
    EXPECT_EQ(cell<GenericSelectorViewCell>(0)->requiredFieldView()->backgroundColor(),
              UIColorTallyvane::brandRed());
}

TEST_F(GenericRowsTest, MultilineRowReportsFocusRefusesReturnAndTracksTheRequiredMarker) {
    setRows(
        "[row('generic.multiline_input_field', 'm', {title: 'Description', placeholder: 'Describe', "
        "hasViolation: false, isRequired: true, onFocusChangedCallback: '_function#0', "
        "onTextChangedCallback: '_function#1'})]",
        "[record('focus'), record('text')]");
    auto multiline = cell<GenericMultilineInputFieldViewCell>(0);
    ASSERT_NE(multiline, nullptr);
    auto text = multiline->textView();
    EXPECT_EQ(multiline->titleLabel()->text(), "Description");
    EXPECT_TRUE(text->isDisplayingPlaceholder());
    EXPECT_FALSE(multiline->requiredFieldView()->isHidden());
    EXPECT_EQ(text->font()->pointSize(), 18);
    EXPECT_EQ(text->autocapitalizationType(), UITextAutocapitalizationType::Sentences);

    // Focus and leave the empty field through the toolbar's "Done".
    ASSERT_TRUE(AppDriver::tapView(text));
    EXPECT_TRUE(text->isFirstResponder());
    // activeInputField() follows the focus: it is the text view while editing and null again once
    // Done has been pressed.
    EXPECT_EQ(multiline->activeInputField(), text);
    auto toolbar = std::dynamic_pointer_cast<UIToolbar>(text->inputAccessoryView());
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->tintColor(), UIColorTallyvane::brandGreen());
    EXPECT_EQ(toolbar->barStyle(), UIBarStyle::Default);
    ASSERT_EQ(toolbar->items().size(), 2u);
    EXPECT_EQ(toolbar->items()[0]->systemItem(), UIBarButtonSystemItem::FlexibleSpace);
    EXPECT_EQ(toolbar->items()[1]->title(), "Done");
    EXPECT_EQ(toolbar->items()[1]->style(), UIBarButtonItemStyle::Done);
    // Firing the item stands for pressing the toolbar's Done, which ends the editing.
    EXPECT_TRUE(toolbar->items()[1]->fire());
    EXPECT_FALSE(text->isFirstResponder());
    EXPECT_EQ(multiline->activeInputField(), nullptr);
    // The focus callback gets the state and the current text, joined by "|". Nothing follows the
    // bar because the field is empty both times.
    EXPECT_EQ(events(), "focus:true| focus:false|");
    clearEvents();

    // A tap on the title focuses the text view as well, so the row can be hit outside its text.
    ASSERT_TRUE(AppDriver::tapView(multiline->titleLabel()));
    EXPECT_TRUE(text->isFirstResponder());
    // The key press is taken but adds no line break, sends no text event and leaves the focus
    // where it is.
    EXPECT_TRUE(AppDriver::pressReturn());
    EXPECT_TRUE(text->isFirstResponder());
    EXPECT_EQ(text->text(), "");
    // The required marker follows the text on each edit: one character hides it and deleting that
    // character brings it back.
    EXPECT_TRUE(AppDriver::typeText("x"));
    EXPECT_TRUE(multiline->requiredFieldView()->isHidden());
    EXPECT_TRUE(AppDriver::deleteBackward());
    EXPECT_FALSE(multiline->requiredFieldView()->isHidden());
    // Only the return key is refused. A line break that arrives inside pasted text is kept, and
    // the paste is reported as one change.
    UIPasteboard::generalPasteboard().setString("a\nb");
    EXPECT_TRUE(AppDriver::paste());
    EXPECT_EQ(text->text(), "a\nb");
    // The deletion is reported with an empty text, and there is no focus:false since the field is
    // still being edited.
    EXPECT_EQ(events(), "focus:true| text:x text: text:a\nb");
}

TEST_F(GenericRowsTest, MultilineReadOnlyRowShowsNoMarkerEvenInAReusedCellAndViolationsShowTheMessage) {
    // This first row is editable, required and without a violation, so it leaves a visible marker
    // and a closed message label for the next row to undo.
    setRows("[row('generic.multiline_input_field', 'm', {hasViolation: false, isRequired: true})]");
    auto editable = cell<GenericMultilineInputFieldViewCell>(0);
    ASSERT_NE(editable, nullptr);
    EXPECT_FALSE(editable->requiredFieldView()->isHidden());
    EXPECT_TRUE(editable->violationMessageLabel()->isHidden());
    EXPECT_EQ(editable->violationMessageLabelHeightConstraint()->constant(), 0);
    EXPECT_EQ(editable->separatorLineView()->backgroundColor(), UIColorTallyvane::border());

    setRows(
        "[row('generic.multiline_input_field', 'm', {hasViolation: true, isRequired: true, "
        "violationMessage: 'Required'}, true)]");
    auto readonly = cell<GenericMultilineInputFieldViewCell>(0);
    // The same cell is used again, so the checks below show that binding resets the marker and the
    // interaction and does not rely on a fresh cell.
    ASSERT_EQ(readonly, editable);
    EXPECT_TRUE(readonly->requiredFieldView()->isHidden());
    EXPECT_FALSE(readonly->textView()->isUserInteractionEnabled());
    // The surrounding view is switched off along with the text view, so a tap beside the text
    // cannot start editing either.
    EXPECT_FALSE(readonly->mainView()->isUserInteractionEnabled());
    EXPECT_FALSE(readonly->violationMessageLabel()->isHidden());
    EXPECT_EQ(readonly->violationMessageLabelHeightConstraint()->constant(), 12);
    EXPECT_EQ(readonly->violationMessageLabel()->text(), "Required");
    EXPECT_EQ(readonly->violationMessageLabel()->textColor(), UIColorTallyvane::brandRed());
    EXPECT_EQ(readonly->separatorLineView()->backgroundColor(), UIColorTallyvane::brandRed());

    setRows("[row('generic.multiline_input_field', 'm', {hasViolation: true, isRequired: false})]");
    // A violation without a message clears the text that the previous row may have left in the
    // cell.
    EXPECT_EQ(cell<GenericMultilineInputFieldViewCell>(0)->violationMessageLabel()->text(), "");
}

// Label rows show a title above a supporting text, and an empty text stays empty. Single-line rows
// differ in their separator, which shouldShowSeparator hides or shows.
TEST_F(GenericRowsTest, LabelAndSingleLineRowsShowTheirTexts) {
    setRows(R"([row('generic.label_field', 'l', {title: 'Distance', text: '12 mi'}),
                row('generic.label_field', 'e', {title: 'Rate', text: ''}),
                row('generic.single.text.field', 's', {title: 'Add card', shouldShowSeparator: false}),
                row('generic.single.text.field', 't', {title: 'Card', shouldShowSeparator: true})])");
    auto label = cell<GenericLabelViewCell>(0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->titleLabel()->text(), "Distance");
    EXPECT_EQ(label->contentLabel()->text(), "12 mi");
    EXPECT_EQ(label->contentLabel()->textColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(label->contentLabel()->font()->fontName(),
              UIFontTallyvane::appFontRegularOfSize(16)->fontName());
    EXPECT_EQ(label->contentLabel()->font()->pointSize(), 16);
    EXPECT_EQ(label->titleLabel()->font()->pointSize(), 12);
    EXPECT_EQ(label->titleLabel()->textColor(), UIColorTallyvane::textHeading());
    // The info style is laid over a bound row: the content changes from the supporting colour to
    // the heading colour and may take up to three lines.
    GenericRowStyler::styleInfoLabel(label);
    EXPECT_EQ(label->contentLabel()->textColor(), UIColorTallyvane::textHeading());
    EXPECT_EQ(label->contentLabel()->numberOfLines(), 3);

    auto empty = cell<GenericLabelViewCell>(1);
    EXPECT_EQ(empty->titleLabel()->text(), "Rate");
    EXPECT_EQ(empty->contentLabel()->text(), "");

    auto hidden = cell<GenericSingleTextFieldViewCell>(2);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->label()->text(), "Add card");
    EXPECT_TRUE(hidden->separatorLineView()->isHidden());
    EXPECT_FALSE(cell<GenericSingleTextFieldViewCell>(3)->separatorLineView()->isHidden());
}

namespace {
// The numbers are positions in the function array given to setRows, so a list that includes this
// row must have its focus and text functions at 0 and 1.
const char* kInputRow =
    "row('generic.input_field', 'i', {title: 'Merchant', text: '', hasViolation: false, "
    "onFocusChangedCallback: '_function#0', onTextChangedCallback: '_function#1'})";
// Uses positions 2 and 3 so that it can stand in one list with the input row above.
const char* kAmountRow =
    "row('generic.amount.input', 'a', {title: 'Amount', text: '0.00', currencySymbol: '$', isEditable: true, "
    "decimalPlaces: 2, allowNegativeValues: true, onFocusChangedCallback: '_function#2', "
    "onTextChangedCallback: '_function#3'})";

// Gives null when the accessory view is missing or is not a toolbar. The tests take the last item
// of the toolbar as its Done button.
std::shared_ptr<UIToolbar> toolbarOf(const std::shared_ptr<UITextField>& field) {
    return std::dynamic_pointer_cast<UIToolbar>(field->inputAccessoryView());
}
}  // namespace

TEST_F(GenericRowsTest, InputAndAmountRowsReportFocusAndEditsToTheScripts) {
    setRows(std::string("[") + kInputRow + ", " + kAmountRow + "]",
            "[record('focus'), record('text'), record('amountFocus'), record('amount')]");
    auto input = cell<GenericInputFieldViewCell>(0);
    auto amount = cell<GenericAmountInputFieldViewCell>(1);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(events(), "");  // binding calls nothing
    EXPECT_EQ(input->titleLabel()->text(), "Merchant");
    EXPECT_EQ(amount->amountFieldComponent()->prefixLabel()->text(), "$");
    EXPECT_EQ(amount->amountFieldComponent()->textField()->text(), "0.00");

    auto field = input->textField();
    ASSERT_TRUE(AppDriver::tapView(field));
    EXPECT_EQ(input->activeInputField(), field);
    EXPECT_TRUE(AppDriver::typeText("a"));
    EXPECT_TRUE(AppDriver::typeText("b"));
    EXPECT_TRUE(toolbarOf(field)->items().back()->fire());
    EXPECT_EQ(input->activeInputField(), nullptr);
    // The callback on leaving the field carries the final text, while the one on entering carries
    // the text as it was, here empty.
    EXPECT_EQ(events(), "focus:true| text:a text:ab focus:false|ab");
    clearEvents();

    auto amountField = amount->amountFieldComponent()->textField();
    ASSERT_TRUE(AppDriver::tapView(amountField));
    // The amount field empties its "0.00" when it gets the focus, so typing starts from nothing.
    EXPECT_EQ(amountField->text(), "");
    EXPECT_EQ(amount->activeInputField(), amountField);
    // Six keys are typed but only two decimals are allowed, so the 7 is dropped and the text stays
    // at "12.50".
    for (const char* key : {"1", "2", ".", "5", "0", "7"}) EXPECT_TRUE(AppDriver::typeText(key));
    EXPECT_EQ(amountField->text(), "12.50");
    // The caret stays at the end, after the five characters of "12.50", even though the last key
    // was refused.
    EXPECT_EQ(amountField->selectedRange().location, 5u);
    // The refused key still causes a callback, which is why "amount:12.50" appears twice.
    EXPECT_EQ(events(),
              "amountFocus:true| amount:1 amount:12 amount:12. amount:12.5 amount:12.50 amount:12.50");
    clearEvents();
    EXPECT_TRUE(toolbarOf(amountField)->items().back()->fire());
    EXPECT_EQ(amount->activeInputField(), nullptr);
    EXPECT_EQ(events(), "amountFocus:false|12.50");
}

// A sheet or an alert presented over a focused field takes its keyboard away: what is typed while
// it shows reaches no field, its Done is the only one in the windows (the field's toolbar went with
// the keyboard), and once it has gone the field has the focus again.
TEST_F(GenericRowsTest, ASheetOrAlertOverAFocusedFieldTakesTheKeyboardUntilItGoes) {
    struct Case {
        const char* name;
        const char* opens;  // events, or a script call when it starts with "davoCall"
        const char* leaves;
        const char* shown;  // what the presented screen shows
    };
    // The two screens differ in what they bring along: the string sheet has a Done of its own, the
    // prompt has only its answers. The prompt is opened by a script command because no row opens
    // it.
    const Case cases[] = {
        {"string sheet", "tap Kind\n", "tap Cancel\n", "UIButton \"Cancel\""},
        {"yes/no prompt",
         "davoCall('davoShowPrompt', 'Delete', 'Delete this row?', function () {}, null, null, null)",
         "tap No\n", "UIButton \"Yes\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the rows inside the loop restores the text "Cafe", which the previous case has
        // turned into "CafeY".
        setRows(std::string(
                    "[row('generic.input_field', 'm', {title: 'Merchant', text: 'Cafe', hasViolation: false, "
                    "onFocusChangedCallback: '_function#0'}), "
                    "row('generic.picker', 'p', {title: 'Kind', options: ['A', 'B'], currentIndex: 0})]"),
                "[record('focus')]");
        auto field = cell<GenericInputFieldViewCell>(0)->textField();
        clearEvents();
        play("tap Cafe\n");
        ASSERT_TRUE(field->isFirstResponder());
        // rfind with position 0 can match only at the very start, so this tests whether the text
        // begins with "davoCall".
        if (std::string(c.opens).rfind("davoCall", 0) == 0) {
            ASSERT_EQ(evalString(c.opens), "true");
        } else {
            play(c.opens);
        }
        SystemLog::clear();
        auto dumps = play("type Y\ndump\n", Refusals::Expected);
        EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{"line 1: type: no text input has the focus"});
        EXPECT_EQ(field->text(), "Cafe");
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_NE(dumps[0].find(c.shown), std::string::npos) << dumps[0];
        // Counts each "Done" in the windows. The sheet accounts for one and the prompt for none,
        // so a toolbar left over from the field would make the count one too high.
        std::size_t dones = 0;
        for (auto at = dumps[0].find("\"Done\""); at != std::string::npos;
             at = dumps[0].find("\"Done\"", at + 1))
            ++dones;
        EXPECT_EQ(dones, std::string(c.name) == "string sheet" ? 1u : 0u) << dumps[0];

        play(std::string(c.leaves) + "type Y\n");
        EXPECT_EQ(field->text(), "CafeY");
        // The focus is lost when the screen appears and comes back when it goes, giving true,
        // false, true. The text is still "Cafe" each time since the Y is typed after the last of
        // them, and this row has no text callback.
        EXPECT_EQ(events(), "focus:true|Cafe focus:false|Cafe focus:true|Cafe");
    }
}

TEST_F(GenericRowsTest, InputRowKeyboardViolationReadonlyAndBackgroundTap) {
    struct Case {
        const char* keyboard;
        UIKeyboardType expected;
    };
    // The keyboard names are pasted into the script as they stand, which is why the strings carry
    // their own quotes and undefined does not. "Number" with a capital falls back to the default
    // keyboard, as does a missing value.
    for (const Case& c :
         {Case{"'number'", UIKeyboardType::NumberPad}, Case{"'decimal'", UIKeyboardType::DecimalPad},
          Case{"'Number'", UIKeyboardType::Default}, Case{"undefined", UIKeyboardType::Default}}) {
        SCOPED_TRACE(c.keyboard);
        setRows(std::string("[row('generic.input_field', 'k', {title: 'T', text: 'x', hasViolation: true, "
                            "keyboardType: ") +
                c.keyboard + "})]");
        auto input = cell<GenericInputFieldViewCell>(0);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->textField()->keyboardType(), c.expected);
        EXPECT_EQ(input->separatorLineView()->backgroundColor(), UIColorTallyvane::brandRed());
    }
    // The violation of the earlier rows must not linger: the separator is back to the border
    // colour. The read-only flag is what disables the field here.
    setRows("[row('generic.input_field', 'k', {title: 'T', text: 'fixed', hasViolation: false}, true)]");
    auto readonly = cell<GenericInputFieldViewCell>(0);
    EXPECT_EQ(readonly->separatorLineView()->backgroundColor(), UIColorTallyvane::border());
    EXPECT_FALSE(readonly->textField()->isEnabled());
    EXPECT_EQ(readonly->textField()->font()->fontName(),
              UIFontTallyvane::appFontRegularOfSize(18)->fontName());
    EXPECT_EQ(readonly->textField()->font()->pointSize(), 18);
    EXPECT_EQ(readonly->textField()->textColor(), UIColorTallyvane::textBody());

    setRows("[row('generic.input_field', 'k', {title: 'T', text: '', hasViolation: false})]");
    auto editable = cell<GenericInputFieldViewCell>(0);
    // Tapping the title, outside the text field, is enough to start editing.
    ASSERT_TRUE(AppDriver::tapView(editable->titleLabel()));
    EXPECT_TRUE(editable->textField()->isFirstResponder());
    EXPECT_EQ(editable->textField()->autocapitalizationType(), UITextAutocapitalizationType::Sentences);
}

TEST_F(GenericRowsTest, InputReceiptRowAppliesItsFlagsOnAssignment) {
    // A cell straight from its nib with no row bound to it shows the starting values: 10 and 10
    // for the margins, 65 for the trailing space, thumbnail visible. The rows below have to move
    // the cell away from these.
    auto fresh = std::dynamic_pointer_cast<GenericInputFieldReceiptButtonViewCell>(
        UINib::loadNibNamed("GenericInputFieldReceiptButtonViewCell", nullptr).front());
    ASSERT_NE(fresh, nullptr);
    fresh->awakeFromNib();
    EXPECT_EQ(fresh->titleTopMarginConstraint()->constant(), 10);
    EXPECT_EQ(fresh->receiptButtonTopMarginConstraint()->constant(), 10);
    EXPECT_EQ(fresh->separatorViewTrailingConstraint()->constant(), 65);
    EXPECT_FALSE(fresh->receiptThumbnailImageView()->isHidden());

    struct Case {
        bool top, show, violation;
        double title, button, trailing;
        const char* icon;
    };
    // Without the button its top margin and the space kept at the separator's end both drop to 0,
    // so the line runs the full width. Extra top padding moves the title from 10 to 20. The
    // violation decides the icon even while the button is hidden.
    for (const Case& c : {Case{false, false, true, 10, 0, 0, "empty-missing-receipt"},
                          Case{true, true, false, 20, 10, 65, "icon-add-receipt"}}) {
        SCOPED_TRACE(c.icon);
        auto flag = [](bool value) { return value ? std::string("true") : std::string("false"); };
        setRows(
            "[row('generic.input_receipt', 'r', {title: 'T', text: '', hasViolation: false, "
            "onReceiptButtonTappedCallback: '_function#0', hasExtraTopPadding: " +
                flag(c.top) + ", shouldShowReceiptButton: " + flag(c.show) +
                ", hasReceiptViolation: " + flag(c.violation) + "}, true)]",
            "[record('tap')]");
        // The rows are read-only, so the text field is disabled in both cases, independently of
        // the receipt flags.
        auto receipt = cell<GenericInputFieldReceiptButtonViewCell>(0);
        ASSERT_NE(receipt, nullptr);
        EXPECT_EQ(receipt->titleTopMarginConstraint()->constant(), c.title);
        EXPECT_EQ(receipt->receiptButtonTopMarginConstraint()->constant(), c.button);
        EXPECT_EQ(receipt->separatorViewTrailingConstraint()->constant(), c.trailing);
        EXPECT_EQ(receipt->receiptThumbnailImageView()->isHidden(), !c.show);
        EXPECT_EQ(receipt->emptyReceiptThumbnailImageView()->isHidden(), !c.show);
        EXPECT_EQ(receipt->emptyReceiptThumbnailImageView()->image(), UIImage::imageNamed(c.icon));
        EXPECT_FALSE(receipt->textField()->isEnabled());
    }
    auto receipt = cell<GenericInputFieldReceiptButtonViewCell>(0);
    // An image is put in by hand so that there is something to lose: setting the violation must
    // clear it and leave the empty thumbnail's icon to show.
    receipt->receiptThumbnailImageView()->setImage(UIImage::imageWithBitmap(ImageBitmap(2, 2)));
    receipt->setHasReceiptViolation(true);
    EXPECT_EQ(receipt->receiptThumbnailImageView()->image(), nullptr);
    clearEvents();
    // The cell still holds the last row of the loop, which is read-only, so the receipt button
    // works even where the text cannot be edited.
    ASSERT_TRUE(AppDriver::tapView(receipt->receiptThumbnailImageView()));
    EXPECT_EQ(events(), "tap");
}

TEST_F(GenericRowsTest, AmountRowEditingStatePrefixAndReceiptThumbnail) {
    struct Case {
        const char* data;
        bool readonly;
        bool enabled;
        const char* prefix;
    };
    // The field can be edited only if the row is editable and not read-only; either flag alone
    // disables it. The currency symbol stays visible in a read-only row, and a missing symbol
    // gives an empty prefix.
    for (const Case& c : {Case{"isEditable: true, currencySymbol: '$'", false, true, "$"},
                          Case{"isEditable: true, currencySymbol: '$'", true, false, "$"},
                          Case{"isEditable: false", false, false, ""}}) {
        SCOPED_TRACE(c.data);
        setRows(std::string("[row('generic.amount.input', 'a', {title: 'T', text: '5', decimalPlaces: 2, "
                            "allowNegativeValues: false, ") +
                c.data + "}, " + (c.readonly ? "true" : "false") + ")]");
        auto field = cell<GenericAmountInputFieldViewCell>(0)->amountFieldComponent();
        EXPECT_EQ(field->isEnabled(), c.enabled);
        EXPECT_EQ(field->textField()->isEnabled(), c.enabled);
        EXPECT_EQ(field->prefixLabel()->text(), c.prefix);
        EXPECT_EQ(field->prefixLabel()->font()->fontName(),
                  UIFontTallyvane::appFontRegularOfSize(18)->fontName());
        EXPECT_EQ(field->prefixLabel()->font()->pointSize(), 18);
        EXPECT_EQ(field->textField()->textColor(), UIColorTallyvane::textBody());
    }

    // A remote receipt shows the placeholder until its download succeeds; a later row that shows
    // no image leaves the cell's thumbnail to what the row before it loads.
    writeDocument("receipt.png", *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(8, 8))));
    // The literal stops after "hasExtraBottomPadding: ", so each use below must add that value,
    // the image settings and the closing brackets.
    const std::string receiptRow =
        "row('generic.amount.input_receipt', 'r', {title: 'T', text: '5', decimalPlaces: 2, "
        "allowNegativeValues: true, isEditable: true, onReceiptButtonTappedCallback: '_function#0', "
        "shouldShowReceiptButton: true, hasExtraTopPadding: false, hasExtraBottomPadding: ";
    // Stands in for the network: reports the download of this address as succeeded, with the
    // document written above as its file.
    auto complete = [](const std::string& url) { reportDownload(url, true, "receipt.png"); };
    setRows("[" + receiptRow +
                "true, displayImageInButton: true, imageFilePath: 'https://img.example.com/a.png'})]",
            "[record('tap')]");
    auto receipt = cell<GenericAmountInputReceiptButtonViewCell>(0);
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->separatorViewBottomMarginConstraint()->constant(), 10);
    EXPECT_EQ(receipt->receiptButtonBottomMarginConstraint()->constant(), 10);
    EXPECT_EQ(receipt->titleTopMarginConstraint()->constant(), 10);
    // The request is under way and nothing has arrived, so the empty thumbnail is still the one
    // that shows. Completing the download swaps the two.
    EXPECT_FALSE(receipt->hasImage());
    EXPECT_FALSE(receipt->emptyReceiptThumbnailImageView()->isHidden());
    complete("https://img.example.com/a.png");
    EXPECT_TRUE(receipt->hasImage());
    EXPECT_TRUE(receipt->emptyReceiptThumbnailImageView()->isHidden());
    EXPECT_NE(receipt->receiptThumbnailImageView()->image(), nullptr);

    // This row asks for b.png and is replaced before the download ends. The row that follows
    // reuses the cell while that request is still open.
    setRows("[" + receiptRow +
                "true, displayImageInButton: true, imageFilePath: 'https://img.example.com/b.png'})]",
            "[record('tap')]");
    setRows("[" + receiptRow + "false, displayImageInButton: false, imageFilePath: 'ignored.png'})]",
            "[record('tap')]");
    ASSERT_EQ(cell<GenericAmountInputReceiptButtonViewCell>(0), receipt);
    // Without extra bottom padding both bottom margins go from 10 back to 0 in the reused cell.
    EXPECT_EQ(receipt->separatorViewBottomMarginConstraint()->constant(), 0);
    EXPECT_EQ(receipt->receiptButtonBottomMarginConstraint()->constant(), 0);
    complete("https://img.example.com/b.png");
    EXPECT_TRUE(receipt->hasImage());
    EXPECT_NE(receipt->receiptThumbnailImageView()->image(), nullptr);
    EXPECT_TRUE(receipt->emptyReceiptThumbnailImageView()->isHidden());

    // Without the button neither thumbnail shows, whatever the row's image.
    std::string hidden = receiptRow;
    const std::string shown = "shouldShowReceiptButton: true";
    // Changes the flag in a copy of the row text. The searched words must match the text in
    // receiptRow exactly: if they are not found, replace() gets a position past the end and
    // throws.
    hidden.replace(hidden.find(shown), shown.size(), "shouldShowReceiptButton: false");
    hidden += "false, ";
    for (const char* image : {"displayImageInButton: false", "displayImageInButton: true"}) {
        SCOPED_TRACE(image);
        setRows("[" + hidden + image + "})]", "[record('tap')]");
        ASSERT_EQ(cell<GenericAmountInputReceiptButtonViewCell>(0), receipt);
        EXPECT_TRUE(receipt->receiptThumbnailImageView()->isHidden());
        EXPECT_TRUE(receipt->emptyReceiptThumbnailImageView()->isHidden());
    }
    // An image is asked for but no path is given, so there is none to show. The empty thumbnail
    // has to come back after the rows above have hidden it.
    setRows("[" + receiptRow + "false, displayImageInButton: true})]", "[record('tap')]");
    EXPECT_FALSE(receipt->hasImage());
    EXPECT_FALSE(receipt->emptyReceiptThumbnailImageView()->isHidden());

    clearEvents();
    // The tap lands on the image view although it has no image, and still reaches the callback.
    ASSERT_TRUE(AppDriver::tapView(receipt->receiptThumbnailImageView()));
    EXPECT_EQ(events(), "tap");
}

// The row is set a single time, so the layout has to be right on the first fill, with no second
// binding to correct it.
TEST_F(GenericRowsTest, AReceiptAmountRowFilledOnceHoldsItsAmountField) {
    // Both paddings: the title 20 from the top, the amount below it, the separator 10 above the
    // card's bottom.
    setRows(
        "[row('generic.amount.input_receipt', 'r', {title: 'T', text: '5', decimalPlaces: 2, "
        "allowNegativeValues: true, isEditable: true, onReceiptButtonTappedCallback: '_function#0', "
        "shouldShowReceiptButton: true, hasExtraTopPadding: true, hasExtraBottomPadding: true, "
        "displayImageInButton: false})]",
        "[record('tap')]");
    auto receipt = cell<GenericAmountInputReceiptButtonViewCell>(0);
    ASSERT_NE(receipt, nullptr);
    CGRect row = screen->tableView()->rectForRowAtIndexPath(NSIndexPath{0, 0});
    EXPECT_EQ(receipt->frame().height(), row.height());
    // Both rectangles are converted to the cell's own coordinates, since the views may be nested
    // and their frames could not be compared directly.
    CGRect amount = receipt->amountView()->convertRectToView(receipt->amountView()->bounds(), receipt);
    CGRect separator =
        receipt->separatorLineView()->convertRectToView(receipt->separatorLineView()->bounds(), receipt);
    // The title begins at 20, the amount begins 19 below that, and it is 63 - 39 = 24 high.
    EXPECT_EQ(amount.minY(), 39);
    EXPECT_EQ(amount.maxY(), 63);
    // The separator must lie between the amount and the 10 kept free at the bottom, so neither
    // padding may squeeze the amount.
    EXPECT_GE(separator.minY(), amount.maxY());
    EXPECT_LE(separator.maxY(), row.height() - 10);
}

namespace {
// A multi-line row and an input row above twenty label rows: longer than the page.
std::string longListRows() {
    std::string rows =
        "[row('generic.multiline_input_field', 'm', {title: 'Description', placeholder: 'Describe', "
        "hasViolation: false, isRequired: false, onFocusChangedCallback: '_function#2'}), " +
        std::string(kInputRow);
    for (int line = 1; line <= 20; ++line)
        rows +=
            ", row('generic.label_field', 'l', {title: 'Line " + std::to_string(line) + "', text: 'Value'})";
    return rows + "]";
}

bool shows(const std::string& dump, const std::string& text) {
    return dump.find(text) != std::string::npos;
}
}  // namespace

// On a list longer than the page, the multi-line row's text wraps and the row grows, and the list
// scrolls to its end, taking the row out of the window: the table keeps its cell, so every key goes
// on into it (the row growing with it out of sight), and scrolled back the row shows that same cell,
// still focused and holding the whole text; the keyboard's Done ends the editing and the focus
// callback hears all of it. An input row scrolled out and back keeps its focus the same way.
TEST_F(GenericRowsTest, ARowBeingEditedKeepsItsFocusWhileTheListScrollsItOutOfTheWindow) {
    // The functions stand in the order of their positions: 0 and 1 belong to the input row, 2 to
    // the multi-line row, although that row comes first in the list.
    setRows(longListRows(), "[record('merchant'), record('merchantText'), record('description')]");
    const std::string text =
        "abcd efgh ijkl mnop qrst uvwx yzab cdef ghij klmn opqr stuv wxyz abcd efgh ijkl mnop qrst uvwx";

    // No scroll step comes before the first dump: the list has reached its end by the time the
    // typing is over. The step of -2000 is more than the whole way back, so the list stops at its
    // top.
    auto dumps =
        play("tap Describe\ntype " + text + "\ndump page\nscroll Line 20 -2000\ndump page\ntap Done\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(shows(dumps[0], "\"Line 20\"")) << dumps[0];
    EXPECT_FALSE(shows(dumps[0], "\"Description\"")) << dumps[0];
    // Three lines: the second wrap came while the row was out of the window.
    EXPECT_TRUE(shows(dumps[1],
                      "GenericMultilineInputFieldViewCell \"Description\" frame=(0,0,390,105)\n"
                      "  UILabel \"Description\" frame=(15,10,73,15)\n"
                      "  UITextViewEnhanced \"" +
                          text + "\" frame=(15,29,340,66)\n"))
        << dumps[1];
    // One focus:false and only after Done: leaving the window did not end the editing. The typing
    // itself is silent because this row has no text callback.
    EXPECT_EQ(events(), "description:true| description:false|" + text);
    clearEvents();

    // Scrolling 600 down takes the input row out of the window, where "Cafe" is typed, and the "!"
    // follows once the list is back. A single pair of focus events around the five edits shows
    // that the focus was held throughout.
    play("tap Merchant\nscroll Line 3 600\ntype Cafe\nscroll Line 12 -600\ntype !\ntap Done\n");
    EXPECT_EQ(events(),
              "merchant:true| merchantText:C merchantText:Ca merchantText:Caf merchantText:Cafe "
              "merchantText:Cafe! merchant:false|Cafe!");
}

// A list scrolled part of the way and back reads as it did before: the page dump gives its rows top
// to bottom, as a person reads them, though those that left the window came back after the rest.
TEST_F(GenericRowsTest, AListScrolledAwayAndBackDumpsItsRowsTopToBottom) {
    // Thirty equal rows, numbered in their titles so that their order can be read from the dump.
    std::string rows = "[";
    for (int line = 1; line <= 30; ++line)
        rows += std::string(line > 1 ? ", " : "") + "row('generic.label_field', 'l', {title: 'Line " +
                std::to_string(line) + "', text: 'Value'})";
    setRows(rows + "]");

    // Scrolling by 400 moves the first six rows fully out of the window, as 6 * 58 = 348, and the
    // same distance back brings them in again.
    auto dumps = play("dump page\nscroll Line 3 400\nscroll Line 12 -400\ndump page\n");
    ASSERT_EQ(dumps.size(), 2u);
    // The rows are 58 high and start at 58 * (line - 1), so the fourteenth, the last one expected
    // in the dump, starts at 754.
    std::string expected;
    for (int line = 1; line <= 14; ++line) {
        std::string title = "Line " + std::to_string(line);
        expected += "GenericLabelViewCell \"" + title + ", Value\" frame=(0," +
                    std::to_string(58 * (line - 1)) + ",390,58)\n  UILabel \"" + title +
                    "\" frame=(15,10,340,15)\n  UILabel \"Value\" frame=(15,28,340,20)\n";
    }
    EXPECT_EQ(dumps[0], expected);
    // The whole text is compared, so a row that came back in another place in the order would fail
    // here even with the right frame.
    EXPECT_EQ(dumps[1], expected);
}
