#include "platform/passkit/PKAddPaymentPassViewController.h"

#include <atomic>
#include <mutex>

#include "platform/foundation/NSError.h"
#include "platform/passkit/PKAddPaymentPassRequest.h"
#include "platform/passkit/PKAddPaymentPassRequestConfiguration.h"
#include "platform/passkit/PKAddPaymentPassViewControllerDelegate.h"

namespace {
std::atomic<bool> deviceCanAddPaymentPass{true};
std::atomic<bool> sheetCreationFails{false};
std::mutex lastMadeMutex;
std::weak_ptr<PKAddPaymentPassViewController> lastSheet;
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

void PKAddPaymentPassViewController::userContinues(const std::vector<std::string>& certificates,
                                                   const std::string& nonce,
                                                   const std::string& nonceSignature) {
    auto target = delegate();
    if (!target) return;
    std::weak_ptr<PKAddPaymentPassViewController> weakSelf = sharedFromThis<PKAddPaymentPassViewController>();
    target->addPaymentPassViewControllerGenerateRequest(
        *this, certificates, nonce, nonceSignature,
        PKAddPaymentPassRequestCompletion([weakSelf](const PKAddPaymentPassRequest& request) {
            if (auto self = weakSelf.lock()) self->receivedRequests_.push_back(request);
        }));
}

void PKAddPaymentPassViewController::userFinishes(const std::shared_ptr<PKPass>& pass,
                                                  const std::shared_ptr<NSError>& error) {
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

void PKAddPaymentPassViewController::reset() {
    deviceCanAddPaymentPass = true;
    sheetCreationFails = false;
    std::lock_guard lock(lastMadeMutex);
    lastSheet.reset();
}

std::shared_ptr<PKAddPaymentPassViewController> PKAddPaymentPassViewController::lastMade() {
    std::lock_guard lock(lastMadeMutex);
    return lastSheet.lock();
}
