/*
 * Carries a script exception from the run in which it happened to the web service. A crash is
 * written to the object store at once, replacing any earlier record, but is not put in lastCrash_.
 * The first instance() of a later run loads the record made by the same build into lastCrash_, and
 * sendLastJSCrash() posts it as form fields. Only an accepted reply removes the record, from the
 * store and from memory; after any other outcome it stays for another attempt.
 */
#include "app/runtime/JSCrashManager.h"

#include <cctype>
#include <mutex>

#include "app/runtime/AppConfiguration.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/JSONText.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/network/HTTPClient.h"
#include "platform/storage/ObjectStore.h"
#include "platform/storage/ObjectStoreConfiguration.h"
#include "platform/uikit/DeviceModelLookup.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIScreen.h"

namespace {
const char* const kReportPath = "/_utilities/mobile/?action=report-js-crash";

// Recursive: making the instance logs, and a log line can reach the scripts, which may ask
// for the instance again before it is complete.
std::recursive_mutex& instanceMutex() {
    // Allocated once and never deleted, so code that still runs while static objects are being
    // destroyed at exit can lock it.
    static auto* mutex = new std::recursive_mutex();
    return *mutex;
}

std::shared_ptr<JSCrashManager>& instanceSlot() {
    static auto* slot = new std::shared_ptr<JSCrashManager>();
    return *slot;
}

void logInfo(std::string_view format, std::initializer_list<LogArgument> arguments) {
    DAVOLogManager::logInfo(DAVOLogManager::logMessage(format, arguments));
}

// Line breaks go, then pairs of spaces, left to right without overlap: three spaces leave one.
std::string cleanedContent(const std::string& content) {
    // Breaks have to go first, because removing one can bring two spaces together: "a \n b"
    // becomes "a  b" and then "ab". A pair is dropped whole, not reduced to one space, and a break
    // with no spaces around it joins its neighbours, "a\nb" giving "ab".
    std::string withoutBreaks;
    for (char c : content) {
        if (c != '\n') withoutBreaks += c;
    }
    std::string out;
    for (std::size_t i = 0; i < withoutBreaks.size(); ++i) {
        if (withoutBreaks[i] == ' ' && i + 1 < withoutBreaks.size() && withoutBreaks[i + 1] == ' ') {
            ++i;
            continue;
        }
        out += withoutBreaks[i];
    }
    return out;
}

// A reply field read as an integer the way the web service's answers are read: numbers as
// they are, texts by their leading digits, anything else as `absent`.
std::int64_t integerField(const Value& reply, const char* key, std::int64_t absent) {
    const Value* field = reply.find(key);
    if (!field) return absent;
    if (field->isNumber() || field->isBool()) return field->isBool() ? field->asBool() : field->asInt64();
    if (field->isString()) {
        const std::string& text = field->asString();
        std::size_t i = 0;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        std::int64_t value = 0;
        // The limit is tested before each digit is added, so the value may pass INT32_MAX by one
        // digit but stays far inside 64 bits: "99999999999" stops after ten digits at 9999999999.
        // Reading also ends at the first character that is no digit, so " -12px" gives -12.
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < INT32_MAX;
             ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return negative ? -value : value;
    }
    // A field that is present but is no number, boolean or text, such as an array, reads as 0;
    // `absent` is the answer for a missing field alone.
    return 0;
}

// Empty text counts as blank too.
bool isBlank(const std::string& text) {
    for (unsigned char c : text) {
        if (!std::isspace(c)) return false;
    }
    return true;
}
}  // namespace

JSCrashManager& JSCrashManager::instance() {
    std::lock_guard lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) {
        // The slot is filled before the restore starts, so a nested instance() call made while
        // restoring logs finds this object instead of building a second one. Such a caller may see
        // lastCrash_ still empty.
        slot.reset(new JSCrashManager());
        slot->restoreLastCrash();
    }
    return *slot;
}

