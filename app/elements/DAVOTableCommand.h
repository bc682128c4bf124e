#pragma once

#include <memory>

#include "app/elements/DAVOElementCommand.h"

class DAVOTable;

// The frame of the table commands: item 1 names the table. An identifier naming no element, or
// an element that is not a table, gives no table: the command changes nothing and answers as
// when done.
class DAVOTableCommand : public DAVOElementCommand {
protected:
    std::shared_ptr<DAVOTable> tableFromArguments(const ScriptArguments& arguments) const;
    // ToNumber truncated toward zero into an unsigned 32-bit value: NaN and values below 0 give 0.
    static std::uint32_t unsignedWithJSValue(const ScriptValue& value);
};
