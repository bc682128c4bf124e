// The keychain's item file as read back from disk. The first byte chooses what the rest is: the
// raw file (a damaged or foreign file) or the decrypted item records, which are sealed here
// with the store's key and file layout so that the record reader behind the decryption is
// reached too.
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/foundation/FileSystem.h"
#include "platform/security/Keychain.h"
#include "tests/fuzz/FuzzHome.h"

namespace {
const std::string kKey(32, 'k');

// "TVK1", a 12-byte nonce, the AES-256-GCM cipher text with "TVK1" as associated data, the tag.
std::string seal(const std::string& plain) {
    std::string out = "TVK1";
    unsigned char nonce[12] = {};
    out.append(reinterpret_cast<const char*>(nonce), sizeof nonce);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    std::string cipher(plain.size() + 16, '\0');
    auto* cipherBytes = reinterpret_cast<unsigned char*>(cipher.data());
    int length = 0;
    int total = 0;
    unsigned char tag[16];
    EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                       reinterpret_cast<const unsigned char*>(kKey.data()), nonce);
    EVP_EncryptUpdate(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>("TVK1"), 4);
    EVP_EncryptUpdate(ctx.get(), cipherBytes, &length, reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    total = length;
    EVP_EncryptFinal_ex(ctx.get(), cipherBytes + total, &length);
    total += length;
    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, sizeof tag, tag);
    cipher.resize(static_cast<std::size_t>(total));
    out += cipher;
    out.append(reinterpret_cast<const char*>(tag), sizeof tag);
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    (void)FuzzHome::path();
    std::filesystem::create_directories(std::filesystem::path(Keychain::keyFilePath()).parent_path());
    FileSystem::writeAtomically(Keychain::keyFilePath(), kKey);
    std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    FileSystem::writeAtomically(Keychain::itemFilePath(), data[0] % 2 == 0 ? seal(rest) : rest);

    (void)Keychain::passwordForService("service", "account");
    for (const auto& account : Keychain::accountsForService("service")) {
        (void)Keychain::accessibilityForService("service", account);
    }
    (void)Keychain::setPassword("secret", "service", "account");
    (void)Keychain::deletePasswordForService("service", "account");
    return 0;
}
