#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/runtime/DAVOCommandHandler.h"

class DAVOElement;
class UIColor;

// The frame every element command shares: the count check, the element looked up from item 1,
// the item conversions and the refusal lines that name the element's class. The commands keep no
// state between calls. Main thread only.
class DAVOElementCommand : public DAVOCommandHandler {
protected:
    // The command's own class name, which is the name the scripts call.
    std::string commandName() const;
    // Logs "[%@] Not enough arguments (%d required, %ld provided)" when the list is shorter.
    bool hasEnoughArguments(const ScriptArguments& arguments, int required) const;
    // Item 1 when it is a script number (ToUint32), looked up in the registry; any other item 1
    // logs "[%@] Provided element ID '%@' is not a number" and gives nothing.
    std::shared_ptr<DAVOElement> elementFromArguments(const ScriptArguments& arguments) const;

    // The element's class for refusal lines; "(null)" for none.
    static std::string classNameOf(const std::shared_ptr<DAVOElement>& element);
    // Logs the format filled with the element's class.
    static void refuseAlert(const char* format, const std::shared_ptr<DAVOElement>& element);
    static void refuseInfo(const char* format, const std::shared_ptr<DAVOElement>& element);

    // ToNumber truncated toward zero into 32 bits: NaN gives 0, values past the range the
    // nearest limit.
    static std::int32_t integerWithJSValue(const ScriptValue& value);
    static float floatWithJSValue(const ScriptValue& value);
    // 0xRRGGBB at item `colorIndex`, with the alpha at `alphaIndex` (1 when there is none).
    static std::shared_ptr<UIColor> colorWithArguments(const ScriptArguments& arguments,
                                                       std::size_t colorIndex);
    static std::shared_ptr<UIColor> colorWithArguments(const ScriptArguments& arguments,
                                                       std::size_t colorIndex, std::size_t alphaIndex);
};
