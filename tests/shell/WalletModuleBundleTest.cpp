#include <gtest/gtest.h>

#include <memory>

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
};

TEST_F(WalletModuleBundleTest, PromisesSettleInTheBundleAndActivationsReachItsListener) {
    PKAddPaymentPassViewController::setCanAddPaymentPass(false);
    writeBundle(R"(var W = NativeModules.RNWallet, P = NativeModules.ProbeModule;
        function rejected(label) { return function (e) {
            P.record(label + " " + e.code + "|" + e.message + "|" + e.userInfo.domain + "|" + e.userInfo.code); }; }
        W.addListener("onCardActivated", function (e) { P.record("event " + JSON.stringify(e)); });
        W.checkWalletAvailability().then(function (a) { P.record("available " + a); });
        W.IOSPresentAddPaymentPassView({network: "VISA", cardHolderName: "A", lastDigits: "1", cardDescription: "d"})
            .catch(rejected("present"));
        W.addCardToGoogleWallet({}).catch(function (e) { P.record("google rejected"); });
        W.getCardStatusByIdentifier("id-1", "tsp").then(function (s) { P.record("status " + s); });
        P.record("ready");)");
    launchApp();
    evalString("davoCall('davoOpenNewApp', null, 'S', true)");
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
    PKPassLibrary::setPasses({pass});
    PKPassLibrary::postChange({pass}, {});
    EXPECT_TRUE(waitFor([] { return ProbeLog::has(R"(event {"state":"activated","serialNumber":"S-9"})"); }))
        << ::testing::PrintToString(ProbeLog::lines());
}
