/*
 * Keeps all password items in one encrypted file and works on it as a whole. A read loads the key,
 * unseals the file, decodes the items and picks one; a change does the same, edits the list in
 * memory, then encodes, seals and replaces the file. One mutex covers that full cycle, so a change
 * cannot be lost between another caller's load and store. A store that exists but cannot be loaded
 * ends the operation before anything is written. Nothing is cached between calls, and the loaded
 * passwords are wiped before the lock is released.
 */
#include "platform/security/Keychain.h"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/FileSystemSeam.h"
#include "platform/foundation/SystemLog.h"
#include "platform/security/CryptoLibrary.h"

namespace {
// AES-256 reads exactly this many key bytes, so the length and the cipher chosen in seal and
// unseal belong together.
constexpr std::size_t kKeyLength = 32;
// GCM's default nonce length, which is why no call sets it on the cipher context; another value
// would need one on both sides.
constexpr std::size_t kNonceLength = 12;
constexpr std::size_t kTagLength = 16;
// Also the authenticated header of the item file, so a file of another format never decrypts.
constexpr char kMagic[] = "TVK1";
// Leaves out the terminating zero, which sizeof kMagic would count.
constexpr std::size_t kMagicLength = 4;

using Key = std::array<unsigned char, kKeyLength>;

struct Item {
    std::string service;
    std::string account;
    std::string password;
    KeychainAccessibility accessibility;
};

// Taken once by each public method that touches the files and held to its end. It is not
// recursive, so the helpers below expect it to be held and must not lock it, and one locking
// method must not call another.
std::mutex& storeMutex() {
    static std::mutex mutex;
    return mutex;
}

// Atomic rather than guarded by the store mutex, so setPassword can read it while holding that
// mutex.
std::atomic<KeychainAccessibility> defaultAccessibility_{KeychainAccessibility::WhenUnlocked};

// Worked out on each call, so the paths follow the app container's current library folder.
std::string keychainDirectory() {
    return AppContainer::libraryDirectory() + "/Keychain";
}

// A new folder's entry reaches the disk before the items' write answers, as it syncs the folders
// that new ones were made in.
bool ensureDirectory() {
    return FileSystem::createDirectories(keychainDirectory(), nullptr, 0700);
}

void wipe(std::string& bytes) {
    ::explicit_bzero(bytes.data(), bytes.size());
}

// --- key file ---

std::optional<Key> keyFromBytes(std::string bytes) {
    // Any other length means a damaged key file. It is reported as no key at all, and the bytes
    // are wiped on both paths.
    if (bytes.size() != kKeyLength) {
        wipe(bytes);
        return std::nullopt;
    }
    Key key;
    std::memcpy(key.data(), bytes.data(), kKeyLength);
    wipe(bytes);
    return key;
}

std::optional<Key> readKey() {
    auto bytes = FileSystem::readFile(Keychain::keyFilePath());
    if (!bytes) return std::nullopt;
    return keyFromBytes(std::move(*bytes));
}

// Made 0600 from the first byte, written in full under a temporary name and linked into
// place, so a crash never leaves a short key and a key already there is never replaced. The
// temporary name is an atomic write's, so a start after a crash removes what the crash left.
std::optional<Key> createKey() {
    const CryptoLibrary* crypto = CryptoLibrary::shared();
    Key key;
    if (!crypto || crypto->randBytes(key.data(), static_cast<int>(key.size())) != 1) return std::nullopt;
    std::string folder = keychainDirectory();
    std::string temp = FileSystem::temporaryPathForAtomicWrite(Keychain::keyFilePath());
    // O_EXCL makes the open fail if the temporary name is already taken, so the key is never
    // written into a file that something else made.
    int fd = FileSystemSeam::openAt(AT_FDCWD, temp.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::nullopt;
    // A short write counts as failure and is not continued. The sync comes before the link, so the
    // final name never points at key bytes that have not reached the disk.
    bool written = FileSystemSeam::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
                   FileSystemSeam::sync(fd) == 0;
    ::close(fd);
    bool linked = written && FileSystemSeam::linkAt(AT_FDCWD, temp.c_str(), AT_FDCWD,
                                                    Keychain::keyFilePath().c_str()) == 0;
    // Saved at once, because the unlink below may change errno. It means something only when the
    // write succeeded, as otherwise no link was tried; the test below therefore checks written
    // first.
    int linkError = errno;
    // Removes only the temporary name: after a successful link the key lives on under its final
    // one.
    FileSystemSeam::unlinkAt(AT_FDCWD, temp.c_str());
    if (!linked) {
        ::explicit_bzero(key.data(), key.size());
        // Another writer got there first: use its key.
        if (written && linkError == EEXIST) return readKey();
        return std::nullopt;
    }
    // Makes the new name itself durable before any items are encrypted under this key.
    FileSystem::syncFolder(folder);
    return key;
}

// --- item encoding ---

void appendField(std::string& out, const std::string& field) {
    // Four length bytes, highest first, then the raw field: a length of 300 is written as 00 00 01
    // 2c. With the length in front, a field may hold any bytes, zeros included.
    auto length = static_cast<std::uint32_t>(field.size());
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((length >> shift) & 0xff));
    out += field;
}

// Four fields per item, with no count and no separators. Service "a", account "b" and password "c"
// take 5 bytes each and "whenUnlocked" takes 16, so that item is 31 bytes; an empty list is an
// empty string. The field order must match decodeItems.
std::string encodeItems(const std::vector<Item>& items) {
    std::string out;
    for (const auto& item : items) {
        appendField(out, item.service);
        appendField(out, item.account);
        appendField(out, item.password);
        appendField(out, item.accessibility == KeychainAccessibility::AfterFirstUnlock ? "afterFirstUnlock"
                                                                                       : "whenUnlocked");
    }
    return out;
}

bool readField(const std::string& in, std::size_t& at, std::string& field) {
    // The position never passes the end, so the subtraction cannot wrap. Comparing what is left
    // with the length, rather than adding the length to the position, keeps a huge length from
    // overflowing.
    if (in.size() - at < 4) return false;
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length = (length << 8) | static_cast<unsigned char>(in[at + i]);
    at += 4;
    if (in.size() - at < length) return false;
    field.assign(in, at, length);
    at += length;
    return true;
}

std::optional<std::vector<Item>> decodeItems(const std::string& in) {
    std::vector<Item> items;
    std::size_t at = 0;
    while (at < in.size()) {
        Item item;
        std::string accessibility;
        // The data must end exactly after a fourth field; a partial item rejects the whole store
        // rather than dropping its tail.
        if (!readField(in, at, item.service) || !readField(in, at, item.account) ||
            !readField(in, at, item.password) || !readField(in, at, accessibility)) {
            return std::nullopt;
        }
        // Any text other than "afterFirstUnlock" reads as WhenUnlocked.
        item.accessibility = accessibility == "afterFirstUnlock" ? KeychainAccessibility::AfterFirstUnlock
                                                                 : KeychainAccessibility::WhenUnlocked;
        items.push_back(std::move(item));
    }
    return items;
}

// --- encryption ---

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(CryptoLibrary::cipherContextFree)>;

std::optional<std::string> seal(const Key& key, const std::string& plain) {
    const CryptoLibrary* crypto = CryptoLibrary::shared();
    if (!crypto) return std::nullopt;
    std::string out(kMagic, kMagicLength);
    unsigned char nonce[kNonceLength];
    // A fresh nonce for every write: the key stays the same, and GCM loses its protection when a
    // nonce repeats under one key. It is no secret and travels in the file.
    if (crypto->randBytes(nonce, sizeof nonce) != 1) return std::nullopt;
    out.append(reinterpret_cast<const char*>(nonce), sizeof nonce);
    CipherContext ctx(crypto->cipherContextNew(), crypto->cipherContextFree);
    int length = 0;
    std::string cipher(plain.size(), '\0');
    unsigned char tag[kTagLength];
    auto* cipherBytes = reinterpret_cast<unsigned char*>(cipher.data());
    // The order is fixed: key and nonce, then the magic with a null output, which authenticates it
    // without encrypting it, then the items, and the tag only after the final call. GCM does not
    // pad, so the output is as long as the input: 31 bytes of items become 4 + 12 + 31 + 16 = 63.
    if (!ctx || crypto->encryptInit(ctx.get(), crypto->aes256GCM(), nullptr, key.data(), nonce) != 1 ||
        crypto->encryptUpdate(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(kMagic),
                              kMagicLength) != 1 ||
        crypto->encryptUpdate(ctx.get(), cipherBytes, &length,
                              reinterpret_cast<const unsigned char*>(plain.data()),
                              static_cast<int>(plain.size())) != 1 ||
        crypto->encryptFinal(ctx.get(), cipherBytes + length, &length) != 1 ||
        crypto->cipherContextCtrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagLength, tag) != 1) {
        return std::nullopt;
    }
    out += cipher;
    out.append(reinterpret_cast<const char*>(tag), kTagLength);
    return out;
}

