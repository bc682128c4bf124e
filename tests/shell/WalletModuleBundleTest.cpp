/*
 * Small JavaScript bundles call the wallet module here, and the tests watch what its promises and
 * events deliver. A bundle is written before launchApp() and opened by davoOpenNewApp; it reports
 * by recording lines, which the tests poll with waitFor because the work hops between threads.
 * Once the bundle has recorded "ready", events sent to ProbeModule start its code, and play() acts
 * as the person at the sheet. The pass library and the sheet keep static state that TearDown
 * resets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/driver/AppDriver.h"
#include "platform/driver/GestureOutcome.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/passkit/PKAddPaymentPassRequest.h"
#include "platform/passkit/PKAddPaymentPassViewController.h"
#include "platform/passkit/PKPass.h"
#include "platform/passkit/PKPassLibrary.h"
#include "platform/passkit/PKSecureElementPass.h"
#include "tests/shell/HybridFixture.h"

// The wallet module as the new app's bundle reaches it, opened by a classic script.
class WalletModuleBundleTest : public HybridFixture {
protected:
    void TearDown() override {
        PKAddPaymentPassViewController::reset();
        PKPassLibrary::reset();
        HybridFixture::TearDown();
    }
    // Opens a bundle whose page shows "Team cards" and whose "ping" opens the sheet for the card
    // ending in 1234 and hands the issuer's data back, recording the request and the outcome;
    // `script` comes first in the bundle, and `afterAdded` runs there once the card is added.
    void openBundleThatAddsTheCard(const std::string& script, const std::string& afterAdded) {
        // `script` runs before the listener is added, so functions it defines can be used in
        // `afterAdded`. The latter is pasted into the success handler after the "added" line. The
        // rejection handler beside it catches failures of the request or the answer, but not one
        // raised by `afterAdded`, because both belong to the same then().
        writeBundle("var W = NativeModules.RNWallet, P = NativeModules.ProbeModule;\n" + script + R"(
            __setRootComponent(__createComponent('TextInput', {text: 'Team cards'}, []));
            P.addListener("ping", function () {
                W.IOSPresentAddPaymentPassView({network: "visa", cardHolderName: "Ms Bob", lastDigits: "1234",
                                                cardDescription: "Team card"})
                    .then(function (request) {
                        P.record("request " + JSON.stringify(request));
                        return W.IOSHandleAddPaymentPassResponse({encryptedPassData: "cGFzcw==",
                            activationData: "YWN0aXZhdGlvbg==", ephemeralPublicKey: "a2V5"});
                    })
                    .then(function (added) { P.record("added " + JSON.stringify(added)); )" +
                    afterAdded + R"( },
                          function (e) { P.record("rejected " + e.message); });
            });
            NativeModules.BootSplash.hide().then(function () { P.record("ready"); });)");
        launchApp();
        evalString("davoCall('davoOpenNewApp', null, 'S', true)");
        // "ready" is recorded by the last statement of the bundle, so the ping listener exists by
        // then. A failed assertion here leaves just this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitFor([] { return ProbeLog::has("ready"); }))
            << ::testing::PrintToString(ProbeLog::lines());
    }
};

TEST_F(WalletModuleBundleTest, PromisesSettleInTheBundleAndActivationsReachItsListener) {
    PKAddPaymentPassViewController::setCanAddPaymentPass(false);
    // rejected() flattens an error into label, code, message, domain and number on one line, so a
    // single log entry proves that all of them crossed into the script.
    writeBundle(R"(var W = NativeModules.RNWallet, P = NativeModules.ProbeModule;
        function rejected(label) { return function (e) {
            P.record(label + " " + e.code + "|" + e.message + "|" + e.userInfo.domain + "|" + e.userInfo.code); }; }
        W.addListener("onCardActivated", function (e) { P.record("event " + JSON.stringify(e)); });
        W.checkWalletAvailability().then(function (a) { P.record("available " + a); });
        W.IOSPresentAddPaymentPassView({network: "VISA", cardHolderName: "A", lastDigits: "1", cardDescription: "d"})
            .catch(rejected("present"));
        W.addCardToGoogleWallet({}).catch(function (e) { P.record("google rejected"); });
        W.getCardStatusByIdentifier("id-1", "tsp").then(function (s) { P.record("status " + s); });
        NativeModules.BootSplash.hide().then(function () { P.record("ready"); });)");
    launchApp();
    evalString("davoCall('davoOpenNewApp', null, 'S', true)");
    // The library holds no passes yet, and the status of an unknown card resolves with -1 instead
    // of rejecting.
    ASSERT_TRUE(waitFor([] { return ProbeLog::has("ready") && ProbeLog::has("status -1"); }))
        << ::testing::PrintToString(ProbeLog::lines());
    // The present hops to the main queue, then settles back on the JS thread.
    EXPECT_TRUE(waitFor([] {
        return ProbeLog::has(
            "present present_payment_pass_view_failed|react-native-wallet - InApp enrollment not "
            "available for this device|react-native-wallet|1001");
    })) << ::testing::PrintToString(ProbeLog::lines());
    EXPECT_TRUE(waitFor([] { return ProbeLog::has("google rejected"); }));
    EXPECT_TRUE(ProbeLog::has("available false"));

    auto pass = std::make_shared<PKPass>();
    pass->passTypeIdentifier = "pass.card";
    pass->serialNumber = "S-9";
    pass->secureElementPass = std::make_shared<PKSecureElementPass>();
    // The library gets the pass before the change is announced, so a listener that looks into it
    // finds the pass the notice speaks of.
    PKPassLibrary::setPasses({pass});
    PKPassLibrary::postChange({pass}, {});
    EXPECT_TRUE(waitFor([] { return ProbeLog::has(R"(event {"state":"activated","serialNumber":"S-9"})"); }))
        << ::testing::PrintToString(ProbeLog::lines());
}

// A person goes on from the sheet the bundle opened: the bundle's promise gets the sheet's
// request, its answer has the sheet add the card, and the sheet closes on the bundle's page.
TEST_F(WalletModuleBundleTest, APersonGoesOnFromTheSheetAndTheBundleAddsTheCard) {
    ASSERT_NO_FATAL_FAILURE(openBundleThatAddsTheCard("", ""));
    // Kept as the picture of the page before the sheet, to be compared once the sheet has closed.
    auto page = play("dump page\n");
    ASSERT_EQ(page.size(), 1u);
    EXPECT_NE(page[0].find("UITextField \"Team cards\""), std::string::npos) << page[0];
    host()->emitEvent("ProbeModule", "ping", Value::Dictionary());
    std::shared_ptr<PKAddPaymentPassViewController> sheet;
    // lastMade() can return a sheet that has been created but not yet shown, so the wait also asks
    // for a presenting controller; gestures played earlier would miss the sheet.
    ASSERT_TRUE(waitFor([&] {
        sheet = PKAddPaymentPassViewController::lastMade();
        return sheet && sheet->presentingViewController();
    }));
    auto dumps = play("dump page\n");
    // The page's text field still exists under the sheet, but a tap on it must be reported as
    // covered and not get through.
    EXPECT_EQ(AppDriver::tapNamed("Team cards").kind, GestureOutcome::Kind::Covered);
    play("tap Next\n");
    ASSERT_EQ(dumps.size(), 1u);
    // The numbers fit together: the sheet starts at 57 and is 787 high, ending at 844. The rows
    // are 44 high and start at 0, 44, 88 and 132, and Next ends at 302 + 80 = 382, leaving the
    // same margin of 8 that Cancel has on the left.
    EXPECT_EQ(dumps[0],
              "UIView #addCard.sheet frame=(0,57,390,787)\n"
              "  UIButton \"Cancel\" frame=(8,0,80,44)\n"
              "  UIButton \"Next\" frame=(302,0,80,44)\n"
              "  UILabel \"Team card\" frame=(8,44,374,44)\n"
              "  UILabel \"Ms Bob\" frame=(8,88,374,44)\n"
              "  UILabel \"•••• 1234\" frame=(8,132,374,44)\n");
    // The answer's promise resolves with null on success, so "added null" means the card was
    // added, not that something is absent.
    ASSERT_TRUE(waitFor([] { return ProbeLog::has("added null"); }))
        << ::testing::PrintToString(ProbeLog::lines());
    EXPECT_TRUE(ProbeLog::has(
        R"(request {"status":0,"nonce":"dGVzdCBub25jZQ==","nonceSignature":"dGVzdCBub25jZSBzaWduYXR1cmU=",)"
        R"("certificates":["dGVzdCBjZXJ0aWZpY2F0ZTogbGVhZg==","dGVzdCBjZXJ0aWZpY2F0ZTogaW50ZXJtZWRpYXRl"]})"))
        << ::testing::PrintToString(ProbeLog::lines());
    // The bundle sent its data as Base64 and the sheet receives the decoded bytes.
    ASSERT_EQ(sheet->receivedRequests().size(), 1u);
    EXPECT_EQ(sheet->receivedRequests()[0].encryptedPassData, "pass");
    EXPECT_EQ(play("dump page\n"), page);
    EXPECT_EQ(sheet->presentingViewController(), nullptr);
}

// A person adds the card from the sheet the bundle opened: the card is in the wallet, still
// activating, when the bundle's promise learns it was added, and the issuer's activation a
// played wait later reaches the bundle's listener with the card's serial number.
TEST_F(WalletModuleBundleTest, ACardAPersonAddsIsInTheWalletAndItsActivationReachesTheBundle) {
    // The issuer's accounts, where the README says the device keeps them.
    ASSERT_TRUE(FileSystem::writeAtomically(
        AppContainer::libraryDirectory() + "/PaymentCards.json",
        R"({"cards": [{"suffix": "1234", "primaryAccountIdentifier": "pan-1234"}]})"));
    // statuses() nests its two lookups so that both results land on one line. The suffix 1234 and
    // the identifier pan-1234 name the same account in the file written above, so both lookups
    // should agree. Returning the promise from `afterAdded` makes the "added" statuses follow the
    // "added null" line.
    ASSERT_NO_FATAL_FAILURE(openBundleThatAddsTheCard(R"(
        W.addListener("onCardActivated", function (e) { P.record("event " + JSON.stringify(e)); });
        function statuses(label) {
            return W.getCardStatusBySuffix("1234").then(function (bySuffix) {
                return W.getCardStatusByIdentifier("pan-1234", "tsp").then(function (byIdentifier) {
                    P.record(label + " " + bySuffix + " " + byIdentifier);
                });
            });
        }
        P.addListener("status", function () { statuses("status"); });)",
                                                      "return statuses(\"added\");"));
    auto page = play("dump page\n");
    host()->emitEvent("ProbeModule", "ping", Value::Dictionary());
    ASSERT_TRUE(waitFor([&] {
        auto sheet = PKAddPaymentPassViewController::lastMade();
        return sheet && sheet->presentingViewController();
    }));
    play("tap Next\n");
    // In PassKit's activation states 2 is activating and 0 is activated, so the card is already
    // found by both lookups before it can be used.
    ASSERT_TRUE(waitFor([] { return ProbeLog::has("added 2 2"); }))
        << ::testing::PrintToString(ProbeLog::lines());
    EXPECT_TRUE(ProbeLog::has("added null"));
    EXPECT_EQ(play("dump page\n"), page);
    auto passes = PKPassLibrary().passesOfType(PKPassType::SecureElement);
    ASSERT_EQ(passes.size(), 1u);
    // The wallet picks the serial number, so the expected event is built from the pass it holds.
    const std::string event =
        R"(event {"state":"activated","serialNumber":")" + passes[0]->serialNumber + "\"}";

    // Activation takes time to arrive, and this played wait is what lets it happen; the statuses
    // above had to be read before it.
    play("wait 2\n");
    ASSERT_TRUE(waitFor([&] { return ProbeLog::has(event); })) << ::testing::PrintToString(ProbeLog::lines());
    host()->emitEvent("ProbeModule", "status", Value::Dictionary());
    ASSERT_TRUE(waitFor([] { return ProbeLog::has("status 0 0"); }))
        << ::testing::PrintToString(ProbeLog::lines());
    auto lines = ProbeLog::lines();
    // The pass was first added and later activated, two changes in all, and just the activation
    // may reach the listener.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("event"); }),
              1)
        << ::testing::PrintToString(lines);
}
