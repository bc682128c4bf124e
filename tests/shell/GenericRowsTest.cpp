#include <gtest/gtest.h>

#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/GenericMultilineInputFieldViewCell.h"
#include "app/lists/GenericPickerViewCell.h"
#include "app/lists/GenericSelectorViewCell.h"
#include "app/lists/GenericSingleTextFieldViewCell.h"
#include "app/lists/ListViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOCommandHandler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ExpensePagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/ActionSheetStringPicker.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIApplicationDriver.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextInputDriver.h"
#include "platform/uikit/UIToolbar.h"
#include "tests/shell/PageFixture.h"

namespace {
std::weak_ptr<GenericPickerViewCell>& watchedPicker() {
    static std::weak_ptr<GenericPickerViewCell> cell;
    return cell;
}
}  // namespace

// davoCall("davoTestPickerText"): what the watched picker row shows now.
class davoTestPickerText : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments&) override {
        auto cell = watchedPicker().lock();
        return VAVIVE::jsValueWithNSString(Value(cell ? cell->contentLabel()->text() : "none"));
    }
};
TALLYVANE_REGISTER_CLASS(davoTestPickerText);

class GenericRowsTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // The selector's disclosure arrow, from the bundle.
        writeResource("row-arrow.png",
                      *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(4, 4))));
        eval(R"(var row = function (type, id, data, readonly) {
            return {type: type, controllerID: id, isSelectable: false, isDeletable: false,
                    isReadonly: !!readonly, data: data};
        };)");
        EXPECT_EQ(evalString("nav('pushView', {viewName: 'ListView', name: 'GenericRowsController'}, "
                             "lifecycle('L'))"),
                  "true");
        settle();
        clearEvents();
        screen =
            std::dynamic_pointer_cast<ListViewController>(ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids.L").toDouble())));
        ASSERT_NE(screen, nullptr);
    }

    // Sends the rows (a script array) with the functions for their "_function#n" slots.
    void setRows(const std::string& rows, const std::string& functions = "[]") {
        ASSERT_EQ(evalString("bridge({viewHostID: ids.L}, {setListItems: " + rows + "}, " + functions + ")"),
                  "true");
        settle();
    }
    template <class Cell>
    std::shared_ptr<Cell> cell(std::size_t section) {
        return std::dynamic_pointer_cast<Cell>(
            screen->tableView()->cellForRowAtIndexPath(NSIndexPath{section, 0}));
    }
    double rowHeight(std::size_t section) {
        return screen->tableView()->rectForRowAtIndexPath(NSIndexPath{section, 0}).height();
    }

    std::shared_ptr<ListViewController> screen;
};

TEST_F(GenericRowsTest, PickerRowOpensTheSheetAndReportsOnlyANewChoiceAfterShowingIt) {
    setRows(
        "[row('generic.picker', 'p', {title: 'Kind', options: ['A', 'B', 'C'], currentIndex: 0, "
        "onItemChanged: '_function#0'})]",
        "[function (index) { events.push('picked:' + Array.prototype.slice.call(arguments).join('|') + "
        "':' + davoCall('davoTestPickerText')); }]");
    auto picker = cell<GenericPickerViewCell>(0);
    ASSERT_NE(picker, nullptr);
    watchedPicker() = picker;
    EXPECT_EQ(picker->titleLabel()->text(), "Kind");
    EXPECT_EQ(picker->contentLabel()->text(), "A");
    EXPECT_EQ(picker->contentLabel()->textColor(), UIColorTallyvane::brandGreen());

    ASSERT_TRUE(UIApplicationDriver::tapView(picker));
    auto sheet = ActionSheetStringPicker::shownPicker();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "");
    EXPECT_EQ(sheet->rows(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(sheet->initialSelection(), 0);
    EXPECT_EQ(sheet->origin(), ViewManager::getActiveViewController()->view());
    EXPECT_TRUE(sheet->pickRow(0));
    EXPECT_EQ(events(), "");

    ASSERT_TRUE(UIApplicationDriver::tapView(picker));
    EXPECT_TRUE(ActionSheetStringPicker::shownPicker()->tapCancel());
    EXPECT_EQ(events(), "");
    EXPECT_EQ(picker->contentLabel()->text(), "A");

    ASSERT_TRUE(UIApplicationDriver::tapView(picker));
    EXPECT_TRUE(ActionSheetStringPicker::shownPicker()->pickRow(2));
    EXPECT_EQ(events(), "picked:2:C");
    EXPECT_EQ(picker->currentIndex(), 2);
    EXPECT_TRUE(ActionSheetStringPicker::shownPickers().empty());
}

TEST_F(GenericRowsTest, PickerRowOutsideItsOptionsShowsNothingAndWithoutCallbackStillUpdates) {
    setRows(
        "[row('generic.picker', 'a', {title: 'T', options: ['A', 'B', 'C'], currentIndex: 5, "
        "onItemChanged: 'not a function'}),"
        " row('generic.picker', 'b', {title: 'T', currentIndex: 0})]");
    auto outside = cell<GenericPickerViewCell>(0);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->contentLabel()->text(), "");
    EXPECT_EQ(cell<GenericPickerViewCell>(1)->contentLabel()->text(), "");
    ASSERT_TRUE(UIApplicationDriver::tapView(outside));
    auto sheet = ActionSheetStringPicker::shownPicker();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->selectedIndex(), 0u);
    EXPECT_TRUE(sheet->pickRow(1));
    EXPECT_EQ(outside->contentLabel()->text(), "B");
    EXPECT_EQ(events(), "");
}

