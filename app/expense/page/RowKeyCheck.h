#pragma once

#include <string>
#include <vector>

#include "app/lists/ListItemReader.h"
#include "platform/foundation/Value.h"

// How the expense pages' row tables treat a row model that lacks what it needs: each required
// key that is missing or of another type is logged once, when the model is made, and the model
// then reads it as the empty value of its type (ListItemReader's rule).
class RowKeyCheck {
public:
    RowKeyCheck() = delete;

    // A key a row kind needs in "data", and the kind of value it must hold; with `onlyWhen`,
    // only while that flag of "data" is true.
    struct RequiredKey {
        using Holds = ListItemReader::Kind;
        const char* key;
        Holds holds;
        const char* onlyWhen = nullptr;
    };
    using Required = std::vector<RequiredKey>;

    // The four top-level keys besides "type", the "data" dictionary, then each of `required`.
    static void reportUnusableKeys(const std::string& type, const Value& model, const Required& required);
};
