#pragma once

#include <initializer_list>
#include <string>

#include "app/runtime/ScriptDataReader.h"
#include "platform/foundation/Value.h"

// How the starred-report and copy-settings rows treat a row dictionary that lacks what they
// need: the first required key that is missing or of another kind is logged as an info line
// and the row is left out, so a card or page never shows a half-filled row.
class TaskRowCheck {
public:
    TaskRowCheck() = delete;

    using Holds = ScriptDataReader::Kind;
    struct Key {
        const char* key;
        Holds holds;
    };

    // True when every key holds its kind; else logs "<row> row is left out: no usable '<key>'".
    static bool isUsable(const std::string& row, const Value& dictionary, std::initializer_list<Key> keys);
    // The top-level keys every list row model reads ("type", "controllerID", the three flags and
    // the "data" dictionary), then the keys of its "data".
    static bool isUsableListRow(const std::string& row, const Value& model,
                                std::initializer_list<Key> dataKeys);
};
