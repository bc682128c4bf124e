/*
 * Pins the exact text of the view tree dump, so any change to its format shows up as a failed
 * comparison. The trees are built from real controllers and shown through the fixture, then dumped
 * for the whole application or for one window. The cases cover identifiers, escaped texts, state
 * flags, navigation bar buttons, and which windows are listed in what order.
 */
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewTreeDumper.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
class ViewTreeDumpTest : public ViewLayerTest {};

TEST_F(ViewTreeDumpTest, ASmallTreeDumpsAsGoldenText) {
    auto page = std::make_shared<UIViewController>();
    page->setTitle("Receipts");
    auto add = std::make_shared<UIBarButtonItem>("Add", UIBarButtonItemStyle::Plain);
    add->setAccessibilityIdentifier("add");
    page->navigationItem()->setRightBarButtonItem(add);
    page->view()->setAccessibilityIdentifier("receipts");

    // The half point shows that fractions are kept, while whole numbers print without decimals:
    // 358.5 against 358 for the next field.
    auto amount = std::make_shared<UITextField>(CGRect(16, 100, 358.5, 44));
    amount->setAccessibilityIdentifier("amount");
    // The quotes inside the text come out escaped, as the dump puts texts in quotes itself.
    amount->setText("12.50 \"CAD\"");
    auto note = std::make_shared<UITextField>(CGRect(16, 160, 358, 44));
    note->setAccessibilityIdentifier("note");
    note->setEnabled(false);
    auto spinner = std::make_shared<UIView>(CGRect(0, 0, 20, 20));
    // A hidden view is still listed, with a flag at the end of its line. Hidden windows are left
    // out, as the next test shows.
    spinner->setHidden(true);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (const auto& view :
         {std::static_pointer_cast<UIView>(amount), std::static_pointer_cast<UIView>(note), spinner}) {
        page->view()->addSubview(view);
    }

    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(page);
    auto window = showWindow(navigation);

    // Nesting is shown by two spaces per level. A bar button has its side of the bar where a view
    // has its frame.
    const char* golden =
        "UIWindow frame=(0,0,390,844)\n"
        "  UILayoutContainerView frame=(0,0,390,844)\n"
        "    UITransitionView frame=(0,0,390,844)\n"
        "      UIView #receipts frame=(0,0,390,844)\n"
        "        UITextField #amount \"12.50 \\\"CAD\\\"\" frame=(16,100,358.5,44)\n"
        "        UITextField #note frame=(16,160,358,44) disabled\n"
        "        UIView frame=(0,0,20,20) hidden\n"
        "    UINavigationBar \"Receipts\" frame=(0,47,390,44)\n"
        "      UIBarButtonItem #add \"Add\" right\n";
    EXPECT_EQ(UIApplicationDriver::dumpViewTree(), golden);
    // One window is shown, so dumping it alone gives the same text as dumping the application.
    EXPECT_EQ(UIViewTreeDumper::dump(window), golden);

    // A pushed page shows a back button titled after the page below.
    auto detail = std::make_shared<UIViewController>();
    detail->setTitle("Receipt");
    // The covered page's view and its Add button leave the tree, and its title comes back as the
    // label of the back button.
    navigation->pushViewController(detail, false);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(UIApplicationDriver::dumpViewTree(),
              "UIWindow frame=(0,0,390,844)\n"
              "  UILayoutContainerView frame=(0,0,390,844)\n"
              "    UITransitionView frame=(0,0,390,844)\n"
              "      UIView frame=(0,0,390,844)\n"
              "    UINavigationBar \"Receipt\" frame=(0,47,390,44)\n"
              "      UIBarButtonItem \"Receipts\" back\n");
}

TEST_F(ViewTreeDumpTest, HiddenWindowsAreLeftOutAndWindowsFollowTheirLevel) {
    auto alertWindow = std::make_shared<UIWindow>(CGRect(0, 0, 100, 50));
    // This window is made first but expected last: the higher level outweighs the order of
    // creation, so the dump runs from the lowest level up.
    alertWindow->setWindowLevel(UIWindowLevelAlert);
    alertWindow->makeKeyAndVisible();
    auto main = showWindow(std::make_shared<UIViewController>());
    auto hidden = std::make_shared<UIWindow>();
    hidden->makeKeyAndVisible();
    // Hidden after it was made key, so having been the key window doesn't keep it in the dump.
    hidden->setHidden(true);
    EXPECT_EQ(UIApplicationDriver::dumpViewTree(),
              "UIWindow frame=(0,0,390,844)\n"
              "  UIView frame=(0,0,390,844)\n"
              "UIWindow frame=(0,0,100,50)\n");
}
}  // namespace