TEST_F(GenericRowsTest, SelectorRowsLayOutByViolationBonusRequiredAndReadOnly) {
    setRows(R"([
        row('generic.selector', 'a', {title: 'Category', text: '', hasViolation: false, isRequired: true}),
        row('generic.selector', 'b', {title: 'Category', text: 'Food', hasViolation: false, isRequired: true,
                                      bonusMessage: 'Bonus'}),
        row('generic.selector', 'c', {title: 'Category', text: 'Food', hasViolation: true, isRequired: false,
                                      violationMessage: 'Too much', bonusMessage: 'Bonus'}),
        row('generic.selector', 'd', {hasViolation: true, isRequired: true}, true)])");
    struct Case {
        double violationHeight, bonusHeight, rowHeight;
        bool markShown, arrowShown;
        float fullWidthPriority;
        std::shared_ptr<UIColor> separator, arrowTint;
        std::string violationText;
    };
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
        EXPECT_EQ(rowHeight(i), c.rowHeight);
        EXPECT_EQ(!selector->requiredFieldView()->isHidden(), c.markShown);
        EXPECT_EQ(!selector->arrowImageView()->isHidden(), c.arrowShown);
        EXPECT_EQ(selector->contentLabelFullWidthConstraint()->priority(), c.fullWidthPriority);
        EXPECT_EQ(selector->separatorLineView()->backgroundColor(), c.separator);
        auto arrow = selector->arrowImageView();
        ASSERT_NE(arrow->image(), nullptr);
        EXPECT_EQ(arrow->image()->renderingMode(),
                  c.arrowTint ? UIImageRenderingMode::AlwaysTemplate : UIImageRenderingMode::AlwaysOriginal);
        if (c.arrowTint) EXPECT_EQ(arrow->tintColor(), c.arrowTint);
        EXPECT_EQ(selector->contentLabel()->font()->pointSize(), 16);
        EXPECT_EQ(selector->contentLabel()->textColor(), UIColorTallyvane::textBody());
    }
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
    ASSERT_TRUE(UIApplicationDriver::tapView(text));
    EXPECT_TRUE(text->isFirstResponder());
    EXPECT_EQ(multiline->activeInputField(), text);
    auto toolbar = std::dynamic_pointer_cast<UIToolbar>(text->inputAccessoryView());
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->tintColor(), UIColorTallyvane::brandGreen());
    EXPECT_EQ(toolbar->barStyle(), UIBarStyle::Default);
    ASSERT_EQ(toolbar->items().size(), 2u);
    EXPECT_EQ(toolbar->items()[0]->systemItem(), UIBarButtonSystemItem::FlexibleSpace);
    EXPECT_EQ(toolbar->items()[1]->title(), "Done");
    EXPECT_EQ(toolbar->items()[1]->style(), UIBarButtonItemStyle::Done);
    EXPECT_TRUE(toolbar->items()[1]->fire());
    EXPECT_FALSE(text->isFirstResponder());
    EXPECT_EQ(multiline->activeInputField(), nullptr);
    EXPECT_EQ(events(), "focus:true| focus:false|");
    clearEvents();

    ASSERT_TRUE(UIApplicationDriver::tapView(multiline->titleLabel()));
    EXPECT_TRUE(text->isFirstResponder());
    EXPECT_TRUE(UITextInputDriver::pressReturn());
    EXPECT_TRUE(text->isFirstResponder());
    EXPECT_EQ(text->text(), "");
    EXPECT_TRUE(UITextInputDriver::typeText("x"));
    EXPECT_TRUE(multiline->requiredFieldView()->isHidden());
    EXPECT_TRUE(UITextInputDriver::deleteBackward());
    EXPECT_FALSE(multiline->requiredFieldView()->isHidden());
    UIPasteboard::generalPasteboard().setString("a\nb");
    EXPECT_TRUE(UITextInputDriver::paste());
    EXPECT_EQ(text->text(), "a\nb");
    EXPECT_EQ(events(), "focus:true| text:x text: text:a\nb");
}

TEST_F(GenericRowsTest, MultilineReadOnlyRowShowsNoMarkerEvenInAReusedCellAndViolationsShowTheMessage) {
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
    ASSERT_EQ(readonly, editable);
    EXPECT_TRUE(readonly->requiredFieldView()->isHidden());
    EXPECT_FALSE(readonly->textView()->isUserInteractionEnabled());
    EXPECT_FALSE(readonly->mainView()->isUserInteractionEnabled());
    EXPECT_FALSE(readonly->violationMessageLabel()->isHidden());
    EXPECT_EQ(readonly->violationMessageLabelHeightConstraint()->constant(), 12);
    EXPECT_EQ(readonly->violationMessageLabel()->text(), "Required");
    EXPECT_EQ(readonly->violationMessageLabel()->textColor(), UIColorTallyvane::brandRed());
    EXPECT_EQ(readonly->separatorLineView()->backgroundColor(), UIColorTallyvane::brandRed());

    setRows("[row('generic.multiline_input_field', 'm', {hasViolation: true, isRequired: false})]");
    EXPECT_EQ(cell<GenericMultilineInputFieldViewCell>(0)->violationMessageLabel()->text(), "");
}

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
    ExpensePagesStyler::styleInfoLabel(label);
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
