/*
 * Maps the record of a script exception to and from the object store. The schema is registered
 * while the program loads, storedValues() gives the properties to write, and fromStoredObject()
 * rebuilds the record from what the store returns. The property names are spelled out separately
 * in each of these, so adding or renaming one means changing all of them together. The store's
 * identity for a record is not among the written values; it is filled in only when a record is
 * read back.
 */
#include "app/runtime/JSCrash.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/JSONText.h"

const char* const JSCrash::className = "JSCrash";

namespace {
// The constant exists for its initializer, which registers the schema during static
// initialization; nothing reads it afterwards.
[[maybe_unused]] const bool isRegistered = ObjectStore::registerObjectSchema(JSCrash::schema());
}  // namespace

std::vector<std::string> JSCrash::requiredProperties() {
    return {"file", "content", "appVersion", "userIdentifier", "logsJSONString", "snapshotData"};
}

ObjectSchema JSCrash::schema() {
    using T = ObjectPropertyType;
    return {className,
            {{"file", T::String, true},
             {"line", T::Integer, true},
             {"content", T::String, true},
             {"appVersion", T::String, true},
             {"userIdentifier", T::String, true},
             {"logsJSONString", T::String, true},
             {"snapshotData", T::Data, true},
             {"lastTouchPositionX", T::Double, true},
             {"lastTouchPositionY", T::Double, true},
             {"timeIntervalBetweenCrashAndLastTouch", T::Double, true}}};
}

// Parses the text anew at each call, so a caller that needs the lines repeatedly should keep the
// result.
std::optional<Value> JSCrash::logs() const {
    return JSONText::kg_JSONObject(logsJSONString);
}

std::string JSCrash::description() const {
    return DAVOLogManager::logMessage("Crash<file:%@,line:%ld,content:'%@'>",
                                      {file, static_cast<long long>(line), content});
}

Value::Dictionary JSCrash::storedValues() const {
    return {{"file", file},
            {"line", static_cast<long long>(line)},
            {"content", content},
            {"appVersion", appVersion},
            {"userIdentifier", userIdentifier},
            {"logsJSONString", logsJSONString},
            {"snapshotData", snapshotData},
            {"lastTouchPositionX", lastTouchPositionX},
            {"lastTouchPositionY", lastTouchPositionY},
            {"timeIntervalBetweenCrashAndLastTouch", timeIntervalBetweenCrashAndLastTouch}};
}

// A property the object lacks becomes empty text or 0, so an incomplete object still yields a
// record instead of failing.
JSCrash JSCrash::fromStoredObject(const ObjectStore::Object& object) {
    const auto& v = object.values;
    auto text = [&](const char* key) { return v.find(key) ? v.find(key)->asString() : std::string(); };
    auto number = [&](const char* key) { return v.find(key) ? v.find(key)->asDouble() : 0.0; };
    JSCrash crash;
    crash.file = text("file");
    crash.line = v.find("line") ? v.find("line")->asInt64() : 0;
    crash.content = text("content");
    crash.appVersion = text("appVersion");
    crash.userIdentifier = text("userIdentifier");
    crash.logsJSONString = text("logsJSONString");
    // A value of another type is passed over and leaves the snapshot empty.
    if (const Value* data = v.find("snapshotData"); data && data->isData())
        crash.snapshotData = data->asData();
    crash.lastTouchPositionX = number("lastTouchPositionX");
    crash.lastTouchPositionY = number("lastTouchPositionY");
    crash.timeIntervalBetweenCrashAndLastTouch = number("timeIntervalBetweenCrashAndLastTouch");
    crash.objectID = object.objectID;
    return crash;
}
