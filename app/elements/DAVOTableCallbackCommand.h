#pragma once

#include "app/elements/DAVOTable.h"
#include "app/elements/DAVOTableCommand.h"
#include "app/runtime/VAVIVE.h"

// davoCall(name, table, function): stores one of the table's script functions unchanged (null
// clears it) and reloads nothing; true, false with too few items.
template <void (DAVOTable::*Setter)(const ScriptValue&)>
class DAVOTableCallbackCommand : public DAVOTableCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override {
        if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
        if (auto table = tableFromArguments(arguments)) ((*table).*Setter)(arguments[2]);
        return VAVIVE::jsTrue();
    }
};
