/*
 * Turns a text into markdown ranges by calling a JavaScript worklet and checking what it returns.
 * The parser id finds the worklet, the runtime materialises and calls it, and rangesFrom converts
 * the result. An output of the wrong shape rejects the whole result with a warning, while a range
 * with an impossible position is dropped alone. The outcome is kept with its text and id, so an
 * identical request is answered without running the worklet.
 */
#include "app/hybrid/markdown/MarkdownParser.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "app/hybrid/markdown/MarkdownGlobal.h"
#include "platform/jshost/RCTLog.h"
#include "platform/jshost/Serializable.h"
#include "platform/jshost/WorkletRuntime.h"
#include "platform/uikit/UITextEditingState.h"

namespace {
// The parser's output does not have the agreed shape; the text says where.
class SchemaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A missing key gives a reference to a static value, so the returned reference does not dangle and
// the type checks of the callers reject it.
const Value& member(const Value& element, const char* key) {
    static const Value undefined;
    const Value* found = element.find(key);
    return found ? *found : undefined;
}

double numberOf(const Value& element, const char* key) {
    const Value& value = member(element, key);
    if (!value.isNumber()) throw SchemaError(std::string("\"") + key + "\" is not a number");
    return value.asDouble();
}

// Truncated toward zero to 32 bits; nullopt when that cannot be done (NaN, infinite, too
// large), which the caller treats as a bad position.
std::optional<std::int32_t> int32Of(double number) {
    // 2.9 becomes 2 and -0.5 becomes 0. The finite and range checks come before the cast because
    // converting a double that does not fit is undefined.
    double truncated = std::trunc(number);
    if (!std::isfinite(truncated) || truncated < INT32_MIN || truncated > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(truncated);
}

std::vector<MarkdownRange> rangesFrom(const Value& result, std::size_t textLength) {
    if (!result.isArray()) throw SchemaError("the result is not an array");
    std::vector<MarkdownRange> ranges;
    for (const Value& element : result.asArray()) {
        if (!element.isDictionary()) throw SchemaError("an element is not an object");
        const Value& type = member(element, "type");
        if (!type.isString()) throw SchemaError("\"type\" is not a string");
        double start = numberOf(element, "start");
        double length = numberOf(element, "length");
        // An absent depth counts as 1. One that is present must be a number, or the whole result
        // is rejected.
        std::optional<std::int32_t> depth = 1;
        if (element.find("depth")) depth = int32Of(numberOf(element, "depth"));
        auto location = int32Of(start);
        auto count = int32Of(length);
        if (!location || !count || !depth) continue;
        if (*count == 0 || *location < 0 || *count < 0 || *depth < 0) continue;
        // Added in 64 bits, since two large 32-bit values could overflow. In a text of 10 units,
        // start 8 with length 2 is kept and start 8 with length 3 is dropped.
        if (std::int64_t(*location) + std::int64_t(*count) > std::int64_t(textLength)) continue;
        ranges.emplace_back(type.asString(), NSRange{std::size_t(*location), std::size_t(*count)},
                            std::uint64_t(*depth));
    }
    return ranges;
}

const MarkdownRanges& emptyRanges() {
    static const MarkdownRanges empty = std::make_shared<const std::vector<MarkdownRange>>();
    return empty;
}
}  // namespace

MarkdownRanges MarkdownParser::parse(const std::string& text, int parserId) {
    std::lock_guard lock(mutex_);
    // The lock stays held while the worklet runs, so a second thread asking for the same text
    // waits and then gets the kept result. Both stored values start empty, so the first call never
    // matches.
    if (prevText_ == text && prevParserId_ == parserId) return prevMarkdownRanges_;

    auto runtime = tallyvane::livemarkdown::getMarkdownRuntime();
    // Returned without being stored, so the same text is parsed properly once a runtime has been
    // set.
    if (!runtime) return std::make_shared<const std::vector<MarkdownRange>>();

    MarkdownRanges ranges = emptyRanges();
    std::shared_ptr<Serializable> worklet;
    try {
        worklet = tallyvane::livemarkdown::getMarkdownWorklet(parserId);
    } catch (const std::out_of_range&) {
        worklet = nullptr;
    }
    if (worklet) {
        // The lambda writes to locals of this method, which are read straight after the call. If
        // it returns early, ranges still holds the shared empty result, and that is stored like
        // any other.
        runtime->runGuarded([&](JSRuntime& engine) {
            std::string error;
            Value function = runtime->materialise(engine, *worklet, &error);
            if (function.isNull()) return;
            Value result = engine.call(function, {Value(text)}, &error);
            if (!error.empty()) return;  // the parser threw
            try {
                ranges = std::make_shared<const std::vector<MarkdownRange>>(
                    rangesFrom(result, UITextEditingState::utf16Length(text)));
            } catch (const SchemaError& e) {
                RCTLogWarn(std::string("[LiveMarkdown] Incorrect schema of worklet parser output: ") +
                           e.what());
            }
        });
    }

    prevText_ = text;
    prevParserId_ = parserId;
    prevMarkdownRanges_ = ranges;
    return ranges;
}
