/*
 * Answers one script question by searching the path of the main bundle's store receipt for a
 * marker text. Only the path is looked at; the receipt itself is not opened.
 */
#include "app/hybrid/EnvironmentChecker.h"

#include "platform/foundation/NSBundle.h"
#include "platform/jshost/RCTModuleRegistry.h"

TALLYVANE_REGISTER_MODULE(EnvironmentChecker, "");

namespace {
// The receipt location of a build installed for beta testing.
constexpr const char* kSandboxReceipt = "sandboxReceipt";
}  // namespace

std::vector<RCTMethod> EnvironmentChecker::methodsToExport() {
    return {RCTMethod::of<EnvironmentChecker>("isBeta", 0, RCTMethodKind::Promise,
                                              &EnvironmentChecker::resolver)};
}

Value EnvironmentChecker::resolver(const RCTMethodCall& call) {
    const auto& receipt = NSBundle::mainBundle().appStoreReceiptPath();
    // The presence test comes first, so a bundle without a receipt path resolves false and the
    // empty optional is not dereferenced.
    call.resolve(receipt.has_value() && receipt->find(kSandboxReceipt) != std::string::npos);
    return Value();
}
