#pragma once

#include <optional>
#include <string>
#include <vector>

// When an item may be read, recorded with every item written.
enum class KeychainAccessibility { WhenUnlocked, AfterFirstUnlock };

enum class KeychainStatus { Success, ItemNotFound, Failure };

// Generic password items, one per (service, account), kept encrypted at rest in the app's
// Library folder: AES-256-GCM over the whole item set, under a random key kept in a file only
// the user may read. Every write replaces the item file atomically. Thread-safe.
class Keychain {
public:
    // The password, or nothing with ItemNotFound, or nothing with Failure when the store
    // cannot be read or decrypted.
    static std::optional<std::string> passwordForService(const std::string& service,
                                                         const std::string& account,
                                                         KeychainStatus* status = nullptr);
    // Creates or replaces the item; false when nothing could be stored. An item file that
    // cannot be decrypted is never overwritten, so a lost key does not silently erase it.
    static bool setPassword(const std::string& password, const std::string& service,
                            const std::string& account);
    // True when the item is gone afterwards, including when there was none.
    static bool deletePasswordForService(const std::string& service, const std::string& account);
    // Accounts with an item under the service, in the order they were first stored.
    static std::vector<std::string> accountsForService(const std::string& service);

    // Accessibility of items written from now on (the platform default: WhenUnlocked).
    static void setDefaultAccessibility(KeychainAccessibility accessibility);
    static KeychainAccessibility defaultAccessibility();
    static std::optional<KeychainAccessibility> accessibilityForService(const std::string& service,
                                                                        const std::string& account);

    // Where the items and their key live, inside the current app home.
    static std::string itemFilePath();
    static std::string keyFilePath();
};
