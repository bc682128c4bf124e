/*
 * Turns the raw arguments of a davoCall into a header dictionary and a body dictionary for a
 * subclass's handle(). Argument 1 is a JSON parcel; JSON cannot carry functions, so they follow
 * from argument 2 on, and strings such as `_function#0` inside the parcel mark where each belongs.
 * Unpacking parses the text, then swaps those strings for wrapped functions, after which the
 * header is split off. Input that fails on the way is logged and answered with false, without
 * reaching handle().
 */
#include "app/runtime/DAVOEnhancedCommandHandler.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "app/runtime/CollectionUtils.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/JSONText.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ProgramFault.h"

DAVOEnhancedCommandHandler::DAVOEnhancedCommandHandler()
    : COMMAND_HEADER_FIELD("_commandHeader"), FIRST_CALLBACK_INDEX(2), FUNCTION_PREFIX("_function#") {}

ScriptValue DAVOEnhancedCommandHandler::handle(const Value&, const Value&) {
    // A subclass that forgot its body is a programming error, not a failure to answer.
    ProgramFault::stop("This method must be overridden");
}

ScriptValue DAVOEnhancedCommandHandler::handleWithArguments(const ScriptArguments& arguments) {
    std::optional<Value> parcel = unpackParcel(arguments);
    if (!parcel) {
        DAVOLogManager::logInfo("Unable to unpack parcel");
        return VAVIVE::jsFalse();
    }
    const Value* header = isParcelValid(*parcel) ? parcel->find(COMMAND_HEADER_FIELD) : nullptr;
    if (!header || !header->isDictionary()) {
        DAVOLogManager::logInfo("The unpacked parcel is in the wrong format");
        return VAVIVE::jsFalse();
    }
    // Copied before the erase, which destroys the entry `header` points to.
    Value headerDictionary = *header;
    parcel->asDictionary().erase(COMMAND_HEADER_FIELD);
    return handle(headerDictionary, *parcel);
}

bool DAVOEnhancedCommandHandler::isParcelValid(const Value& parcel) {
    return parcel.find(COMMAND_HEADER_FIELD) != nullptr;
}

std::optional<Value> DAVOEnhancedCommandHandler::unpackParcel(const ScriptArguments& arguments) {
    std::optional<Value> parcel;
    // A call with the name alone has no parcel text and takes the same exit as text that does not
    // parse.
    if (arguments.size() > 1) parcel = parseJSON(VAVIVE::NSStringWithJSValue(arguments[1]));
    if (!parcel) {
        DAVOLogManager::logInfo("Unable to parse command arguments");
        return std::nullopt;
    }
    // Without functions there is nothing to swap in, so placeholder strings stay in the parcel as
    // plain text.
    if (callbackCount(arguments) == 0) return parcel;

    // Each function is wrapped once; every placeholder naming it shares the handle.
    std::vector<Value> functions;
    for (const ScriptValue& function : callbacks(arguments)) functions.push_back(function.toWrappedValue());
    auto resolve = [&](const Value& value) -> std::optional<Value> {
        std::optional<std::int64_t> index = functionIndex(value);
        // The sign is checked before the cast to unsigned. With two functions, `_function#1` gives
        // the second, while `_function#2` and `_function#-1` stay text.
        if (index && *index >= 0 && static_cast<std::uint64_t>(*index) < functions.size()) {
            return functions[static_cast<std::size_t>(*index)];
        }
        // The value itself, not nothing: for a dictionary entry, nothing would remove the key.
        return value;
    };
    return Value(CollectionUtils::mapValuesRecursively(
        parcel->asDictionary(), [&](const Value& value, const std::string&) { return resolve(value); },
        [&](const Value& element, std::size_t) { return resolve(element); }));
}

std::optional<Value> DAVOEnhancedCommandHandler::parseJSON(const std::string& text) {
    std::string error;
    std::optional<Value> parsed = JSONText::readContainer(text, &error);
    if (!parsed) {
        DAVOLogManager::logInfo(error);
        return std::nullopt;
    }
    // unpackParcel relies on this check when it calls asDictionary() on the result.
    if (!parsed->isDictionary()) return std::nullopt;
    return parsed;
}

std::size_t DAVOEnhancedCommandHandler::callbackCount(const ScriptArguments& arguments) {
    std::size_t count = 0;
    // Only the unbroken run of functions counts: function, number, function gives 1, and no
    // placeholder can reach the last one.
    for (std::size_t i = FIRST_CALLBACK_INDEX;
         i < arguments.size() && VAVIVE::jsValueIsFunction(arguments[i]); ++i) {
        ++count;
    }
    return count;
}

std::vector<ScriptValue> DAVOEnhancedCommandHandler::callbacks(const ScriptArguments& arguments) {
    std::vector<ScriptValue> functions;
    std::size_t count = callbackCount(arguments);
    functions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) functions.push_back(arguments[FIRST_CALLBACK_INDEX + i]);
    return functions;
}

bool DAVOEnhancedCommandHandler::isFunctionPlaceholder(const Value& value) {
    if (!value.isString()) return false;
    const std::string& text = value.asString();
    // Strictly longer than the prefix, so a bare `_function#` is ordinary text.
    return text.size() > FUNCTION_PREFIX.size() &&
           text.compare(0, FUNCTION_PREFIX.size(), FUNCTION_PREFIX) == 0;
}

std::optional<std::int64_t> DAVOEnhancedCommandHandler::functionIndex(const Value& value) {
    if (!isFunctionPlaceholder(value)) return std::nullopt;
    std::string_view digits = std::string_view(value.asString()).substr(FUNCTION_PREFIX.size());
    bool negative = false;
    // from_chars accepts no sign for an unsigned type, so one is taken off first. A second sign,
    // as in `--1`, or a sign with no digits then fails the parse.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Read as unsigned so that the most negative number still fits once the sign is applied.
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // The digits must run to the end of the string: `1a` stops early and is refused, as is a
    // number too large for 64 bits.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    constexpr std::uint64_t kMaximum = std::numeric_limits<std::int64_t>::max();
    if (!negative) {
        if (magnitude > kMaximum) return std::nullopt;
        return static_cast<std::int64_t>(magnitude);
    }
    // The negative range reaches one further than the positive. A magnitude of 9223372036854775808
    // is the minimum itself and is returned directly, since negating it as a signed number would
    // overflow.
    if (magnitude > kMaximum + 1) return std::nullopt;
    return magnitude == kMaximum + 1 ? std::numeric_limits<std::int64_t>::min()
                                     : -static_cast<std::int64_t>(magnitude);
}
