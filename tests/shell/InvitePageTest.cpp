/*
 * Checks the invite page by sending it models from a script and then tapping its link and its
 * button. The page is pushed by the navigation call, found through the ID the scripts hold for it,
 * and filled by invite(), which answers whether the model was accepted. Taps come back in two
 * ways: the link through the application's list of opened addresses, the button through the script
 * array `shared`. Both lists grow during a test, so later checks count on earlier taps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/account/settings/InvitePageViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "tests/shell/PageFixture.h"

class InvitePageTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // The parcel is complete unless `skip` names a key to delete. The share callback records
        // the header and its number of arguments, so "Invite0" says both which model's function
        // ran and that it was called with none.
        eval(R"(var invite = function (header, href, skip) {
            var parcel = {headerText: header, subheaderText: header + ' sub', referralProgramLinkHref: href,
                          referralProgramLinkText: header + ' terms', setOnTapShareInviteCallback: '_function#0'};
            if (skip) delete parcel[skip];
            return bridge({viewHostID: ids.I}, parcel,
                          [function () { shared.push(header + arguments.length); }]);
        };
        var shared = [];)");
        ASSERT_EQ(evalString("nav('pushView', {viewName: 'InvitePageView', name: 'Invite'}, lifecycle('I'))"),
                  "true");
        settle();
        // The scripts hold the ID as a number, so it is read as a double and converted for the
        // lookup. This comes after settle(), when the push has been carried out.
        page = std::dynamic_pointer_cast<InvitePageViewController>(
            ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids.I").toDouble())));
        ASSERT_NE(page, nullptr);
    }

    // Each after a layout pass, so the views have their sizes for the new texts.
    void pressShare() {
        settle();
        ASSERT_TRUE(AppDriver::tapView(page->shareButton()));
        settle();
    }
    void tapLink() {
        settle();
        ASSERT_TRUE(AppDriver::tapView(page->referralProgramLinkLabel()));
        settle();
    }

    std::shared_ptr<InvitePageViewController> page;
};

TEST_F(InvitePageTest, TheNibConnectsEveryOutletAndThePageStylesThem) {
    // Checked first and as an assertion, because the lines below go through these outlets.
    ASSERT_TRUE(page->cardView() && page->headerLabel() && page->subheaderLabel() &&
                page->referralProgramLinkLabel() && page->shareButton());
    EXPECT_TRUE(page->view()->backgroundColor()->isEqual(*UIColorTallyvane::background()));
    EXPECT_EQ(page->cardView()->layer()->cornerRadius(), 5);
    EXPECT_FLOAT_EQ(page->cardView()->layer()->shadowOpacity(), 0.045f);
    EXPECT_EQ(page->headerLabel()->font()->pointSize(), 16);
    EXPECT_EQ(page->subheaderLabel()->font()->pointSize(), 13);
    // A UILabel ignores touches by default, so without this the link could not be tapped.
    EXPECT_TRUE(page->referralProgramLinkLabel()->isUserInteractionEnabled());
}

TEST_F(InvitePageTest, ACompleteModelSetsTheTextsLinkAndShareFunctionAndAnIncompleteOneNothing) {
    // Before any model, neither the link nor the button does anything.
    tapLink();
    // Taps must be harmless while the page has no function or address to use.
    pressShare();
    EXPECT_TRUE(UIApplication::sharedApplication().openedURLs().empty());

    EXPECT_EQ(evalString("invite('Invite', 'https://example.com/terms')"), "true");
    EXPECT_EQ(page->headerLabel()->text(), "Invite");
    EXPECT_EQ(page->subheaderLabel()->text(), "Invite sub");
    EXPECT_EQ(page->referralProgramLinkLabel()->text(), "Invite terms");
    tapLink();
    ASSERT_EQ(UIApplication::sharedApplication().openedURLs().size(), 1u);
    EXPECT_EQ(UIApplication::sharedApplication().openedURLs().back(), "https://example.com/terms");
    pressShare();
    EXPECT_EQ(evalString("shared.join(' ')"), "Invite0");

    // Leaves out each key in turn. The texts of the first model must remain, so a model is checked
    // as a whole before it is applied; otherwise "Other" would show up in part.
    for (const char* missing : {"headerText", "subheaderText", "referralProgramLinkHref",
                                "referralProgramLinkText", "setOnTapShareInviteCallback"}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(evalString(std::string("invite('Other', 'https://example.com/other', '") + missing + "')"),
                  "false");
        EXPECT_EQ(page->headerLabel()->text(), "Invite");
        EXPECT_EQ(page->referralProgramLinkLabel()->text(), "Invite terms");
    }
    // A key that is present with the wrong type, here a number as headerText, refuses the model
    // just as a missing one does.
    EXPECT_EQ(evalString("bridge({viewHostID: ids.I}, {headerText: 1, subheaderText: 's',"
                         " referralProgramLinkHref: 'https://x.example', referralProgramLinkText: 't',"
                         " setOnTapShareInviteCallback: '_function#0'}, [function () {}])"),
              "false");

    // A second model replaces everything; its link is not an address, so nothing opens.
    EXPECT_EQ(evalString("invite('Second', 'not an address')"), "true");
    EXPECT_EQ(page->referralProgramLinkLabel()->text(), "Second terms");
    tapLink();
    // Still the one address from the first model: the old link was replaced too, or this tap would
    // have opened it a second time.
    EXPECT_EQ(UIApplication::sharedApplication().openedURLs().size(), 1u);
    pressShare();
    // One press adds one entry, so the first model's function is no longer called.
    EXPECT_EQ(evalString("shared.join(' ')"), "Invite0 Second0");
}