void JSCrashManager::reset() {
    // Declared outside the locked block so that the old manager is destroyed after the mutex is
    // released. References obtained from instance() earlier must not be used after this call.
    std::shared_ptr<JSCrashManager> old;
    {
        std::lock_guard lock(instanceMutex());
        old = std::move(instanceSlot());
        instanceSlot().reset();
    }
}

JSCrashManager::JSCrashManager() = default;
JSCrashManager::~JSCrashManager() = default;

std::string JSCrashManager::appVersion() {
    const Value* version = NSBundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion");
    return version ? version->description() : std::string();
}

void JSCrashManager::restoreLastCrash() {
    // No store yet, no crash stored: the first launch does not create the file (and wait for its
    // writes to reach the disk) only to find it empty; the first crash creates it.
    if (!FileSystem::exists(ObjectStoreConfiguration::defaultConfiguration().resolvedPath())) return;
    std::string error;
    auto store = ObjectStore::defaultStore(&error);
    if (!store) {
        logInfo("Couldn't open the JS Crash store: %@", {error});
        return;
    }
    // Matching on the build means that a record left by another build is not loaded or sent; it
    // stays in the store until the next crash clears the class.
    auto found = store->objectsWhere(JSCrash::className, "appVersion", Value(appVersion()), &error);
    if (!found.empty()) lastCrash_ = JSCrash::fromStoredObject(found.front());
}

void JSCrashManager::crashOccurredOnFile(const std::string& file, std::int64_t line,
                                         const std::string& content) {
    logInfo("Storing crash '%@' at %@:%d", {content, file, static_cast<long long>(line)});
    // The touch position, the interval and the snapshot are not set here and keep the defaults of
    // the struct.
    JSCrash crash;
    crash.file = file;
    crash.line = line;
    crash.content = content;
    crash.appVersion = appVersion();
    Value::Array lines;
    for (auto& logLine : DAVOLogManager::logs()) lines.emplace_back(std::move(logLine));
    crash.logsJSONString = JSONText::kg_JSONString(Value(std::move(lines))).value_or("[]");
    crash.userIdentifier = userIdentifier_;

    std::string error;
    auto store = ObjectStore::defaultStore(&error);
    bool stored = store && store->beginWrite(&error);
    // The delete is what limits the store to one record. It shares a write with the add, so a
    // failure at either step or at the commit cancels both, and the earlier record is not given up
    // without its replacement. The chain stops at the first failing step, whose reason is the one
    // logged.
    if (stored) {
        stored = store->deleteAllObjects(JSCrash::className, &error) &&
                 store->addObject(JSCrash::className, crash.storedValues(), &error) &&
                 store->commitWrite(&error);
        if (!stored) store->cancelWrite();
    }
    if (!stored) logInfo("Couldn't store the JS Crash: %@", {error});
}

Value JSCrashManager::paramsFromCrash(const JSCrash& crash) const {
    UIDevice& device = UIDevice::currentDevice();
    CGRect bounds = UIScreen::mainScreen().bounds();
    Value::Dictionary nvp{
        {"screenWidth", bounds.width()},
        {"screenHeight", bounds.height()},
        {"lastTouchPosition",
         Value::Dictionary{{"x", crash.lastTouchPositionX}, {"y", crash.lastTouchPositionY}}},
        {"timeIntervalBetweenCrashAndLastTouch", crash.timeIntervalBetweenCrashAndLastTouch},
    };
    // Form fields are flat, so the nested device details travel as JSON text inside a single
    // field, with the screen and touch values one level further down under "nvp".
    Value::Dictionary deviceInfo{
        {"deviceName", device.name()},
        {"deviceModel", DeviceModelLookup::currentDeviceModel().value_or("")},
        {"systemName", device.systemName()},
        {"systemVersion", device.systemVersion()},
        {"nvp", std::move(nvp)},
    };
    // The message is cleaned only for sending; the stored record keeps its original line breaks
    // and spaces. The log lines were already turned into JSON text when the crash was stored, so
    // they are passed on unchanged.
    return Value::Dictionary{
        {"file", crash.file},
        {"line", static_cast<long long>(crash.line)},
        {"content", cleanedContent(crash.content)},
        {"app_version", crash.appVersion},
        {"platform", "iOS"},
        {"nvp_unsafe", JSONText::kg_JSONString(Value(std::move(deviceInfo))).value_or("{}")},
        {"accountID", crash.userIdentifier},
        {"logs_unsafe", crash.logsJSONString},
    };
}

