/*
 * Fills the libsodium table on the first call; later calls get the same pointer, or the same null.
 */
#include "platform/realtime/SodiumLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const SodiumLibrary* SodiumLibrary::shared() {
    static const SodiumLibrary* const sodium = SharedLibrary::loadTable<SodiumLibrary>(
        TALLYVANE_SODIUM_LIBRARY, [](const SodiumLibrary& sodium) { return sodium.init() >= 0; },
        SharedLibrary::function("sodium_init", &SodiumLibrary::init),
        SharedLibrary::function("crypto_secretbox_open_easy", &SodiumLibrary::secretboxOpenEasy),
        SharedLibrary::function("sodium_memzero", &SodiumLibrary::memzero));
    return sodium;
}