std::optional<std::string> unseal(const Key& key, const std::string& sealed) {
    // The size test comes first so that the subtraction for the cipher length cannot wrap. The
    // smallest valid file is 32 bytes and holds no items.
    if (sealed.size() < kMagicLength + kNonceLength + kTagLength ||
        sealed.compare(0, kMagicLength, kMagic) != 0) {
        return std::nullopt;
    }
    const CryptoLibrary* crypto = CryptoLibrary::shared();
    if (!crypto) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    const unsigned char* nonce = bytes + kMagicLength;
    std::size_t cipherLength = sealed.size() - kMagicLength - kNonceLength - kTagLength;
    const unsigned char* cipher = nonce + kNonceLength;
    unsigned char tag[kTagLength];
    std::memcpy(tag, cipher + cipherLength, kTagLength);
    CipherContext ctx(crypto->cipherContextNew(), crypto->cipherContextFree);
    std::string plain(cipherLength, '\0');
    auto* plainBytes = reinterpret_cast<unsigned char*>(plain.data());
    int length = 0;
    // Mirrors seal, except that the tag must be set before the final call, which compares it.
    // Until that call succeeds the decrypted bytes are unproven, so a failure wipes them and
    // returns nothing, whether the key, the header or the data was wrong.
    if (!ctx || crypto->decryptInit(ctx.get(), crypto->aes256GCM(), nullptr, key.data(), nonce) != 1 ||
        crypto->decryptUpdate(ctx.get(), nullptr, &length, bytes, kMagicLength) != 1 ||
        crypto->decryptUpdate(ctx.get(), plainBytes, &length, cipher, static_cast<int>(cipherLength)) != 1 ||
        crypto->cipherContextCtrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagLength, tag) != 1 ||
        crypto->decryptFinal(ctx.get(), plainBytes + length, &length) != 1) {
        wipe(plain);
        return std::nullopt;
    }
    return plain;
}

