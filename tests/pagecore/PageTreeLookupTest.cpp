#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/pagecore/BaseViewController.h"
#include "app/pagecore/ModalDismisser.h"
#include "app/pagecore/RootViewControllerOwner.h"
#include "app/pagecore/RowTablePageMaker.h"
#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/PageControllerLookup.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "tests/support/ScriptFixture.h"

// The page core alone: none of the libraries above it are linked, so the lookups that need the
// shell's classes answer nothing and pages come only from what registers with the page core.
class PageTreeLookupTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
    }
    void TearDown() override {
        UIApplication::sharedApplication().setDelegate(nullptr);
        ScriptFixture::TearDown();
    }
};

namespace {
// A page of a row table of the tests' own; it answers no view method.
class RowTablePage : public BaseViewController {
public:
    explicit RowTablePage(std::string pageName) : pageName_(std::move(pageName)) {}
    std::string name() const override { return pageName_; }
    ScriptValue invokeViewMethod(const std::string&, const Value&) override { return {}; }

private:
    std::string pageName_;
};

// Makes pages for the page name "KnownController" only.
class KnownRowTableMaker : public RowTablePageMaker {
public:
    std::shared_ptr<BaseViewController> makePage(const std::string& pageName) const override {
        return pageName == "KnownController" ? std::make_shared<RowTablePage>(pageName) : nullptr;
    }
};

// The application delegate as the shell makes it: the owner of the root.
class RootOwningDelegate : public UIApplicationDelegate, public RootViewControllerOwner {
public:
    std::shared_ptr<TallyvaneRootViewController> rootViewController() const override { return root; }
    std::shared_ptr<TallyvaneRootViewController> root = std::make_shared<TallyvaneRootViewController>();
};

Value describe(const std::string& viewName, const std::string& name) {
    Value::Dictionary properties;
    properties["viewName"] = Value(viewName);
    properties["name"] = Value(name);
    return Value(std::move(properties));
}
}  // namespace

TEST_F(PageTreeLookupTest, WithoutTheShellEveryLookupAnswersNothing) {
    EXPECT_EQ(ViewManager::getRootViewController(), nullptr);
    EXPECT_EQ(ViewManager::getSlidingMenuViewController(), nullptr);
    EXPECT_EQ(ViewManager::getSplitViewController(), nullptr);
    EXPECT_EQ(ViewManager::getTabBarController(), nullptr);
    EXPECT_EQ(ViewManager::selectedTabPage(), nullptr);
    EXPECT_EQ(ViewManager::getActiveViewController(), nullptr);
    // The runtime's lookup is the page core's as soon as it loads.
    EXPECT_NE(PageControllerLookup::shared(), nullptr);
    EXPECT_EQ(PageControllerLookup::active(), nullptr);
    // No navigation manager: dismissing has no one to ask, which is a fault.
    ModalDismisser::setShared(nullptr);
    EXPECT_EQ(ModalDismisser::shared(), nullptr);
    EXPECT_TRUE(logged("[alrt] Nothing implements ModalDismisser"));
}

TEST_F(PageTreeLookupTest, TheRootComesFromTheApplicationDelegateThatOwnsIt) {
    auto delegate = std::make_shared<RootOwningDelegate>();
    UIApplication::sharedApplication().setDelegate(delegate);
    EXPECT_EQ(ViewManager::getRootViewController(), delegate->root);
    EXPECT_EQ(PageControllerLookup::root(), delegate->root);
    // No side menu in the root: it is the controller pages are shown on.
    EXPECT_EQ(ViewManager::getActiveViewController(), delegate->root);
    EXPECT_EQ(ViewManager::getSlidingMenuViewController(), nullptr);

    // A delegate that owns no root gives none.
    UIApplication::sharedApplication().setDelegate(std::make_shared<UIApplicationDelegate>());
    EXPECT_EQ(ViewManager::getRootViewController(), nullptr);
}

TEST_F(PageTreeLookupTest, PagesAroundARowTableComeFromTheMakerOfTheirViewName) {
    auto& manager = ViewManager::sharedInstance();
    // Before any maker: the view name is unknown.
    EXPECT_EQ(manager.createViewFromProperties(describe("PlantedRowsView", "KnownController"), Value()),
              nullptr);
    EXPECT_TRUE(logged("Unable to instantiate ViewController for View 'PlantedRowsView'"));

    RowTablePageMaker::registerMaker("KnownRowsView", std::make_unique<KnownRowTableMaker>());
    auto page = manager.createViewFromProperties(describe("KnownRowsView", "KnownController"), Value());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name(), "KnownController");
    EXPECT_EQ(manager.viewControllerWithId(page->uniqueID()), page);

    // A page name the maker has no table for, or none at all.
    for (const char* name : {"OtherController", ""}) {
        EXPECT_EQ(manager.createViewFromProperties(describe("KnownRowsView", name), Value()), nullptr)
            << name;
        EXPECT_TRUE(logged("Unable to instantiate ListViewControllerDelegate for Controller '" +
                           std::string(name) + "'"))
            << name;
    }
}
