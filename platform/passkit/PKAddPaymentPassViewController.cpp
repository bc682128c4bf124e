#include "platform/passkit/PKAddPaymentPassViewController.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/HomeListFile.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSUUID.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/Value.h"
#include "platform/passkit/PKAddPaymentPassRequest.h"
#include "platform/passkit/PKAddPaymentPassRequestConfiguration.h"
#include "platform/passkit/PKAddPaymentPassViewControllerDelegate.h"
#include "platform/passkit/PKPass.h"
#include "platform/passkit/PKPassLibrary.h"
#include "platform/passkit/PKSecureElementPass.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"

namespace {
constexpr double kRowHeight = 44;
constexpr double kButtonWidth = 80;
constexpr double kMargin = 8;
// This machine has no secure element: Next hands the app plain test material, which no wallet
// server would take for a certificate chain, a nonce or its signature.
constexpr const char* kTestCertificates[] = {"test certificate: leaf", "test certificate: intermediate"};
constexpr const char* kTestNonce = "test nonce";
constexpr const char* kTestNonceSignature = "test nonce signature";
// The type of the payment passes the sheet adds.
constexpr const char* kPaymentPassTypeIdentifier = "paymentpass";
// How long after a card is added the issuer's activation makes it active, on the run loop's
// clock.
constexpr double kActivationSeconds = 2;
std::atomic<bool> deviceCanAddPaymentPass{true};
std::atomic<bool> sheetCreationFails{false};
std::atomic<bool> addsCardWithIssuerData{true};
std::mutex lastMadeMutex;
std::weak_ptr<PKAddPaymentPassViewController> lastSheet;
// The issuer's accounts: the primary account identifier of each card, by its last digits, read
// from the home's list at the first card added on that home.
std::mutex issuedMutex;
std::optional<std::string> issuedHome;
std::map<std::string, std::string> issuedIdentifiers;

// Caller holds the lock.
void loadIssuedLocked() {
    std::string home = AppContainer::home();
    if (issuedHome == home) return;
    issuedHome = home;
    issuedIdentifiers.clear();
    std::string path = PKAddPaymentPassViewController::paymentCardsPath();
    auto cards = HomeListFile::read(path, "cards", "list of the issuer's cards",
                                    "added cards get identifiers of their own");
    if (!cards) return;
    for (std::size_t index = 0; index < cards->size(); ++index) {
        const Value& card = (*cards)[index];
        const Value* suffix = card.find("suffix");
        const Value* identifier = card.find("primaryAccountIdentifier");
        if (!suffix || !suffix->isString() || !identifier || !identifier->isString()) {
            SystemLog::write(path + ": card " + std::to_string(index) +
                             " is skipped: it is not an object with the texts \"suffix\" and "
                             "\"primaryAccountIdentifier\"");
            continue;
        }
        issuedIdentifiers[suffix->asString()] = identifier->asString();
    }
}

std::string issuedIdentifier(const std::string& primaryAccountSuffix) {
    std::lock_guard lock(issuedMutex);
    loadIssuedLocked();
    auto found = issuedIdentifiers.find(primaryAccountSuffix);
    return found != issuedIdentifiers.end() ? found->second : NSUUID::UUIDString();
}

// The issuer activates the card: the wallet's pass is replaced by its active copy, unless the
// pass has left the wallet meanwhile.
void activate(const std::shared_ptr<PKPass>& pass) {
    auto active = std::make_shared<PKPass>(*pass);
    active->secureElementPass = std::make_shared<PKSecureElementPass>(*pass->secureElementPass);
    active->secureElementPass->passActivationState = PKSecureElementPassActivationState::Activated;
    PKPassLibrary::replacePass(active);
}
}  // namespace

bool PKAddPaymentPassViewController::canAddPaymentPass() {
    return deviceCanAddPaymentPass;
}

std::shared_ptr<PKAddPaymentPassViewController> PKAddPaymentPassViewController::initWithRequestConfiguration(
    std::shared_ptr<PKAddPaymentPassRequestConfiguration> configuration,
    std::weak_ptr<PKAddPaymentPassViewControllerDelegate> delegate) {
    if (!configuration || !deviceCanAddPaymentPass || sheetCreationFails) return nullptr;
    auto sheet = std::make_shared<PKAddPaymentPassViewController>();
    sheet->configuration_ = std::move(configuration);
    sheet->delegate_ = std::move(delegate);
    std::lock_guard lock(lastMadeMutex);
    lastSheet = sheet;
    return sheet;
}