// --- the store ---

// The items on disk; an absent file is an empty store. Nothing when the file exists but
// cannot be read, decrypted or decoded.
std::optional<std::vector<Item>> loadItems() {
    auto sealed = FileSystem::readFile(Keychain::itemFilePath());
    if (!sealed) {
        // Separates a first run from a file that is there but unreadable; treating the second as
        // empty would let the next write replace it.
        if (FileSystem::exists(Keychain::itemFilePath())) return std::nullopt;
        return std::vector<Item>{};
    }
    auto key = readKey();
    if (!key) {
        SystemLog::write("Keychain: the item file exists but its key is missing or damaged");
        return std::nullopt;
    }
    auto plain = unseal(*key, *sealed);
    ::explicit_bzero(key->data(), key->size());
    if (!plain) {
        SystemLog::write("Keychain: the item file cannot be decrypted");
        return std::nullopt;
    }
    auto items = decodeItems(*plain);
    wipe(*plain);
    return items;
}

bool storeItems(const std::vector<Item>& items) {
    if (!ensureDirectory()) return false;
    auto key = readKey();
    // A key is made only when no key file exists; a damaged one fails the store instead. Both
    // callers have loaded the items first, and that fails for an item file without its key, so a
    // new key does not strand old items. A crash after this step leaves a key without items, which
    // loads as an empty store and is reused by the next write.
    if (!key && !FileSystem::exists(Keychain::keyFilePath())) key = createKey();
    if (!key) return false;
    std::string plain = encodeItems(items);
    auto sealed = seal(*key, plain);
    wipe(plain);
    ::explicit_bzero(key->data(), key->size());
    // Sign-in credentials: on the disk before the store answers.
    return sealed && FileSystem::writeAtomically(Keychain::itemFilePath(), *sealed, nullptr,
                                                 FileSystem::Durability::BeforeReturning);
}

