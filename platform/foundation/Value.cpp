#include "platform/foundation/Value.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace {
const std::string kEmptyString;
const Value::Data kEmptyData;
const Value::Array kEmptyArray;
const Value::Dictionary kEmptyDictionary;

// Objects with more keys than this are checked for repeated keys through a hash set.
constexpr std::size_t kLinearKeyCheckLimit = 16;
}  // namespace

Value::Value(unsigned long i) {
    if (i > static_cast<unsigned long>(std::numeric_limits<std::int64_t>::max())) {
        storage_ = Number{static_cast<double>(i)};
    } else {
        storage_ = Number{static_cast<std::int64_t>(i)};
    }
}

Value::Value(Array a) : storage_(std::make_shared<Array>(std::move(a))) {}
Value::Value(Dictionary d) : storage_(std::make_shared<Dictionary>(std::move(d))) {}

Value::Kind Value::kind() const {
    return static_cast<Kind>(storage_.index());
}

bool Value::isInteger() const {
    auto* n = std::get_if<Number>(&storage_);
    return n && std::holds_alternative<std::int64_t>(n->n);
}

bool Value::asBool() const {
    auto* b = std::get_if<bool>(&storage_);
    return b && *b;
}

double Value::asDouble() const {
    auto* n = std::get_if<Number>(&storage_);
    if (!n) return 0;
    if (auto* i = std::get_if<std::int64_t>(&n->n)) return static_cast<double>(*i);
    return std::get<double>(n->n);
}

