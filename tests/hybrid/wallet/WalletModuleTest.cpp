/*
 * Drives the wallet module through its promise methods against simulated PassKit classes and a
 * main queue that tests move by hand. A typical test presents the sheet, plays the user's part on
 * it, answers with the issuer's data and looks at how the promises settled and which events the
 * delegate received. One promise is pending at a time: the present promise until the first
 * request, then the response promise until the sheet asks again or ends. The simulated device,
 * pass library and log are process-wide, so the fixture resets them around the tests. Time passes
 * only through RunLoop, which makes the delays exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/hybrid/wallet/RNWallet.h"
#include "app/hybrid/wallet/WalletDelegate.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSDataBase64.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/passkit/PKAddPaymentPassRequest.h"
#include "platform/passkit/PKAddPaymentPassRequestCompletion.h"
#include "platform/passkit/PKAddPaymentPassRequestConfiguration.h"
#include "platform/passkit/PKAddPaymentPassViewController.h"
#include "platform/passkit/PKPass.h"
#include "platform/passkit/PKPassLibrary.h"
#include "platform/passkit/PKSecureElementPass.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/NotAFile.h"

using react_native_wallet::RNWallet;

namespace {
// How one promise of the module settled, if it did.
struct Outcome {
    // Stays false while the promise is pending, which tells a waiting promise from one resolved
    // with null.
    bool settled = false;
    bool fulfilled = false;
    Value value;
    std::string code;
    std::string message;
    Value error;
};

// Flattens an event to its name, a space and its JSON, so that a test can compare the whole
// sequence, order included, with a list of strings.
class RecordingDelegate : public react_native_wallet::WalletDelegate {
public:
    void sendEventWithName(const std::string& name, const Value& result) override {
        events.push_back(name + " " + result.toJSON());
    }
    std::vector<std::string> events;
};

std::string b64(const std::string& bytes) {
    return NSDataBase64::base64EncodedString(bytes);
}

// An empty network leaves the key out altogether, which is how the missing network case is made.
// The last digits are fixed at 1234, and later checks of the pass suffix rely on that.
Value card(const std::string& network) {
    Value::Dictionary data;
    if (!network.empty()) data.set("network", Value(network));
    data.set("cardHolderName", Value("Ms Bob"));
    data.set("lastDigits", Value("1234"));
    data.set("cardDescription", Value("Company card"));
    return Value(std::move(data));
}

// Takes the three texts as they are, without encoding them, so that a test can pass malformed
// Base64 as well as the output of b64().
Value payload(const std::string& encrypted, const std::string& activation, const std::string& key) {
    Value::Dictionary data;
    data.set("encryptedPassData", Value(encrypted));
    data.set("activationData", Value(activation));
    data.set("ephemeralPublicKey", Value(key));
    return Value(std::move(data));
}

// Builds a pass with its secure element part filled in. Tests keep the returned pointer and can
// change the state later, as the library change test does.
std::shared_ptr<PKPass> pass(const std::string& serial, const std::string& suffix,
                             const std::string& identifier, PKSecureElementPassActivationState state) {
    auto made = std::make_shared<PKPass>();
    made->passTypeIdentifier = "pass.card";
    made->serialNumber = serial;
    made->secureElementPass = std::make_shared<PKSecureElementPass>();
    made->secureElementPass->primaryAccountNumberSuffix = suffix;
    made->secureElementPass->primaryAccountIdentifier = identifier;
    made->secureElementPass->passActivationState = state;
    return made;
}
}  // namespace

class WalletModuleTest : public AppHomeFixture {
protected:
    // The static resets come before the module is made, so that it starts from a device with
    // default settings and an empty library. The window has to be key and visible because the
    // module presents its sheet from the key window's root controller.
    void SetUp() override {
        AppHomeFixture::SetUp();
        SystemLog::setEchoToStandardError(false);
        SystemLog::clear();
        PKAddPaymentPassViewController::reset();
        PKAddPaymentPassRequestConfiguration::reset();
        PKAddPaymentPassRequestCompletion::reset();
        PKPassLibrary::reset();
        root = std::make_shared<UIViewController>();
        window = std::make_shared<UIWindow>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        module = std::make_shared<RNWallet>();
        module->walletManager()->setDelegate(delegate);
    }
    // The module goes first, and the queue then runs for a second while the window still exists,
    // so that work left over from the test finishes here and not in the next one.
    void TearDown() override {
        module.reset();
        RunLoop::main().advance(1);
        window.reset();
        PKAddPaymentPassViewController::reset();
        PKAddPaymentPassRequestConfiguration::reset();
        PKPassLibrary::reset();
        SystemLog::setEchoToStandardError(true);
        AppHomeFixture::TearDown();
    }

    // Calls a promise method as the host does and lets the main queue run.
    std::shared_ptr<Outcome> callMethod(Value (RNWallet::*method)(const RCTMethodCall&),
                                        std::vector<Value> arguments) {
        // Shared with both callbacks because the promise often settles long after this method has
        // returned. The caller keeps the same object and sees it change, as with a present promise
        // that is fulfilled once the user continues.
        auto outcome = std::make_shared<Outcome>();
        RCTMethodCall call;
        call.arguments = std::move(arguments);
        call.resolve = [outcome](const Value& result) {
            EXPECT_FALSE(outcome->settled) << "settled twice";
            *outcome = Outcome{true, true, result, "", "", Value()};
        };
        call.reject = [outcome](const std::string& code, const std::string& message, const Value& error) {
            EXPECT_FALSE(outcome->settled) << "settled twice";
            *outcome = Outcome{true, false, Value(), code, message, error};
        };
        ((*module).*method)(call);
        // Runs what is due now without moving the clock, so a delayed step such as a presentation
        // or an activation needs advance() as well.
        RunLoop::main().runUntilIdle();
        return outcome;
    }
    // The sheet's presentation runs to its end before the user acts in it.
    std::shared_ptr<Outcome> present(const Value& cardData) {
        // The outcome may still be pending on return: a sheet that opens leaves it so until the
        // user continues or cancels.
        auto outcome = callMethod(&RNWallet::IOSPresentAddPaymentPassView, {cardData});
        RunLoop::main().advance(1);
        return outcome;
    }
    std::shared_ptr<Outcome> respond(const Value& response) {
        return callMethod(&RNWallet::IOSHandleAddPaymentPassResponse, {response});
    }
    // Null when no sheet is kept, for instance after it has ended. Tests that need the sheet
    // beyond that point copy the pointer first.
    std::shared_ptr<PKAddPaymentPassViewController> sheet() const {
        return module->walletManager()->addPassViewController();
    }
    // Presents a Visa card and lets the sheet hand out its first request.
    std::shared_ptr<Outcome> presentAndContinue() {
        auto presented = present(card("visa"));
        EXPECT_NE(sheet(), nullptr);
        // The check above does not stop the test, and a fatal one cannot be used in a function
        // that returns a value, so the null case is guarded here.
        if (sheet()) sheet()->userContinues({"cert-1", "cert-2"}, "nonce", "signature");
        RunLoop::main().runUntilIdle();
        return presented;
    }
    // Compares entire lines, so the expected text needs the "[react-native-wallet] " prefix too.
    static bool logged(const std::string& line) {
        auto lines = SystemLog::lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The description appears twice: after a prefix in the message, and bare in the error object.
    // The fatal check leaves this helper but not the calling test, which goes on with its next
    // line.
    static void expectRejection(const Outcome& outcome, const std::string& code,
                                const std::string& description) {
        ASSERT_TRUE(outcome.settled);
        EXPECT_FALSE(outcome.fulfilled);
        EXPECT_EQ(outcome.code, code);
        EXPECT_EQ(outcome.message, "react-native-wallet - " + description);
        EXPECT_EQ(
            outcome.error.toJSON(),
            R"({"domain":"react-native-wallet","code":1001,"localizedDescription":")" + description + "\"}");
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<RNWallet> module;
};

TEST_F(WalletModuleTest, PresentRejectsWhatCannotBecomeASheet) {
    struct Case {
        const char* name;
        Value cardData;
        // A plain function pointer, so the lambdas in the table may not capture anything; they act
        // on the static state of the simulated classes.
        void (*device)();
        const char* description;
    };
    // The rows follow the sheet's way into being: the device's ability, then the card data, then
    // the configuration, then the controller. "Amex" and "discover" are accepted networks, so
    // those two rows get past the card check and fail at the step they name.
    const Case cases[] = {
        {"device cannot add", card("visa"),
         [] { PKAddPaymentPassViewController::setCanAddPaymentPass(false); },
         "InApp enrollment not available for this device"},
        {"unknown network", card("jcb"), [] {},
         "Invalid card data. Please check your card information and try again..."},
        {"missing network", card(""), [] {},
         "Invalid card data. Please check your card information and try again..."},
        {"no card data", Value(), [] {},
         "Invalid card data. Please check your card information and try again..."},
        {"configuration refused", card("Amex"),
         [] { PKAddPaymentPassRequestConfiguration::setCreationFails(true); },
         "InApp enrollment configuraton fails"},
        {"sheet refused", card("discover"), [] { PKAddPaymentPassViewController::setCreationFails(true); },
         "InApp enrollment controller configuration fails"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PKAddPaymentPassViewController::reset();
        PKAddPaymentPassRequestConfiguration::reset();
        // Runs after the resets, which would otherwise undo the failure it switches on, and before
        // present(), which meets it.
        c.device();
        expectRejection(*present(c.cardData), "present_payment_pass_view_failed", c.description);
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

TEST_F(WalletModuleTest, RoundTripHandsTheRequestOutAndTheIssuerDataToTheSheet) {
    // The wallet keeps the sheet waiting with the issuer's data, so that it can ask again.
    PKAddPaymentPassViewController::setAddsCardWithIssuerData(false);
    auto presented = present(card("VISA"));
    ASSERT_NE(sheet(), nullptr);
    // Opening the sheet does not settle the promise; it waits for the certificates and nonce that
    // come with the user's consent.
    EXPECT_FALSE(presented->settled);
    EXPECT_EQ(root->presentedViewController(), sheet());
    const auto& configuration = *sheet()->configuration();
    EXPECT_EQ(configuration.encryptionScheme(), PKEncryptionSchemeECC_V2);
    EXPECT_EQ(configuration.cardholderName, "Ms Bob");
    EXPECT_EQ(configuration.primaryAccountSuffix, "1234");
    EXPECT_EQ(configuration.localizedDescription, "Company card");
    // The network is checked but not passed on: "VISA" in capitals gets a sheet, yet the
    // configuration names no network.
    EXPECT_FALSE(configuration.paymentNetwork.has_value());

    sheet()->userContinues({"cert-1", "cert-2"}, "nonce", "signature");
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(presented->fulfilled);
    // Status 0 marks a request to be answered. The binary parts go out as Base64, with the
    // certificates in the order in which the sheet gave them.
    EXPECT_EQ(presented->value.toJSON(),
              R"({"status":0,"nonce":")" + b64("nonce") + R"(","nonceSignature":")" + b64("signature") +
                  R"(","certificates":[")" + b64("cert-1") + R"(",")" + b64("cert-2") + "\"]}");

    // A stray mark among valid Base64 is skipped.
    auto added = respond(payload(b64("pass") + "!", b64("activation"), b64("key")));
    // The sheet has the data but was told not to add the card by itself, so the response promise
    // is left open for the sheet's next move.
    EXPECT_FALSE(added->settled);
    ASSERT_EQ(sheet()->receivedRequests().size(), 1u);
    EXPECT_EQ(sheet()->receivedRequests()[0].encryptedPassData, "pass");
    EXPECT_EQ(sheet()->receivedRequests()[0].activationData, "activation");
    EXPECT_EQ(sheet()->receivedRequests()[0].ephemeralPublicKey, "key");

    // The sheet asks again: the waiting response promise gets a fresh request, and the next
    // response continues the same sheet.
    sheet()->userContinues({"cert-3"}, "nonce-2", "signature-2");
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(added->fulfilled);
    EXPECT_EQ(added->value.find("status")->toJSON(), "0");
    EXPECT_EQ(added->value.find("nonce")->asString(), b64("nonce-2"));
    // This answer goes to the second request. The same sheet now holds two received requests,
    // which shows that no new sheet was opened.
    auto second = respond(payload(b64("pass-2"), b64("activation-2"), b64("key-2")));
    EXPECT_EQ(sheet()->receivedRequests().size(), 2u);

    // Keeps the sheet alive through its own ending, since the module lets go of it once it is
    // dismissed.
    auto shown = sheet();
    shown->userFinishes(pass("S1", "1234", "id-1", PKSecureElementPassActivationState::Activated), nullptr);
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(second->fulfilled);
    // Null is the result of a card that was added, in contrast to an object with a status, which
    // means another request or an early close.
    EXPECT_TRUE(second->value.isNull());
    RunLoop::main().advance(1);
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // Finishing with a pass emits nothing by itself; the activated event comes from changes in the
    // library, and canceled from a sheet that ends without a card.
    EXPECT_TRUE(delegate->events.empty());
    // Two requests were answered through their completions, and the simulated completion counted
    // no wrong use of either.
    EXPECT_EQ(PKAddPaymentPassRequestCompletion::misuses(), 0);
}

TEST_F(WalletModuleTest, SheetEndingWithAnErrorOrEarlyRejectsOrReportsStatusOneAndEmitsCanceled) {
    // Without this the response would add the card at once and settle the promise, leaving nothing
    // for the error to reject.
    PKAddPaymentPassViewController::setAddsCardWithIssuerData(false);
    presentAndContinue();
    auto added = respond(payload(b64("p"), b64("a"), b64("k")));
    sheet()->userFinishes(nullptr, std::make_shared<NSError>("PKPassKitErrorDomain", 2, "Card declined"));
    // Running the due work is enough for the rejection and the event; the sheet itself is dropped
    // only after the further second below.
    RunLoop::main().runUntilIdle();
    expectRejection(*added, "add_card_failed", "Could not add card. Card declined).");
    EXPECT_TRUE(logged("[react-native-wallet] Error: Card declined"));
    EXPECT_EQ(delegate->events, std::vector<std::string>{R"(onCardActivated {"state":"canceled"})"});
    RunLoop::main().advance(1);
    EXPECT_EQ(sheet(), nullptr);

    // Closed before the first request: the present promise learns "status" 1.
    delegate->events.clear();
    auto presented = present(card("mastercard"));
    sheet()->userCancels();
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(presented->fulfilled);
    // An early close fulfils the promise instead of rejecting it, so the caller has to read the
    // status to tell it from a request.
    EXPECT_EQ(presented->value.toJSON(), R"({"status":1})");
    EXPECT_EQ(delegate->events, std::vector<std::string>{R"(onCardActivated {"state":"canceled"})"});
}

TEST_F(WalletModuleTest, ResponsesWithoutARequestOrWithBadDataAreRejected) {
    // No sheet was presented in this test yet, so there is no request to answer and even
    // well-formed data is refused.
    expectRejection(*respond(payload(b64("p"), b64("a"), b64("k"))), "add_card_failed",
                    "addPassHandler unavailable");
    EXPECT_TRUE(logged("[react-native-wallet] EnrollViewController is not presented currently."));

    // The bad inputs are an empty part, a text of three characters that is no complete Base64
    // group, and no payload object at all. They share one message, so the caller does not learn
    // which part was wrong.
    for (const Value& bad : {payload(b64("p"), "", b64("k")), payload(b64("p"), "abc", b64("k")), Value()}) {
        SCOPED_TRACE(bad.toJSON());
        presentAndContinue();
        // Taken before the response, because the failure dismisses the sheet and the checks
        // afterwards still need it.
        auto shown = sheet();
        expectRejection(*respond(bad), "add_card_failed", "Invalid payload data");
        // The data is checked as a whole before the sheet sees it, so a bad part means that no
        // request arrives, not a partly filled one.
        EXPECT_TRUE(shown->receivedRequests().empty());
        // The failed response starts the dismissal; the sheet then reports its end.
        RunLoop::main().advance(1);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        // Ends the sheet on the module's side too, so that the next round of the loop can present
        // a new one.
        shown->userCancels();
        RunLoop::main().advance(1);
    }
}

TEST_F(WalletModuleTest, APresentThatCannotBeShownOrIsReplacedSettlesAsFailed) {
    auto first = present(card("visa"));
    auto shown = sheet();
    // A second present while the sheet is up opens nothing: it rejects the promise that was
    // waiting and puts its own in that place. At most one present promise is therefore waiting for
    // a sheet.
    auto second = present(card("visa"));
    expectRejection(*first, "present_payment_pass_view_failed", "Failed to present the payment pass view");
    EXPECT_TRUE(logged("[react-native-wallet] EnrollViewController is already presented."));
    EXPECT_EQ(sheet(), shown);
    // The second promise now follows the sheet that is shown.
    shown->userContinues({"c"}, "n", "s");
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(second->fulfilled);
    shown->userCancels();
    RunLoop::main().advance(1);
    // The old sheet has to be gone before the next part, or present() would take the path for a
    // sheet already shown instead of failing for want of a window.
    ASSERT_EQ(sheet(), nullptr);

    // No window to present from: the sheet is not kept, so a later present shows its own.
    UIApplication::sharedApplication().setKeyWindow(nullptr);
    expectRejection(*present(card("visa")), "present_payment_pass_view_failed",
                    "Failed to present the payment pass view");
    EXPECT_EQ(sheet(), nullptr);
    window->makeKeyAndVisible();
    // A pending promise is the sign of success here: had the failed attempt left its sheet behind,
    // the root would not be presenting the one that the module holds.
    EXPECT_FALSE(present(card("visa"))->settled);
    EXPECT_EQ(root->presentedViewController(), sheet());
}

TEST_F(WalletModuleTest, OtherPlatformMethodsRejectAndAvailabilityFollowsTheDevice) {
    for (auto method : {&RNWallet::addCardToGoogleWallet, &RNWallet::getSecureWalletInfo,
                        &RNWallet::ensureGoogleWalletInitialized}) {
        // These methods settle by rejecting, so a caller on this platform gets an answer instead
        // of a promise that hangs.
        auto outcome = callMethod(method, {Value::Dictionary()});
        ASSERT_TRUE(outcome->settled);
        EXPECT_FALSE(outcome->fulfilled);
        EXPECT_NE(outcome->message.find("is not available on this platform"), std::string::npos);
    }
    EXPECT_EQ(callMethod(&RNWallet::checkWalletAvailability, {})->value.toJSON(), "true");
    // Availability is asked of the device on each call: the same module answers true before this
    // line and false after it.
    PKAddPaymentPassViewController::setCanAddPaymentPass(false);
    EXPECT_EQ(callMethod(&RNWallet::checkWalletAvailability, {})->value.toJSON(), "false");
}

TEST_F(WalletModuleTest, CardStatusIsTheMatchingPassActivationStateOrMinusOne) {
    auto status = [&](Value (RNWallet::*method)(const RCTMethodCall&), std::vector<Value> arguments) {
        return callMethod(method, std::move(arguments))->value.toJSON();
    };
    // A card that is not found gives -1, which is a fulfilled answer and not a rejection.
    EXPECT_EQ(status(&RNWallet::getCardStatusBySuffix, {Value("1234")}), "-1");
    EXPECT_TRUE(logged("[react-native-wallet] No passes found in Wallet."));

    // A pass with no secure element data set. It stands first in the list, so the searches have to
    // get past it to reach the cards.
    auto barcode = std::make_shared<PKPass>();
    PKPassLibrary::setPasses({barcode,
                              pass("S1", "1234", "id-1", PKSecureElementPassActivationState::Suspended),
                              pass("S2", "99991234", "id-2", PKSecureElementPassActivationState::Activated)});
    // Drops the line about the empty library, so that the final check sees just what the searches
    // below log.
    SystemLog::clear();
    struct Case {
        Value (RNWallet::*method)(const RCTMethodCall&);
        std::vector<Value> arguments;
        const char* answer;
    };
    // A pass matches when its stored suffix ends with the digits asked for, and the first match in
    // the list wins. "1234" and "234" fit both S1 and S2, so S1 answers with 3, suspended. "91234"
    // fits only "99991234" and gives 0, activated. A search by identifier gives the same answer
    // with or without a network.
    const Case cases[] = {
        {&RNWallet::getCardStatusBySuffix, {Value("1234")}, "3"},
        {&RNWallet::getCardStatusBySuffix, {Value("234")}, "3"},
        {&RNWallet::getCardStatusBySuffix, {Value("91234")}, "0"},
        {&RNWallet::getCardStatusBySuffix, {Value("5678")}, "-1"},
        {&RNWallet::getCardStatusByIdentifier, {Value("id-2"), Value("visa")}, "0"},
        {&RNWallet::getCardStatusByIdentifier, {Value("id-2"), Value()}, "0"},
        {&RNWallet::getCardStatusByIdentifier, {Value("id-3"), Value("visa")}, "-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(status(c.method, c.arguments), c.answer) << c.arguments[0].toJSON();
    // A miss in a library that holds passes is not logged, unlike a search in an empty one.
    EXPECT_TRUE(SystemLog::lines().empty());
}

TEST_F(WalletModuleTest, LibraryChangesEmitOnlyForPassesActivatedNow) {
    auto active = pass("S1", "1111", "id-1", PKSecureElementPassActivationState::Activated);
    auto pending = pass("S2", "2222", "id-2", PKSecureElementPassActivationState::Activating);
    auto replaced = pass("S3", "3333", "id-3", PKSecureElementPassActivationState::Activated);
    PKPassLibrary::setPasses({active, pending, replaced});

    // The change names added passes first and replaced ones second. S1 and S3 are activated and
    // are reported from both lists, added before replaced, while S2 is still activating and stays
    // silent although it is listed as added.
    PKPassLibrary::postChange({pending, active}, {replaced});
    EXPECT_EQ(delegate->events,
              (std::vector<std::string>{R"(onCardActivated {"state":"activated","serialNumber":"S1"})",
                                        R"(onCardActivated {"state":"activated","serialNumber":"S3"})"}));

    delegate->events.clear();
    // The library shares this object, so the state changes in place; the event follows only when
    // the change is posted.
    pending->secureElementPass->passActivationState = PKSecureElementPassActivationState::Activated;
    PKPassLibrary::postChange({pending}, {});
    EXPECT_EQ(delegate->events,
              std::vector<std::string>{R"(onCardActivated {"state":"activated","serialNumber":"S2"})"});

    // Without user info, or from another sender, nothing is emitted.
    delegate->events.clear();
    // The aliasing constructor makes a pointer to the module's own library that owns nothing, so
    // the sender matches and nothing is freed when it goes. What keeps the module silent here is
    // the missing user info.
    NSNotificationCenter::defaultCenter().postNotificationName(
        PKPassLibraryDidChangeNotification,
        std::shared_ptr<void>(std::shared_ptr<void>(), module->walletManager()->passLibrary().get()));
    // The opposite case: user info is there, though empty, but the sender is not the module's
    // library.
    NSNotificationCenter::defaultCenter().postNotificationName(PKPassLibraryDidChangeNotification, nullptr,
                                                               Value::Dictionary());
    EXPECT_TRUE(delegate->events.empty());
}

// The issuer's data handed over, the sheet adds the card: the card is in the wallet at once,
// still activating, and the issuer's activation two seconds later emits its one activation.
TEST_F(WalletModuleTest, AnAddedCardJoinsTheWalletActivatingAndItsActivationIsEmittedOnce) {
    // The issuer's accounts, where the README says the device keeps them.
    ASSERT_TRUE(FileSystem::writeAtomically(
        AppContainer::libraryDirectory() + "/PaymentCards.json",
        R"({"cards": [{"suffix": "1234", "primaryAccountIdentifier": "pan-1234"}]})"));
    // This test leaves the sheet at its default, in which it adds the card as soon as it has the
    // issuer's data.
    presentAndContinue();
    auto added = respond(payload(b64("pass"), b64("activation"), b64("key")));
    // Fulfilled without userFinishes() being called, as the sheet ends by itself once the card is
    // added.
    ASSERT_TRUE(added->fulfilled);
    EXPECT_TRUE(added->value.isNull());
    // A new library object sees the card because the passes are held in common and not per object.
    auto passes = PKPassLibrary().passesOfType(PKPassType::SecureElement);
    ASSERT_EQ(passes.size(), 1u);
    // A copy, needed later to build the expected event, since the serial is generated and cannot
    // be written into the test.
    const std::string serial = passes[0]->serialNumber;
    EXPECT_EQ(serial.size(), 36u);
    EXPECT_EQ(passes[0]->secureElementPass->primaryAccountNumberSuffix, "1234");
    // Asks by suffix and by identifier in one string, so that a difference between the two lookups
    // shows up. The identifier "pan-1234" is found only if the accounts file was used for the new
    // card.
    auto status = [&] {
        return callMethod(&RNWallet::getCardStatusBySuffix, {Value("1234")})->value.toJSON() + " " +
               callMethod(&RNWallet::getCardStatusByIdentifier, {Value("pan-1234"), Value("visa")})
                   ->value.toJSON();
    };
    EXPECT_EQ(status(), "2 2");
    // The identifier is taken from the moment the card is in the wallet, even though it is still
    // activating.
    EXPECT_FALSE(PKPassLibrary().canAddSecureElementPassWithPrimaryAccountIdentifier("pan-1234"));
    EXPECT_TRUE(delegate->events.empty());

    // The two steps bracket the activation delay: 1.9 seconds is just short of two, and 1.9 + 0.2
    // = 2.1 is just past it.
    RunLoop::main().advance(1.9);
    EXPECT_TRUE(delegate->events.empty());
    RunLoop::main().advance(0.2);
    EXPECT_EQ(delegate->events,
              std::vector<std::string>{R"(onCardActivated {"state":"activated","serialNumber":")" + serial +
                                       "\"}"});
    EXPECT_EQ(status(), "0 0");
    // Well beyond the delay, to show that the activation does not repeat.
    RunLoop::main().advance(10);
    EXPECT_EQ(delegate->events.size(), 1u);

    // A card that leaves the wallet before the issuer activates it is not activated.
    delegate->events.clear();
    presentAndContinue();
    respond(payload(b64("pass"), b64("activation"), b64("key")));
    // The first card is still in the library, so the new one makes two.
    ASSERT_EQ(PKPassLibrary().passesOfType(PKPassType::SecureElement).size(), 2u);
    // Empties the library while the second card's activation is still pending. The three seconds
    // below pass its due time, and the timer must then find no card to activate or to bring back.
    PKPassLibrary::setPasses({});
    RunLoop::main().advance(3);
    EXPECT_TRUE(delegate->events.empty());
    EXPECT_TRUE(PKPassLibrary().passesOfType(PKPassType::Any).empty());
}

// The issuer's accounts in the home give an added card its identifier by its last digits; a card
// they do not list gets one of its own, and a list or a card in it not of their form, or anything
// but a file where the list should be, says so.
TEST_F(WalletModuleTest, TheHomesIssuerAccountsNameTheAddedCardsIdentifierOrSayWhyNot) {
    const std::string path = AppContainer::libraryDirectory() + "/PaymentCards.json";
    struct Case {
        // The text written to the path, or just the name of the kind when something else stands
        // there; it also labels the case in failure messages.
        const char* file;
        const char* identifier;             // null: a fresh one
        // Beginnings of lines and not whole lines, so a case can leave out an ending, as the one
        // with broken JSON does.
        std::vector<std::string> logged;    // what each line says after the file's path
        const NotAFile* instead = nullptr;  // what stands there instead of the file
    };
    // The cases go from a proper list, through one without the card's digits, to lists of the
    // wrong form. In the third, the suffix 1234 is a number and the next entry a bare string, so
    // cards 0 and 1 are logged by their zero-based place, and the valid third entry is still used.
    // An object without "cards" and JSON that breaks off are both refused as a whole.
    std::vector<Case> cases = {
        {R"({"cards": [{"suffix": "9999", "primaryAccountIdentifier": "pan-9"},
                       {"suffix": "1234", "primaryAccountIdentifier": "pan-1234"}]})",
         "pan-1234",
         {}},
        {R"({"cards": [{"suffix": "9999", "primaryAccountIdentifier": "pan-9"}]})", nullptr, {}},
        {R"({"cards": [{"suffix": 1234, "primaryAccountIdentifier": "pan-1"}, "1234",
                       {"suffix": "1234", "primaryAccountIdentifier": "pan-1234"}]})",
         "pan-1234",
         {": card 0 is skipped: it is not an object with the texts \"suffix\" and "
          "\"primaryAccountIdentifier\"",
          ": card 1 is skipped: it is not an object with the texts \"suffix\" and "
          "\"primaryAccountIdentifier\""}},
        {R"({"accounts": []})",
         nullptr,
         {" is no list of the issuer's cards (an object whose \"cards\" is an array); added cards get "
          "identifiers of their own"}},
        {"{\"cards\": [", nullptr, {" is no list of the issuer's cards"}},
    };
    // Adds one case per kind of thing that can stand in the file's place. The case keeps the
    // address of the kind, so the kinds have to outlive the loop below.
    for (const NotAFile& kind : NotAFile::all()) {
        cases.push_back({kind.name,
                         nullptr,
                         {std::string(" cannot be read as the list of the issuer's cards: ") + kind.said +
                          "; added cards get identifiers of their own"},
                         &kind});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Removes a directory with its contents as well as a file, and accepts a path where
        // nothing exists, so whatever the previous case left there is cleared.
        std::filesystem::remove_all(path);
        if (c.instead) {
            c.instead->put(path);
        } else {
            ASSERT_TRUE(FileSystem::writeAtomically(path, c.file));
        }
        // Clears the card of the previous case, without which the count of one pass below would
        // fail from the second round on.
        PKAddPaymentPassViewController::reset();
        PKPassLibrary::reset();
        SystemLog::clear();
        presentAndContinue();
        // A card is added in all cases: trouble with the accounts file costs the known identifier
        // and is logged, but does not fail the promise.
        ASSERT_TRUE(respond(payload(b64("pass"), b64("activation"), b64("key")))->fulfilled);
        auto passes = PKPassLibrary().passesOfType(PKPassType::SecureElement);
        ASSERT_EQ(passes.size(), 1u);
        // Refers into the pass held by the vector above, which has to stay in scope while this is
        // used.
        const std::string& identifier = passes[0]->secureElementPass->primaryAccountIdentifier;
        if (c.identifier) {
            EXPECT_EQ(identifier, c.identifier);
        } else {
            // A fresh identifier differs from run to run, so its length is checked and not its
            // text.
            EXPECT_EQ(identifier.size(), 36u) << identifier;
        }
        auto lines = SystemLog::lines();
        // Fatal, because the loop below uses the same index for both lists. For a proper file it
        // also proves that nothing was logged.
        ASSERT_EQ(lines.size(), c.logged.size()) << ::testing::PrintToString(lines);
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // line begins with the path and the expected text.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind(path + c.logged[i], 0), 0u) << lines[i];
        // Lets this card's two-second activation pass before the next case resets the library, so
        // that it does not fire in the middle of that case.
        RunLoop::main().advance(3);
    }
}
