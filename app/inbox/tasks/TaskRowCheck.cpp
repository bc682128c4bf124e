/*
 * Checks script dictionaries against a list of required keys and kinds, stopping at the first that
 * fails and logging it.
 */
#include "app/inbox/tasks/TaskRowCheck.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"

bool TaskRowCheck::isUsable(const std::string& row, const Value& dictionary,
                            std::initializer_list<Key> keys) {
    for (const Key& key : keys) {
        // A value that is not a dictionary is treated like one lacking the key, so it fails at the
        // first key. With no keys to check, the result is true.
        if (ScriptDataReader::holds(dictionary.isDictionary() ? dictionary.find(key.key) : nullptr,
                                    key.holds))
            continue;
        DAVOLogManager::logInfo(row + " row is left out: no usable '" + key.key + "'");
        return false;
    }
    return true;
}

bool TaskRowCheck::isUsableListRow(const std::string& row, const Value& model,
                                   std::initializer_list<Key> dataKeys) {
    if (!isUsable(row, model,
                  {{"type", Holds::Text},
                   {"controllerID", Holds::Text},
                   {"isSelectable", Holds::Flag},
                   {"isDeletable", Holds::Flag},
                   {"isReadonly", Holds::Flag},
                   {"data", Holds::Dictionary}}))
        return false;
    // The dereference relies on the check above, which has already established that "data" is
    // present and a dictionary.
    return isUsable(row, *model.find("data"), dataKeys);
}
