#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/storage/ObjectStore.h"

// The stored record of one script exception, an object of the default object store; the store
// holds at most one. Plain data, main thread only.
struct JSCrash {
    std::string file;  // the last function name on the exception's stack
    std::int64_t line = 0;
    std::string content;  // the exception's message
    std::string appVersion;
    std::string userIdentifier;
    std::string logsJSONString;
    Value::Data snapshotData;  // always empty
    double lastTouchPositionX = 0;
    double lastTouchPositionY = 0;
    double timeIntervalBetweenCrashAndLastTouch = 0;

    // The record's identity in the store, once it was stored or read from there.
    std::optional<std::int64_t> objectID;

    static const char* const className;
    static std::vector<std::string> requiredProperties();
    static ObjectSchema schema();

    // The log lines kept with the record, or nothing when they are not JSON.
    std::optional<Value> logs() const;
    std::string description() const;

    Value::Dictionary storedValues() const;
    static JSCrash fromStoredObject(const ObjectStore::Object& object);
};
