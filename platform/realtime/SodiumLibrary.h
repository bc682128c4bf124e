#pragma once

#include <sodium.h>

// libsodium, loaded and started when the realtime client is first made: a launch without the
// realtime service maps none of it. Only the functions the client uses.
struct SodiumLibrary {
    decltype(&sodium_init) init = nullptr;
    decltype(&crypto_secretbox_open_easy) secretboxOpenEasy = nullptr;
    decltype(&sodium_memzero) memzero = nullptr;

    // Loaded and started on first use; null when the library or a function is missing or it
    // could not start.
    static const SodiumLibrary* shared();
};
