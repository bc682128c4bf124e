#include "platform/realtime/SodiumLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const SodiumLibrary* SodiumLibrary::shared() {
    static const SodiumLibrary* const sodium = []() -> const SodiumLibrary* {
        SharedLibrary library(TALLYVANE_SODIUM_LIBRARY);
        static SodiumLibrary bound;
        library.bind("sodium_init", bound.init);
        library.bind("crypto_secretbox_open_easy", bound.secretboxOpenEasy);
        library.bind("sodium_memzero", bound.memzero);
        if (!library.complete() || bound.init() < 0) return nullptr;
        return &bound;
    }();
    return sodium;
}