void JSCrashManager::sendLastJSCrash() {
    if (!lastCrash_) {
        DAVOLogManager::logInfo("No last crash to send");
        return;
    }
    logInfo("Sending last JS Crash: %@", {lastCrash_->description()});

    HTTPClient::Request request;
    request.method = HTTPClient::Method::POST;
    request.encoding = HTTPClient::BodyEncoding::FormURLEncoded;
    // The address is a setting of the build; without one the request fails as a bad URL.
    request.url = AppConfiguration::serviceBaseURL() + kReportPath;
    Value params = paramsFromCrash(*lastCrash_);
    for (const auto& [name, value] : params.asDictionary()) {
        request.fields.emplace_back(name, value.description());
    }
    // Held in a member so that the client outlives this function, which returns before the reply
    // arrives. Another send replaces it.
    client_ = std::make_shared<HTTPClient>(
        HTTPClient::Configuration{"js-crash-task", 60, AppConfiguration::userAgent()});
    // The handler holds the manager weakly; a strong pointer would keep it alive past reset() for
    // as long as the handler exists.
    std::weak_ptr<JSCrashManager> weak = instanceSlot();
    client_->dataTask(std::move(request), [weak](const std::shared_ptr<HTTPClient::Task>&,
                                                 const HTTPClient::Response& response,
                                                 const std::optional<HTTPClient::Error>& error) {
        auto self = weak.lock();
        if (!self) return;  // a test started over meanwhile
        if (error) {
            logInfo("JS Crash report has failed with error:%@", {error->description});
            return;
        }
        if (isBlank(response.body)) {
            DAVOLogManager::logInfo("Couldn't parse JS Crash API response because it was nil");
            return;
        }
        std::string parseError;
        auto reply = Value::parseJSON(response.body, &parseError);
        if (!reply) {
            logInfo("JS Crash report has failed with error:%@", {parseError});
            return;
        }
        // Only an object says how the report went; anything else keeps the record.
        if (!reply->isDictionary()) {
            DAVOLogManager::logInfo("Couldn't parse JS Crash API response because it was nil");
            return;
        }
        // The code in the body decides the outcome, while the HTTP status is only logged. A reply
        // without a code counts as 0 and so as accepted: {"crashID": 7} succeeds, whereas {"code":
        // "500"} is read as 500 and keeps the record.
        std::int64_t code = integerField(*reply, "code", 0);
        if (code >= 400) {
            logInfo("JS Crash report has failed with error code:%d, httpCode:%d",
                    {static_cast<long long>(code), response.statusCode});
            return;
        }
        self->uploadSucceeded(*reply);
    });
}

void JSCrashManager::uploadSucceeded(const Value& reply) {
    logInfo("JS Crash report has succeeded: %@", {reply});
    // A reply that names no crashID sets this back to -1, the value it has before any upload.
    lastCrashID_ = static_cast<std::int32_t>(integerField(reply, "crashID", -1));
    // Without an identity in the store there is nothing to delete there, and only the copy in
    // memory is dropped.
    if (lastCrash_ && lastCrash_->objectID) {
        std::string error;
        auto store = ObjectStore::defaultStore(&error);
        bool deleted = store && store->beginWrite(&error);
        if (deleted) {
            deleted = store->deleteObject(JSCrash::className, *lastCrash_->objectID, &error) &&
                      store->commitWrite(&error);
            if (!deleted) store->cancelWrite();
        }
        if (!deleted) logInfo("Couldn't delete the sent JS Crash: %@", {error});
    }
    // Cleared even when the delete failed, so this run does not send the report twice; a record
    // still in the store is loaded and sent again at the next start of this build.
    lastCrash_.reset();
}