// Cancel at the sheet's top left and Next at its top right (the sheet starts below the status
// bar), then a line for each of the card's texts that is not empty. The sheet is named, so that a
// touch it keeps from the page under it says what covers it.
void PKAddPaymentPassViewController::loadView() {
    CGRect bounds = UIScreen::mainScreen().bounds();
    double y = 0;
    auto view = std::make_shared<UIView>(bounds);
    view->setAccessibilityIdentifier("addCard.sheet");
    view->setBackgroundColor(UIColor::whiteColor());
    std::weak_ptr<PKAddPaymentPassViewController> weak = sharedFromThis<PKAddPaymentPassViewController>();
    auto cancel = UIButton::buttonWithTitle(
        "Cancel",
        [weak] {
            if (auto sheet = weak.lock()) sheet->userCancels();
        },
        CGRect(kMargin, y, kButtonWidth, kRowHeight));
    view->addSubview(cancel);
    auto next = UIButton::buttonWithTitle(
        "Next",
        [weak] {
            if (auto sheet = weak.lock()) sheet->next();
        },
        CGRect(bounds.width() - kButtonWidth - kMargin, y, kButtonWidth, kRowHeight));
    next->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin);
    view->addSubview(next);
    nextButton_ = next;
    y += kRowHeight;
    std::vector<std::string> texts;
    if (configuration_) {
        texts = {configuration_->localizedDescription, configuration_->cardholderName,
                 configuration_->primaryAccountSuffix.empty()
                     ? std::string()
                     : "•••• " + configuration_->primaryAccountSuffix};
    }
    for (const auto& text : texts) {
        if (text.empty()) continue;
        auto label = std::make_shared<UILabel>(CGRect(kMargin, y, bounds.width() - 2 * kMargin, kRowHeight));
        label->setText(text);
        label->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
        view->addSubview(label);
        y += kRowHeight;
    }
    setView(view);
}

void PKAddPaymentPassViewController::next() {
    auto button = nextButton_.lock();
    if (finished_ || !button || !button->isEnabled()) return;
    button->setEnabled(false);
    userContinues(std::vector<std::string>(std::begin(kTestCertificates), std::end(kTestCertificates)),
                  kTestNonce, kTestNonceSignature);
}

void PKAddPaymentPassViewController::userContinues(const std::vector<std::string>& certificates,
                                                   const std::string& nonce,
                                                   const std::string& nonceSignature) {
    auto target = delegate();
    if (finished_ || !target) return;
    std::weak_ptr<PKAddPaymentPassViewController> weakSelf = sharedFromThis<PKAddPaymentPassViewController>();
    target->addPaymentPassViewControllerGenerateRequest(
        *this, certificates, nonce, nonceSignature,
        PKAddPaymentPassRequestCompletion([weakSelf](const PKAddPaymentPassRequest& request) {
            auto self = weakSelf.lock();
            if (!self || self->finished_) return;
            self->receivedRequests_.push_back(request);
            // As on a device, the card is added after the delegate's call has returned.
            if (addsCardWithIssuerData)
                DispatchQueue::main().async([weakSelf] {
                    if (auto sheet = weakSelf.lock()) sheet->addCard();
                });
        }));
}

// The card joins the wallet as a newly provisioned card, still activating, and the sheet ends
// with it; the issuer's activation follows.
void PKAddPaymentPassViewController::addCard() {
    std::string suffix = configuration_ ? configuration_->primaryAccountSuffix : std::string();
    auto pass = std::make_shared<PKPass>();
    pass->passTypeIdentifier = kPaymentPassTypeIdentifier;
    pass->serialNumber = NSUUID::UUIDString();
    pass->secureElementPass = std::make_shared<PKSecureElementPass>();
    pass->secureElementPass->primaryAccountNumberSuffix = suffix;
    pass->secureElementPass->primaryAccountIdentifier = issuedIdentifier(suffix);
    pass->secureElementPass->passActivationState = PKSecureElementPassActivationState::Activating;
    PKPassLibrary::addPass(pass);
    RunLoop::main().after(kActivationSeconds, [pass] { activate(pass); });
    userFinishes(pass, nullptr);
}

void PKAddPaymentPassViewController::userFinishes(const std::shared_ptr<PKPass>& pass,
                                                  const std::shared_ptr<NSError>& error) {
    if (finished_) return;
    finished_ = true;
    if (auto target = delegate()) target->addPaymentPassViewControllerDidFinish(*this, pass, error);
}

void PKAddPaymentPassViewController::userCancels() {
    userFinishes(nullptr, std::make_shared<NSError>("PKAddPaymentPassErrorDomain", 1, "The user cancelled."));
}

void PKAddPaymentPassViewController::setCanAddPaymentPass(bool canAdd) {
    deviceCanAddPaymentPass = canAdd;
}

void PKAddPaymentPassViewController::setCreationFails(bool fails) {
    sheetCreationFails = fails;
}

void PKAddPaymentPassViewController::setAddsCardWithIssuerData(bool adds) {
    addsCardWithIssuerData = adds;
}

std::string PKAddPaymentPassViewController::paymentCardsPath() {
    return AppContainer::libraryDirectory() + "/PaymentCards.json";
}

void PKAddPaymentPassViewController::reset() {
    deviceCanAddPaymentPass = true;
    sheetCreationFails = false;
    addsCardWithIssuerData = true;
    {
        std::lock_guard lock(issuedMutex);
        issuedHome.reset();
        issuedIdentifiers.clear();
    }
    std::lock_guard lock(lastMadeMutex);
    lastSheet.reset();
}

std::shared_ptr<PKAddPaymentPassViewController> PKAddPaymentPassViewController::lastMade() {
    std::lock_guard lock(lastMadeMutex);
    return lastSheet.lock();
}
