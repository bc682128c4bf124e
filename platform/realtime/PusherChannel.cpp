/*
 * Keeps one channel's handlers, subscription state and decryption key, and turns each arriving
 * payload into a PusherEvent for the handlers. On an encrypted channel setSharedSecret must have
 * stored a key before handleEvent can pass data on, because open answers none without one. Every
 * path that ends the key's use goes through forgetSharedSecret, which wipes the bytes.
 */
#include "platform/realtime/PusherChannel.h"

#include "platform/foundation/NSDataBase64.h"
#include "platform/realtime/SodiumLibrary.h"

namespace {
constexpr std::string_view kPrivatePrefix = "private-";
// This prefix begins with the private one, so an encrypted channel also answers true to isPrivate.
constexpr std::string_view kEncryptedPrefix = "private-encrypted-";

// Event data travels as JSON text or as the object itself.
std::optional<Value> asObject(const Value& data) {
    if (data.isDictionary()) return data;
    if (!data.isString()) return std::nullopt;
    auto parsed = Value::parseJSON(data.asString());
    if (!parsed || !parsed->isDictionary()) return std::nullopt;
    return parsed;
}
}  // namespace

PusherChannel::PusherChannel(std::string name) : name_(std::move(name)) {}

PusherChannel::~PusherChannel() {
    // Destroying the string would free the key's bytes without overwriting them.
    forgetSharedSecret();
}

bool PusherChannel::isPrivate() const {
    return name_.starts_with(kPrivatePrefix);
}

bool PusherChannel::isEncrypted() const {
    return name_.starts_with(kEncryptedPrefix);
}

std::string PusherChannel::bind(const std::string& eventName, Handler handler) {
    // The first handler of "private-a" gets "private-a:1", the next "private-a:2". The counter is
    // not rewound when reset drops the handlers, so an identifier is not reused within a channel
    // object.
    std::string identifier = name_ + ":" + std::to_string(nextHandler_++);
    handlers_.push_back({eventName, {identifier, std::make_shared<const Handler>(std::move(handler))}});
    return identifier;
}

bool PusherChannel::handleEvent(const std::string& eventName, const Value* data, bool parseJSON) {
    PusherEvent event{eventName, name_, std::nullopt};
    if (data && !data->isNull()) {
        std::optional<std::string> text;
        if (isEncrypted()) {
            text = open(*data);
            if (!text) return false;
        } else if (data->isString()) {
            text = data->asString();
        } else {
            event.data = *data;
        }
        if (text) {
            // Text that does not parse is no failure: it reaches the handlers as a string.
            auto parsed = parseJSON ? Value::parseJSON(*text) : std::nullopt;
            event.data = parsed ? std::move(*parsed) : Value(std::move(*text));
        }
    }
    // A handler may bind more handlers: this event goes to those bound before it arrived.
    std::vector<std::shared_ptr<const Handler>> handlers;
    for (const auto& [name, entry] : handlers_) {
        // An empty std::function is skipped, since calling it would throw.
        if (name == eventName && *entry.second) handlers.push_back(entry.second);
    }
    for (const auto& handler : handlers) (*handler)(event);
    return true;
}

std::optional<std::string> PusherChannel::open(const Value& data) const {
    if (!sharedSecret_) return std::nullopt;
    auto object = asObject(data);
    if (!object) return std::nullopt;
    const Value* nonceText = object->find("nonce");
    const Value* cipherText = object->find("ciphertext");
    if (!nonceText || !nonceText->isString() || !cipherText || !cipherText->isString()) return std::nullopt;
    auto nonce = NSDataBase64::dataFromBase64(nonceText->asString());
    auto sealed = NSDataBase64::dataFromBase64(cipherText->asString());
    // libsodium reads the nonce without being told its length, and a sealed text shorter than the
    // tag would make the subtraction below wrap around.
    if (!nonce || nonce->size() != crypto_secretbox_NONCEBYTES || !sealed ||
        sealed->size() < crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    // The tag takes 16 bytes: 40 sealed bytes give 24 of text, and exactly 16 give an empty text,
    // which still counts as opened.
    std::string plain(sealed->size() - crypto_secretbox_MACBYTES, '\0');
    // A shared secret was read, so the library is there.
    if (SodiumLibrary::shared()->secretboxOpenEasy(
            reinterpret_cast<unsigned char*>(plain.data()),
            reinterpret_cast<const unsigned char*>(sealed->data()), sealed->size(),
            reinterpret_cast<const unsigned char*>(nonce->data()),
            reinterpret_cast<const unsigned char*>(sharedSecret_->data())) != 0) {
        return std::nullopt;
    }
    return plain;
}

bool PusherChannel::setSharedSecret(const std::string& base64) {
    // The old key goes first, so a refused secret leaves the channel with none.
    forgetSharedSecret();
    auto key = NSDataBase64::dataFromBase64(base64);
    if (!key || key->size() != crypto_secretbox_KEYBYTES) {
        // Bytes of the wrong length may still be secret material, so they are wiped too.
        if (key) SodiumLibrary::shared()->memzero(key->data(), key->size());
        return false;
    }
    sharedSecret_ = std::move(key);
    return true;
}

void PusherChannel::forgetSharedSecret() {
    // Wipe before the reset, which gives up the only pointer to the bytes.
    if (sharedSecret_) SodiumLibrary::shared()->memzero(sharedSecret_->data(), sharedSecret_->size());
    sharedSecret_.reset();
}

void PusherChannel::reset(bool dropHandlers) {
    subscribed_ = false;
    pending_.reset();
    forgetSharedSecret();
    if (dropHandlers) handlers_.clear();
}
