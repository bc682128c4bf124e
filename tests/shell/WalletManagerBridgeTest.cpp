/*
 * A card is provisioned here from both ends: scripts send commands through the bridge, and the
 * tests act as the person using the sheet. addCardToWallet opens the sheet, going on from it hands
 * certificates, nonce and signature to the scripts, and handleAppleWalletCreationResponse carries
 * their answer back to the waiting sheet. The end of the sheet is reported through the error and
 * refresh callbacks. These callbacks are registered in SetUp and write to `calls`, whose order the
 * tests compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/workspaces/WalletManager.h"
#include "platform/foundation/NSDataBase64.h"
#include "platform/foundation/NSError.h"
#include "platform/passkit/PKAddPaymentPassRequest.h"
#include "platform/passkit/PKAddPaymentPassRequestCompletion.h"
#include "platform/passkit/PKAddPaymentPassRequestConfiguration.h"
#include "platform/passkit/PKAddPaymentPassViewController.h"
#include "platform/passkit/PKPaymentNetwork.h"
#include "tests/shell/ShellAppFixture.h"

// The classic scripts provisioning a card through davoWalletManagerBridge.
class WalletManagerBridgeTest : public ShellAppFixture {
protected:
    void SetUp() override {
        ShellAppFixture::SetUp();
        launchApp();
        recordCalls();
        WalletManager::shared().reset();
        PKAddPaymentPassRequestCompletion::reset();
        // The recorded name is the command without its first three and last eight characters:
        // addHadErrorCallback becomes HadError. The callback's own arguments follow it in the same
        // entry.
        eval(R"(['addCreateDigitalWalletCallback', 'addRefreshCardsCallback', 'addHadErrorCallback'].forEach(
            function (name) { davoCall('davoWalletManagerBridge', name, function () {
                record.apply(null, [name.slice(3, -8)].concat(Array.prototype.slice.call(arguments))); }); });)");
    }
    // Tests flip static switches, such as one that makes the configuration fail; they are put back
    // here so that the next test starts with a working sheet.
    void TearDown() override {
        WalletManager::shared().reset();
        PKAddPaymentPassViewController::reset();
        PKAddPaymentPassRequestConfiguration::reset();
        ShellAppFixture::TearDown();
    }
    // The arguments are pasted in as script source, so a command name needs its own quotes.
    // String() turns the bridge's boolean into text that can be compared.
    std::string bridge(const std::string& arguments) {
        return evalString("String(davoCall('davoWalletManagerBridge', " + arguments + "))");
    }
    // Opens the sheet for the payload and waits until it is shown.
    std::shared_ptr<PKAddPaymentPassViewController> addCard(const std::string& payload) {
        EXPECT_EQ(bridge("'addCardToWallet', " + payload), "true");
        settle();
        auto sheet = front<PKAddPaymentPassViewController>();
        // Fatal assertions need a function returning void, so this one is not fatal and callers
        // must check the returned sheet for null before using it.
        EXPECT_NE(sheet, nullptr);
        return sheet;
    }
    static std::string b64(const std::string& bytes) { return NSDataBase64::base64EncodedString(bytes); }
};

TEST_F(WalletManagerBridgeTest, RunHandsTheMaterialToTheScriptsAndTheirAnswerToTheSheetOnce) {
    // The wallet keeps the sheet waiting after the answer, so that it can end with an error.
    PKAddPaymentPassViewController::setAddsCardWithIssuerData(false);
    auto sheet = addCard(
        R"({"userTitle":"Ms","userName":"Bob","suffix":"1234","messageToUser":"k","network":"amex"})");
    ASSERT_NE(sheet, nullptr);
    const auto& configuration = *sheet->configuration();
    EXPECT_EQ(configuration.encryptionScheme(), PKEncryptionSchemeECC_V2);
    EXPECT_EQ(configuration.cardholderName, "Ms Bob");
    EXPECT_EQ(configuration.primaryAccountSuffix, "1234");
    EXPECT_EQ(configuration.localizedDescription, "k");
    // The payload asks for amex and the configuration still says Visa: the network in the payload
    // does not decide this field.
    EXPECT_EQ(configuration.paymentNetwork, PKPaymentNetworkVisa);

    sheet->userContinues({"cert-1", "cert-2"}, "nonce", "signature");
    // The scripts get three arguments: the certificates as one JSON text with an array inside,
    // then the nonce and the signature as plain Base64 strings. The recorded list is JSON itself,
    // so the quotes inside the first argument appear escaped.
    EXPECT_EQ(recordedCalls(), R"([["CreateDigitalWallet","{\"certificates\":[\")" + b64("cert-1") +
                                   R"(\",\")" + b64("cert-2") + R"(\"]}",")" + b64("nonce") + R"(",")" +
                                   b64("signature") + "\"]]");

    // Not Base64: the scripts hear of it, the sheet keeps waiting.
    eval("calls = []");
    // The text abc has three characters, not a multiple of four, so it does not decode. One bad
    // field is enough to hold back the whole answer, although the other two are valid, and the
    // command still returns true.
    EXPECT_EQ(bridge("'handleAppleWalletCreationResponse', {encryptedPassData: '" + b64("pass") +
                     "', activationData: 'abc', ephemeralPublicKey: '" + b64("key") + "'}"),
              "true");
    EXPECT_EQ(recordedCalls(), R"([["HadError"]])");
    EXPECT_TRUE(sheet->receivedRequests().empty());

    // The added exclamation mark lies outside the Base64 alphabet and is skipped: the ten bytes of
    // "activation" encode to sixteen characters, the text sent has seventeen, and it still decodes
    // to the same ten bytes.
    std::string valid = "'handleAppleWalletCreationResponse', {encryptedPassData: '" + b64("pass") +
                        "', activationData: '" + b64("activation") + "!', ephemeralPublicKey: '" +
                        b64("key") + "'}";
    eval("calls = []");
    EXPECT_EQ(bridge(valid), "true");
    EXPECT_EQ(recordedCalls(), "[]");
    ASSERT_EQ(sheet->receivedRequests().size(), 1u);
    EXPECT_EQ(sheet->receivedRequests()[0].encryptedPassData, "pass");
    EXPECT_EQ(sheet->receivedRequests()[0].activationData, "activation");
    EXPECT_EQ(sheet->receivedRequests()[0].ephemeralPublicKey, "key");

    // The sheet's completion takes one request: a second answer finds none pending.
    EXPECT_EQ(bridge(valid), "true");
    EXPECT_EQ(recordedCalls(), R"([["HadError"]])");
    EXPECT_EQ(sheet->receivedRequests().size(), 1u);
    // The extra answer is turned away before it reaches the completion, which would otherwise have
    // been called twice.
    EXPECT_EQ(PKAddPaymentPassRequestCompletion::misuses(), 0);

    eval("calls = []");
    // Ending with an error calls HadError first and RefreshCards after it; ending without one, as
    // the next test does, calls RefreshCards alone.
    sheet->userFinishes(nullptr, std::make_shared<NSError>("PKPassKitErrorDomain", 2, "Declined"));
    EXPECT_EQ(recordedCalls(), R"([["HadError"],["RefreshCards"]])");
    settle();
    EXPECT_EQ(frontController(), std::static_pointer_cast<UIViewController>(root()));
}

TEST_F(WalletManagerBridgeTest, SheetShowsTheCardholderAndTheTranslatedDescription) {
    writeResource("Localizable.json", R"({"card.description": "Your company card"})");
    struct Case {
        const char* payload;
        const char* cardholder;
        const char* description;
    };
    // Title and name are joined by a space only when both are present, so an empty title gives
    // "Bob" with no leading space. A number in place of a text counts as empty, and a payload that
    // is no object opens a sheet with blank fields. The description is looked up as a translation
    // key and falls back to the text itself.
    const Case cases[] = {
        {R"({"userTitle":"","userName":"Bob","messageToUser":"card.description"})", "Bob",
         "Your company card"},
        {R"({"userTitle":"Dr","userName":"","messageToUser":"untranslated"})", "Dr", "untranslated"},
        {R"({"userTitle":7,"suffix":1234})", "", ""},
        {"'not an object'", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        auto sheet = addCard(c.payload);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->configuration()->cardholderName, c.cardholder);
        EXPECT_EQ(sheet->configuration()->localizedDescription, c.description);
        EXPECT_EQ(sheet->configuration()->paymentNetwork, PKPaymentNetworkVisa);
        eval("calls = []");
        sheet->userFinishes(nullptr, nullptr);
        EXPECT_EQ(recordedCalls(), R"([["RefreshCards"]])");
        // The sheet has to be gone before the next case opens its own, or front() could find the
        // old one.
        settle();
    }
}

TEST_F(WalletManagerBridgeTest, FailuresBeforeTheSheetAnswerAsTheScriptsExpect) {
    EXPECT_EQ(bridge("'handleAppleWalletCreationResponse', {}"), "true");
    EXPECT_EQ(recordedCalls(), R"([["HadError"]])");

    // A sheet that cannot be made shows nothing and calls nothing.
    eval("calls = []");
    // The plus sign turns each lambda into a plain function pointer. Two lambdas have two
    // different types, and the braced list needs one common type.
    for (auto refuse : {+[] { PKAddPaymentPassRequestConfiguration::setCreationFails(true); },
                        +[] { PKAddPaymentPassViewController::setCanAddPaymentPass(false); }}) {
        PKAddPaymentPassRequestConfiguration::reset();
        PKAddPaymentPassViewController::reset();
        refuse();
        EXPECT_EQ(bridge("'addCardToWallet', {userName: 'Bob'}"), "true");
        settle();
        EXPECT_EQ(frontController(), std::static_pointer_cast<UIViewController>(root()));
    }
    EXPECT_EQ(recordedCalls(), "[]");

    EXPECT_EQ(bridge("'x', {}"), "false");
    EXPECT_TRUE(logged("Invalid command [davoWalletManagerBridge] x"));
    // The count includes the bridge's own name: with the command that makes two, and the callback
    // would be the third.
    EXPECT_EQ(bridge("'addHadErrorCallback'"), "false");
    EXPECT_TRUE(logged("[davoWalletManagerBridge] Not enough arguments (3 required, 2 provided)"));
}
// A person reads the card the sheet adds and cancels it: the scripts hear of the error and
// refresh their cards.
TEST_F(WalletManagerBridgeTest, APersonReadsTheSheetsCardAndCancelsIt) {
    ASSERT_NE(addCard(R"({"userTitle":"Ms","userName":"Bob","suffix":"1234","messageToUser":"k"})"), nullptr);
    auto dumps = play("dump page\ntap Cancel\n");
    settle();
    ASSERT_EQ(dumps.size(), 1u);
    for (const char* line :
         {"UIButton \"Cancel\"", "UILabel \"k\"", "UILabel \"Ms Bob\"", "UILabel \"•••• 1234\""})
        EXPECT_NE(dumps[0].find(line), std::string::npos) << line << "\n" << dumps[0];
    // Cancelling counts as an error for the scripts, although the person chose it, and the refresh
    // follows as after other endings.
    EXPECT_EQ(recordedCalls(), R"([["HadError"],["RefreshCards"]])");
    EXPECT_EQ(front<PKAddPaymentPassViewController>(), nullptr);
}

// Next asks the scripts once: the sheet greys it out while it waits for their answer, and a
// Cancel then ends it.
TEST_F(WalletManagerBridgeTest, NextAsksOnceAndTheSheetWaitsForTheAnswer) {
    ASSERT_NE(addCard(R"({"userName":"Bob","suffix":"1234"})"), nullptr);
    // The second tap meets a disabled button, so play() is told to expect a refusal.
    auto dumps = play("tap Next\ntap Next\ndump page\ntap Cancel\n", Refusals::Expected);
    settle();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("UIButton \"Next\" frame=(302,0,80,44) disabled\n"), std::string::npos)
        << dumps[0];
    // Just the names are compared, since the first call also carries the sheet's certificates and
    // nonce. One CreateDigitalWallet for two taps shows that the second tap asked for nothing.
    EXPECT_EQ(evalString("calls.map(function (call) { return call[0]; }).join(' ')"),
              "CreateDigitalWallet HadError RefreshCards");
    EXPECT_EQ(front<PKAddPaymentPassViewController>(), nullptr);
}
