/*
 * Checks a row model against the keys its kind needs and logs each one that cannot be used. It
 * changes nothing and returns nothing, so the caller goes on with the model either way.
 */
#include "app/expense/page/RowKeyCheck.h"

#include "app/lists/ListItemReader.h"
#include "app/runtime/DAVOLogManager.h"

void RowKeyCheck::reportUnusableKeys(const std::string& type, const Value& model, const Required& required) {
    using Holds = RequiredKey::Holds;
    auto report = [&type](const std::string& key) {
        DAVOLogManager::logHmmm("Row of type '" + type + "' has no usable '" + key + "'; it reads as empty");
    };
    static const RequiredKey kRowKeys[] = {{"controllerID", Holds::Text},
                                           {"isSelectable", Holds::Flag},
                                           {"isDeletable", Holds::Flag},
                                           {"isReadonly", Holds::Flag}};
    for (const auto& key : kRowKeys) {
        if (!ListItemReader::holds(model.find(key.key), key.holds)) report(key.key);
    }
    const Value* data = model.find("data");
    // Without the dictionary there is nothing to look the required keys up in, so one message
    // stands for all of them.
    if (!data || !data->isDictionary()) {
        report("data");
        return;
    }
    for (const auto& key : required) {
        // A conditional key is skipped when its flag is absent, not a Boolean or false.
        if (key.onlyWhen) {
            const Value* flag = data->find(key.onlyWhen);
            if (!flag || !flag->isBool() || !flag->asBool()) continue;
        }
        if (!ListItemReader::holds(data->find(key.key), key.holds)) report(std::string("data.") + key.key);
    }
}
