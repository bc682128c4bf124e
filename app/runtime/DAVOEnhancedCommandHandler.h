#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime/DAVOCommandHandler.h"
#include "platform/foundation/Value.h"

// Base of the commands that take one JSON parcel instead of positional arguments:
// davoCall(name, parcelText, function0, function1, ...). The parcel is an object holding a
// header object under "_commandHeader" and the command's named values; any text in it of the
// form "_function#<n>" stands for function argument n and is swapped for it before the
// subclass sees the parcel. Subclasses override handle(). Main thread only.
class DAVOEnhancedCommandHandler : public DAVOCommandHandler {
public:
    const std::string COMMAND_HEADER_FIELD;
    const std::size_t FIRST_CALLBACK_INDEX;
    const std::string FUNCTION_PREFIX;

    DAVOEnhancedCommandHandler();

    // Header and parcel are dictionaries; the parcel no longer holds the header, and its
    // placeholders carry the functions (wrapped script values). Every subclass overrides it:
    // the base version stops the program.
    virtual ScriptValue handle(const Value& header, const Value& parcel);

    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

    virtual bool isParcelValid(const Value& parcel);
    // The parsed parcel with its placeholders resolved; nothing (logged) when it cannot be read.
    virtual std::optional<Value> unpackParcel(const ScriptArguments& arguments);
    // A JSON object, or nothing; parser errors are logged.
    virtual std::optional<Value> parseJSON(const std::string& text);
    // The function arguments from FIRST_CALLBACK_INDEX up to the first one that is not a function.
    virtual std::size_t callbackCount(const ScriptArguments& arguments);
    virtual std::vector<ScriptValue> callbacks(const ScriptArguments& arguments);
    virtual bool isFunctionPlaceholder(const Value& value);
    // The number after the prefix of a placeholder (optional sign, digits only); nothing for a
    // placeholder whose rest is not a number and for any other value.
    virtual std::optional<std::int64_t> functionIndex(const Value& value);
};
