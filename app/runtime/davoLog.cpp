/*
 * Passes a script's log line to the log manager with optional parameters and tags decoded from
 * JSON. Trouble with either one does not stop the line: it is logged without them.
 */
#include "app/runtime/davoLog.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoLog);

ScriptValue davoLog::handleWithArguments(const ScriptArguments& arguments) {
    std::string level = arguments[1].toString();
    std::string message = arguments[2].toString();

    DAVOLogManager::Parameters parameters;
    if (arguments[3].isString()) {
        std::string error;
        if (auto parsed = Value::parseJSON(arguments[3].toString(), &error)) {
            // Valid JSON of another kind, such as "[1]", is dropped without an alert; only text
            // that cannot be parsed raises one.
            if (parsed->isDictionary()) parameters = std::move(parsed);
        } else {
            DAVOLogManager::logAlert("Unable to decode the parameters JSON. " + error);
        }
    }

    DAVOLogManager::Tags tags;
    if (arguments[4].isString()) {
        std::string error;
        if (auto parsed = Value::parseJSON(arguments[4].toString(), &error)) {
            if (parsed->isArray()) {
                std::vector<std::string> list;
                bool allText = true;
                for (const Value& tag : parsed->asArray()) {
                    // Once one entry is not text, the flag stays false for the rest of the loop.
                    allText = allText && tag.isString();
                    list.push_back(tag.asString());
                }
                // Tags are taken all or none: ["a","b"] gives two tags, but ["a",1] leaves them
                // unset.
                if (allText) tags = std::move(list);
            }
        } else {
            DAVOLogManager::logAlert("Unable to decode the tags JSON. " + error);
        }
    }

    // Only the exact text "insecure" sets the flag; a boolean true or other text leaves it false.
    bool isInsecure = arguments[5].isString() && arguments[5].toString() == "insecure";
    // This comes after both decoding steps, so an alert about bad JSON is issued before the line
    // it belongs to.
    DAVOLogManager::logWithLevel(level, message, parameters, tags, true, isInsecure);
    return VAVIVE::jsTrue();
}
