/*
 * Checks a text field that offers nothing but copying, and a search panel that closes the keyboard
 * on Return. The field sits in a shown window, so taps, focus and menu choices can be driven as a
 * user would. A touch-down selects the text and puts a single item into the shared menu; its
 * action writes to the general pasteboard and ends editing. The strip setting chooses which of two
 * copy actions that item carries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/runtime/AppUtils.h"
#include "app/uikit/SearchBarPanel.h"
#include "app/uikit/UICopyOnlyTextField.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIMenuController.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UITextField.h"
#include "tests/platform/ViewLayerFixture.h"

class CopyOnlyTextFieldTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        root = std::make_shared<UIViewController>();
        window = showWindow(root);
        field = std::make_shared<UICopyOnlyTextField>(CGRect(20, 200, 300, 40));
        root->view()->addSubview(field);
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UICopyOnlyTextField> field;
};

TEST_F(CopyOnlyTextFieldTest, CopyingTakesOutPlainSpacesOnlyWhenAskedAndEndsEditing) {
    struct Case {
        bool strip;
        std::string text;
        std::string copied;
    };
    // Just the plain space is taken out: in the third case the outer spaces go, while the tab and
    // the no-break space stay. The empty text must leave an empty pasteboard, not the string
    // copied in the case before.
    for (const Case& c :
         {Case{false, "AB12 CD34 EF56", "AB12 CD34 EF56"}, Case{true, "AB12 CD34 EF56", "AB12CD34EF56"},
          Case{true, " a\tb\u00A0c ", "a\tb\u00A0c"}, Case{true, "", ""}}) {
        field->setText(c.text);
        field->setDoesStripSpacesWhenCopying(c.strip);
        // Focus is taken again in each round, because copying gives it up.
        ASSERT_TRUE(field->becomeFirstResponder());
        if (c.strip) {
            field->copyTextWithNoSpaces();
        } else {
            field->copyText();
        }
        EXPECT_EQ(UIPasteboard::generalPasteboard().string(), c.copied) << c.text;
        EXPECT_FALSE(field->isFirstResponder());
    }
}

TEST_F(CopyOnlyTextFieldTest, OnlyTheChosenCopyActionIsOffered) {
    field->setText("secret");
    // With text selected, an ordinary field would offer copy and cut, so the refusals below come
    // from this field's own rule.
    field->selectAll(nullptr);
    for (bool strip : {false, true}) {
        field->setDoesStripSpacesWhenCopying(strip);
        EXPECT_EQ(field->copySelector(), strip ? "copyTextWithNoSpaces" : "copyText");
        EXPECT_TRUE(field->canPerformAction(field->copySelector(), nullptr));
        for (const char* action : {"copy:", "cut:", "paste:", "select:", "selectAll:", "lookup:"})
            EXPECT_FALSE(field->canPerformAction(action, field)) << action;
        // The two copy actions exclude each other: the one not chosen is refused like the standard
        // ones.
        EXPECT_FALSE(field->canPerformAction(strip ? "copyText" : "copyTextWithNoSpaces", nullptr));
    }
}

TEST_F(CopyOnlyTextFieldTest, ATouchDownSelectsAllAndShowsTheOneCopyItemWhichCopies) {
    field->setText("AB12 CD34");
    field->setDoesStripSpacesWhenCopying(true);
    auto& menu = UIMenuController::sharedMenuController();
    ASSERT_TRUE(AppDriver::tapView(field));
    // The range covers the whole text: 4 + 1 + 4 = 9 characters from position 0.
    EXPECT_EQ(field->selectedRange(), (NSRange{0, 9}));
    ASSERT_EQ(menu.menuItems().size(), 1u);
    EXPECT_EQ(menu.menuItems()[0].title, "Copy");
    EXPECT_EQ(menu.menuItems()[0].action, "copyTextWithNoSpaces");
    EXPECT_TRUE(menu.isMenuVisible());
    EXPECT_EQ(menu.targetRect(), field->frame());
    EXPECT_EQ(menu.targetView(), field);

    // Shown again at every touch-down, also while shown.
    AppDriver::tapView(field);
    EXPECT_EQ(menu.showCount(), 2);

    // A menu action goes to the first responder, so the field must still have focus before the
    // item is tapped.
    ASSERT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(AppDriver::tapMenuItem("Copy"));
    EXPECT_EQ(UIPasteboard::generalPasteboard().string(), "AB12CD34");
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(menu.menuItems().size(), 1u);  // the items stay set
}

TEST_F(CopyOnlyTextFieldTest, TheSearchPanelTogglesItsIconAndHidesTheKeyboardOnReturn) {
    auto panel = std::dynamic_pointer_cast<SearchBarPanel>(AppUtils::loadViewFromNib("SearchBarPanel"));
    ASSERT_TRUE(panel);
    root->view()->addSubview(panel);
    auto search = panel->searchBar();
    // The panel is the field's delegate, so pressing Return reaches its textFieldShouldReturn.
    EXPECT_EQ(search->delegate(), panel);
    EXPECT_DOUBLE_EQ(search->font()->pointSize(), 16);

    auto width = panel->searchIconWidthConstraint();
    // The repeated false matters: code that flipped the width instead of setting it would give 16
    // there.
    for (auto [show, expected] :
         {std::pair{false, 0.0}, {true, 16.0}, {false, 0.0}, {false, 0.0}, {true, 16.0}}) {
        panel->showSearchIcon(show);
        EXPECT_DOUBLE_EQ(width->constant(), expected);
    }

    // In UIKit this event is sent when Return ends editing by the field's default behaviour. The
    // panel answers false and gives up focus itself, so the count stays 0.
    int exits = 0;
    search->addTarget(
        {}, [&] { ++exits; }, UIControlEventEditingDidEndOnExit);
    ASSERT_TRUE(search->becomeFirstResponder());
    // The line break is the Return key: it closes the keyboard and does not become part of the
    // text.
    AppDriver::typeText("lunch\n");
    EXPECT_FALSE(search->isFirstResponder());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(search->text(), "lunch");
    // Return has just taken the focus away, so it is set again before the delegate method is
    // called directly.
    ASSERT_TRUE(search->becomeFirstResponder());
    EXPECT_FALSE(panel->textFieldShouldReturn(*search));
    EXPECT_FALSE(search->isFirstResponder());
}
