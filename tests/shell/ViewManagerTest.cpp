/*
 * Pages here are made from property objects, either by scripts through nav('pushView', ...) or by
 * calling createViewFromProperties directly, and the tests check which classes and nibs were
 * picked. The script route needs settle() before the root's presented controller is read. Later
 * tests cover lookup by id, which controller counts as root, active or topmost, and the bridge
 * that restyles navigation bars. The registries and the title colour are shared state that
 * outlives a single test.
 */
#include <gtest/gtest.h>

#include "app/capture/distance/GPSListViewControllerDelegate.h"
#include "app/lists/ListViewController.h"
#include "app/lists/ListViewControllerDelegate.h"
#include "app/pagecore/ViewManager.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"
#include "tests/shell/PageFixture.h"

namespace {
// A class of that name that is no list delegate.
[[maybe_unused]] const bool wrongDelegateRegistered = ClassRegistry::shared().registerClass(
    "WrongListViewControllerDelegate", [] { return std::make_shared<NSObject>(); });
}  // namespace

class ViewManagerTest : public PageFixture {};

// The delegate class comes from the page name: the last ten characters are cut and
// ListViewControllerDelegate is appended. GPSController has thirteen characters, so GPS remains
// and GPSListViewControllerDelegate is made.
TEST_F(ViewManagerTest, AListPageGetsTheDelegateNamedAfterItsPage) {
    eval("nav('pushView', {viewName: 'ListView', name: 'GPSController'}, lifecycle('GPS'))");
    settle();
    auto list = std::dynamic_pointer_cast<ListViewController>(root()->presentedViewController());
    ASSERT_NE(list, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GPSListViewControllerDelegate>(list->delegate()), nullptr);
    EXPECT_EQ(list->name(), "GPSController");
    EXPECT_EQ(events(), "onCreate:GPS GPS.onEnter");

    struct Case {
        const char* pageName;
        const char* className;
    } names[] = {
        {"GPSController", "GPSListViewControllerDelegate"},
        {"ReportXXXXXXXXXX", "ReportListViewControllerDelegate"},  // the last ten go, whatever they are
        {"Short", "ListViewControllerDelegate"},
    };
    // Short has five characters, fewer than the ten to cut, so nothing of it remains and the bare
    // suffix is the result.
    for (const Case& c : names) EXPECT_EQ(ViewManager::listDelegateClassName(c.pageName), c.className);
}

// The cases stop at different steps. An unknown or absent viewName fails at the page class; the
// others get past it and fail at the list delegate. NopeController leads to a name nobody
// registered, while WrongController leads to a registered class that makes a plain NSObject, so
// there the object's type has to be checked.
TEST_F(ViewManagerTest, ADescriptionWithoutAPageClassIsRefusedAndTheRequestDropped) {
    struct Case {
        const char* properties;
        const char* report;
    } cases[] = {
        {"{viewName: 'NoSuchView', name: 'X'}",
         "[alrt] Unable to instantiate ViewController for View 'NoSuchView'"},
        {"{name: 'X'}", "[alrt] Unable to instantiate ViewController for View ''"},
        {"{viewName: 'ExpenseView', name: 'X'}",
         "[alrt] Unable to instantiate ListViewControllerDelegate for Controller 'X'"},
        {"{viewName: 'ListView', name: 'NopeController'}",
         "[alrt] Unable to instantiate ListViewControllerDelegate for Controller 'NopeController'"},
        {"{viewName: 'ListView', name: 'WrongController'}",
         "[alrt] Unable to instantiate ListViewControllerDelegate for Controller 'WrongController'"},
        {"{viewName: 'ListView'}",
         "[alrt] Unable to instantiate ListViewControllerDelegate for Controller ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.properties);
        // The log keeps the lines of earlier cases and the drop message starts the same way each
        // time, so a rise of exactly one is checked, not a total.
        int reports = countLogged(c.report);
        int drops = countLogged("[alrt] Navigation request dropped: no page could be made for '");
        // The script gets true even for a request that will fail: the refusal shows up in the log,
        // not in the return value.
        EXPECT_EQ(evalString(std::string("nav('pushView', ") + c.properties + ", lifecycle('X'))"), "true");
        settle();
        EXPECT_EQ(countLogged(c.report), reports + 1);
        EXPECT_EQ(countLogged("[alrt] Navigation request dropped: no page could be made for '"), drops + 1);
        EXPECT_EQ(root()->presentedViewController(), nullptr);
        EXPECT_EQ(events(), "");
    }
}

TEST_F(ViewManagerTest, APageLoadsFromTheNibOfItsViewNameAndTheNibIsLookedUpOnce) {
    // A weak pointer lets the test recognise the nib's view without keeping it alive. It sits in a
    // shared holder so that the registered lambda and the test see the same one.
    auto fromNib = std::make_shared<std::weak_ptr<UIView>>();
    UINib::registerNib("NibbedView", [fromNib](const std::shared_ptr<NSObject>&) {
        auto view = std::make_shared<UIView>();
        *fromNib = view;
        return UINib::Objects{view};
    });
    // The page class is looked up as the view name plus Controller, so it must be registered
    // before the page is made.
    ClassRegistry::shared().registerClass("NibbedViewController",
                                          [] { return std::make_shared<NavTestViewController>(); });
    auto& manager = ViewManager::sharedInstance();
    auto nibbed =
        manager.createViewFromProperties(Value(Value::Dictionary{{"viewName", "NibbedView"}}), Value());
    ASSERT_NE(nibbed, nullptr);
    EXPECT_EQ(nibbed->nibName(), "NibbedView");
    auto view = nibbed->view();
    EXPECT_EQ(view, fromNib->lock());
    UINib::unregisterNib("NibbedView");

    // A nib that appears later is not looked for again.
    auto before = manager.descriptorForViewName("NavTestView");
    // This lookup has to come before the nib is registered: its result, no nib, is the one that
    // must still hold afterwards.
    ASSERT_TRUE(before.has_value());
    UINib::registerNib("NavTestView", [](const std::shared_ptr<NSObject>&) { return UINib::Objects{}; });
    auto after = manager.descriptorForViewName("NavTestView");
    UINib::unregisterNib("NavTestView");
    EXPECT_EQ(after->hasNib, before->hasNib);
    EXPECT_FALSE(after->hasNib);
    EXPECT_EQ(after->className, "NavTestViewController");
    EXPECT_EQ(after->listType, "NavTestView");
}

TEST_F(ViewManagerTest, LivePagesAreFoundByIdentityUntilTheyGo) {
    auto& manager = ViewManager::sharedInstance();
    auto first =
        manager.createViewFromProperties(Value(Value::Dictionary{{"viewName", "NavTestView"}}), Value());
    auto second =
        manager.createViewFromProperties(Value(Value::Dictionary{{"viewName", "NavTestView"}}), Value());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->uniqueID(), second->uniqueID());
    // A JavaScript number is a double, which holds integers exactly up to 2^53, so an id below
    // that bound can pass through scripts without being rounded.
    EXPECT_LT(second->uniqueID(), std::uint64_t(1) << 53);
    EXPECT_EQ(manager.viewControllerWithId(first->uniqueID()), first);

    // The id is copied out because reset() drops the last reference and destroys the page; the
    // manager finds live pages but does not own them.
    std::uint64_t firstID = first->uniqueID();
    first.reset();
    EXPECT_EQ(manager.viewControllerWithId(firstID), nullptr);
    EXPECT_FALSE(manager.removeViewWithId(firstID));  // the page took itself out when it went

    std::uint64_t secondID = second->uniqueID();
    EXPECT_TRUE(manager.removeViewWithId(secondID));
    EXPECT_FALSE(manager.removeViewWithId(secondID));
    EXPECT_EQ(
        countLogged("[info] removeViewWithId unable to find view with id = " + std::to_string(secondID)), 1);
}