std::int64_t Value::asInt64() const {
    auto* n = std::get_if<Number>(&storage_);
    if (!n) return 0;
    if (auto* i = std::get_if<std::int64_t>(&n->n)) return *i;
    double d = std::get<double>(n->n);
    if (!std::isfinite(d)) return 0;
    if (d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

const std::string& Value::asString() const {
    auto* s = std::get_if<std::string>(&storage_);
    return s ? *s : kEmptyString;
}

const Value::Data& Value::asData() const {
    auto* d = std::get_if<Data>(&storage_);
    return d ? *d : kEmptyData;
}

const Value::Array& Value::asArray() const {
    auto* a = std::get_if<std::shared_ptr<Array>>(&storage_);
    return a ? **a : kEmptyArray;
}

Value::Array& Value::asArray() {
    if (!isArray()) storage_ = std::make_shared<Array>();
    detach();
    return *std::get<std::shared_ptr<Array>>(storage_);
}

const Value::Dictionary& Value::asDictionary() const {
    auto* d = std::get_if<std::shared_ptr<Dictionary>>(&storage_);
    return d ? **d : kEmptyDictionary;
}

Value::Dictionary& Value::asDictionary() {
    if (!isDictionary()) storage_ = std::make_shared<Dictionary>();
    detach();
    return *std::get<std::shared_ptr<Dictionary>>(storage_);
}

std::shared_ptr<ScriptObject> Value::asScript() const {
    auto* s = std::get_if<std::shared_ptr<ScriptObject>>(&storage_);
    return s ? *s : nullptr;
}

void Value::detach() {
    if (auto* a = std::get_if<std::shared_ptr<Array>>(&storage_)) {
        if (a->use_count() > 1) *a = std::make_shared<Array>(**a);
    } else if (auto* d = std::get_if<std::shared_ptr<Dictionary>>(&storage_)) {
        if (d->use_count() > 1) *d = std::make_shared<Dictionary>(**d);
    }
}

const Value* Value::find(std::string_view key) const {
    return asDictionary().find(key);
}

bool operator==(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Value::Kind::Null:
            return true;
        case Value::Kind::Boolean:
            return a.asBool() == b.asBool();
        case Value::Kind::Number:
            if (a.isInteger() && b.isInteger()) return a.asInt64() == b.asInt64();
            return a.asDouble() == b.asDouble();
        case Value::Kind::String:
            return a.asString() == b.asString();
        case Value::Kind::Data:
            return a.asData() == b.asData();
        case Value::Kind::Array:
            return a.asArray() == b.asArray();
        case Value::Kind::Dictionary:
            return a.asDictionary() == b.asDictionary();
        case Value::Kind::Script:
            return a.asScript() == b.asScript();
    }
    return false;
}

namespace {
std::string numberText(double d) {
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
    if (d == std::trunc(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string Value::description() const {
    switch (kind()) {
        case Kind::Null:
            return "<null>";
        case Kind::Boolean:
            return asBool() ? "1" : "0";
        case Kind::Number:
            return isInteger() ? std::to_string(asInt64()) : numberText(asDouble());
        case Kind::String:
            return asString();
        case Kind::Data:
            return "<data " + std::to_string(asData().size()) + " bytes>";
        case Kind::Script:
            return "<script value>";
        case Kind::Array:
        case Kind::Dictionary:
            try {
                return toJSON();
            } catch (const JSONWriteError&) {
                return isArray() ? "<array>" : "<dictionary>";
            }
    }
    return {};
}

// ---- Dictionary

Value::Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    for (const auto& [k, v] : entries) set(k, v);
}

const Value* Value::Dictionary::find(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

Value* Value::Dictionary::find(std::string_view key) {
    for (auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

void Value::Dictionary::set(std::string key, Value value) {
    if (Value* existing = find(key)) {
        *existing = std::move(value);
    } else {
        entries_.emplace_back(std::move(key), std::move(value));
    }
}

bool Value::Dictionary::erase(std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

Value& Value::Dictionary::operator[](std::string_view key) {
    if (Value* existing = find(key)) return *existing;
    entries_.emplace_back(std::string(key), Value());
    return entries_.back().second;
}

// ---- JSON reading (simdjson) and writing (nlohmann-json)

namespace {
Value fromElement(simdjson::dom::element element) {
    using simdjson::dom::element_type;
    switch (element.type()) {
        case element_type::NULL_VALUE:
            return Value();
        case element_type::BOOL:
            return Value(bool(element.get_bool().value_unsafe()));
        case element_type::INT64:
            return Value(static_cast<long long>(element.get_int64().value_unsafe()));
        case element_type::UINT64:
            return Value(static_cast<unsigned long>(element.get_uint64().value_unsafe()));
        case element_type::DOUBLE:
            return Value(element.get_double().value_unsafe());
        case element_type::STRING:
            return Value(element.get_string().value_unsafe());
        case element_type::ARRAY: {
            simdjson::dom::array array = element.get_array().value_unsafe();
            Value::Array result;
            result.reserve(array.size());
            for (simdjson::dom::element child : array) result.push_back(fromElement(child));
            return Value(std::move(result));
        }
        case element_type::OBJECT: {
            simdjson::dom::object object = element.get_object().value_unsafe();
            Value::Dictionary result;
            std::size_t count = object.size();
            result.reserve(count);
            if (count <= kLinearKeyCheckLimit) {
                for (auto field : object) result.set(std::string(field.key), fromElement(field.value));
            } else {
                // Repeated keys: the last one wins, in the place of the first.
                std::unordered_set<std::string_view> seen;
                for (auto field : object) {
                    if (seen.insert(field.key).second) {
                        result.set(std::string(field.key), fromElement(field.value));
                    } else {
                        *result.find(field.key) = fromElement(field.value);
                    }
                }
            }
            return Value(std::move(result));
        }
    }
    return Value();
}

// Only for texts simdjson refuses for their numbers alone: integers wider than 64 bits are
// valid JSON (JSON.stringify(1e20) writes one) and are read as the nearest double.
Value fromNlohmann(const nlohmann::ordered_json& json) {
    using nlohmann::ordered_json;
    switch (json.type()) {
        case ordered_json::value_t::boolean:
            return Value(json.get<bool>());
        case ordered_json::value_t::number_integer:
            return Value(static_cast<long long>(json.get<std::int64_t>()));
        case ordered_json::value_t::number_unsigned:
            return Value(static_cast<unsigned long>(json.get<std::uint64_t>()));
        case ordered_json::value_t::number_float:
            return Value(json.get<double>());
        case ordered_json::value_t::string:
            return Value(json.get_ref<const std::string&>());
        case ordered_json::value_t::array: {
            Value::Array result;
            result.reserve(json.size());
            for (const auto& child : json) result.push_back(fromNlohmann(child));
            return Value(std::move(result));
        }
        case ordered_json::value_t::object: {
            Value::Dictionary result;
            for (const auto& [key, child] : json.items()) result.set(key, fromNlohmann(child));
            return Value(std::move(result));
        }
        default:
            return Value();
    }
}

nlohmann::ordered_json toNlohmann(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Boolean:
            return value.asBool();
        case Value::Kind::Number: {
            if (value.isInteger()) return value.asInt64();
            double d = value.asDouble();
            if (d == std::trunc(d) && std::fabs(d) < 9007199254740992.0) return static_cast<std::int64_t>(d);
            return d;
        }
        case Value::Kind::String:
            return value.asString();
        case Value::Kind::Array: {
            auto result = nlohmann::ordered_json::array();
            for (const Value& element : value.asArray()) result.push_back(toNlohmann(element));
            return result;
        }
        case Value::Kind::Dictionary: {
            auto result = nlohmann::ordered_json::object();
            for (const auto& [key, element] : value.asDictionary()) result[key] = toNlohmann(element);
            return result;
        }
        case Value::Kind::Data:
            throw JSONWriteError("Invalid type in JSON write (data)");
        case Value::Kind::Script:
            throw JSONWriteError("Invalid type in JSON write (script value)");
    }
    return nullptr;
}
}  // namespace

std::optional<Value> Value::parseJSON(std::string_view text, std::string* error) {
    thread_local simdjson::dom::parser parser;
    simdjson::padded_string padded(text);
    simdjson::dom::element root;
    auto code = parser.parse(padded).get(root);
    // The fallback reader takes a NUL for the end of the text: "123\0abc" would read as 123.
    // No JSON text holds a raw NUL, so such a text is refused as simdjson refused it.
    if (code == simdjson::NUMBER_ERROR && text.find('\0') == std::string_view::npos) {
        // nlohmann parses without recursion; the conversion recurses, so nesting deeper than
        // simdjson's own limit is refused as simdjson would.
        bool tooDeep = false;
        std::size_t maxDepth = parser.max_depth();
        auto json = nlohmann::ordered_json::parse(
            text,
            [&](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
                if (static_cast<std::size_t>(depth) >= maxDepth) tooDeep = true;
                return !tooDeep;
            },
            false);
        if (!json.is_discarded() && !tooDeep) return fromNlohmann(json);
    }
    if (code) {
        if (error) *error = simdjson::error_message(code);
        return std::nullopt;
    }
    return fromElement(root);
}

std::string Value::toJSON(bool pretty) const {
    return toNlohmann(*this).dump(pretty ? 2 : -1, ' ', false,
                                  nlohmann::ordered_json::error_handler_t::replace);
}
