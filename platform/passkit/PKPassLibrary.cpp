#include "platform/passkit/PKPassLibrary.h"

#include <map>
#include <mutex>

namespace {
struct WalletState {
    std::mutex mutex;
    std::map<std::string, bool> canAdd;
    int instancesMade = 0;
    std::vector<std::string> asked;
};

WalletState& wallet() {
    static WalletState state;
    return state;
}
}  // namespace

PKPassLibrary::PKPassLibrary() {
    std::lock_guard lock(wallet().mutex);
    ++wallet().instancesMade;
}

bool PKPassLibrary::canAddSecureElementPassWithPrimaryAccountIdentifier(
    const std::string& primaryAccountIdentifier) const {
    auto& state = wallet();
    std::lock_guard lock(state.mutex);
    state.asked.push_back(primaryAccountIdentifier);
    auto found = state.canAdd.find(primaryAccountIdentifier);
    return found == state.canAdd.end() || found->second;
}

void PKPassLibrary::setCanAddSecureElementPass(const std::string& primaryAccountIdentifier, bool canAdd) {
    std::lock_guard lock(wallet().mutex);
    wallet().canAdd[primaryAccountIdentifier] = canAdd;
}

int PKPassLibrary::instancesMade() {
    std::lock_guard lock(wallet().mutex);
    return wallet().instancesMade;
}

std::vector<std::string> PKPassLibrary::askedIdentifiers() {
    std::lock_guard lock(wallet().mutex);
    return wallet().asked;
}

void PKPassLibrary::reset() {
    auto& state = wallet();
    std::lock_guard lock(state.mutex);
    state.canAdd.clear();
    state.instancesMade = 0;
    state.asked.clear();
}