TEST_F(ViewManagerTest, WithoutASplitViewTheRootIsActiveAndTopMost) {
    EXPECT_EQ(ViewManager::getRootViewController(), root());
    EXPECT_EQ(ViewManager::getActiveViewController(), root());
    EXPECT_EQ(ViewManager::getTopMostPresentingViewController(), root());
    EXPECT_EQ(ViewManager::getModallyPresentedBaseViewController(), nullptr);
    EXPECT_EQ(ViewManager::getNavigationController(), nullptr);
    EXPECT_EQ(ViewManager::getSlidingMenuViewController(), nullptr);

    // A page the root presents is where what comes next is shown; the root presents it.
    eval("nav('pushView', page('Shown'), lifecycle('Shown'))");
    settle();
    ASSERT_NE(root()->presentedViewController(), nullptr);
    EXPECT_EQ(ViewManager::getActiveViewController(), page("Shown"));
    // The two lookups part here: the page is active, while the topmost presenter is still the root
    // because the page itself presents nothing.
    EXPECT_EQ(ViewManager::getTopMostPresentingViewController(), root());
}

TEST_F(ViewManagerTest, TheViewManagerBridgeRestylesEveryPagesBar) {
    eval("nav('pushViewModally', page('Styled', {hasTitle: true, animated: true}), lifecycle('Styled'))");
    settle();
    auto styled = page("Styled");
    ASSERT_NE(styled, nullptr);
    // The colour is static, so the old value is kept and put back once the bar has been checked.
    auto previous = ViewManager::titleTextColor();
    auto red = UIColor::colorWithRed(1, 0, 0, 1);
    ViewManager::setTitleTextColor(red);
    // The bridge takes its message as JSON text. The header is pasted in as a script literal and
    // JSON.stringify quotes its keys, so callers can write {commandName: 'other'}.
    auto send = [this](const std::string& header) {
        return evalString("davoCall('davoViewManagerBridge', JSON.stringify({_commandHeader: " + header +
                          ", anything: 1}))");
    };
    EXPECT_EQ(send("{commandName: 'setTitleModel'}"), "true");
    EXPECT_EQ(styled->navigationController()->navigationBar()->titleTextAttributes().foregroundColor, red);
    ViewManager::setTitleTextColor(previous);

    EXPECT_EQ(send("{commandName: 'other'}"), "false");
    EXPECT_TRUE(logged("[info] Unable to handle command `other`"));
    EXPECT_EQ(send("{}"), "false");
    EXPECT_TRUE(logged("[info] Unable to read `commandName` from the command header"));
}