void wipeItems(std::vector<Item>& items) {
    for (auto& item : items) wipe(item.password);
}

std::vector<Item>::iterator findItem(std::vector<Item>& items, const std::string& service,
                                     const std::string& account) {
    return std::find_if(items.begin(), items.end(),
                        [&](const Item& item) { return item.service == service && item.account == account; });
}
}  // namespace

std::optional<std::string> Keychain::passwordForService(const std::string& service,
                                                        const std::string& account, KeychainStatus* status) {
    std::lock_guard lock(storeMutex());
    auto items = loadItems();
    std::optional<std::string> password;
    // Stays Failure unless the items load, so a caller can tell a broken store from a missing
    // item.
    KeychainStatus result = KeychainStatus::Failure;
    if (items) {
        auto found = findItem(*items, service, account);
        if (found != items->end()) password = found->password;
        result = password ? KeychainStatus::Success : KeychainStatus::ItemNotFound;
        wipeItems(*items);
    }
    if (status) *status = result;
    return password;
}

bool Keychain::setPassword(const std::string& password, const std::string& service,
                           const std::string& account) {
    std::lock_guard lock(storeMutex());
    auto items = loadItems();
    if (!items) return false;
    auto found = findItem(*items, service, account);
    if (found == items->end()) {
        items->push_back({service, account, password, defaultAccessibility()});
    } else {
        // Cleared first, since the assignment may move to another buffer and leave the old
        // password behind in memory. The item keeps its place in the list, which preserves the
        // order accountsForService reports.
        wipe(found->password);
        found->password = password;
        found->accessibility = defaultAccessibility();
    }
    bool stored = storeItems(*items);
    wipeItems(*items);
    return stored;
}

bool Keychain::deletePasswordForService(const std::string& service, const std::string& account) {
    std::lock_guard lock(storeMutex());
    auto items = loadItems();
    if (!items) return false;
    auto found = findItem(*items, service, account);
    // With no matching item nothing is written and the call succeeds; otherwise the answer is that
    // of the write. An account deleted and stored again moves to the end of the list.
    bool done = true;
    if (found != items->end()) {
        items->erase(found);
        done = storeItems(*items);
    }
    wipeItems(*items);
    return done;
}

std::vector<std::string> Keychain::accountsForService(const std::string& service) {
    std::lock_guard lock(storeMutex());
    std::vector<std::string> accounts;
    auto items = loadItems();
    // An unreadable store gives the same empty list as a service without accounts.
    if (!items) return accounts;
    for (const auto& item : *items) {
        if (item.service == service) accounts.push_back(item.account);
    }
    wipeItems(*items);
    return accounts;
}

void Keychain::setDefaultAccessibility(KeychainAccessibility accessibility) {
    defaultAccessibility_ = accessibility;
}

KeychainAccessibility Keychain::defaultAccessibility() {
    return defaultAccessibility_;
}

std::optional<KeychainAccessibility> Keychain::accessibilityForService(const std::string& service,
                                                                       const std::string& account) {
    std::lock_guard lock(storeMutex());
    auto items = loadItems();
    if (!items) return std::nullopt;
    std::optional<KeychainAccessibility> accessibility;
    auto found = findItem(*items, service, account);
    if (found != items->end()) accessibility = found->accessibility;
    wipeItems(*items);
    return accessibility;
}

std::string Keychain::itemFilePath() {
    return keychainDirectory() + "/items.keychain";
}

std::string Keychain::keyFilePath() {
    return keychainDirectory() + "/items.key";
}
