/*
 * Turns a nested Value into query fields. flatten() walks the tree depth first into field and
 * value pairs, and pairsWithURLEncodeMode() renders each pair as text, percent-encoded on request,
 * into one dictionary.
 */
#include "app/runtime/QueryPairs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {
// A null path marks the top level, where keys stand without brackets. An empty dictionary or array
// adds no pair.
void flattenInto(const std::string* path, const Value& value, std::vector<URLQueryStringPair>& out) {
    if (value.isDictionary()) {
        std::vector<const std::pair<std::string, Value>*> entries;
        for (const auto& entry : value.asDictionary()) entries.push_back(&entry);
        // Sorting by key makes the order of the pairs independent of the dictionary's own order.
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        for (const auto* entry : entries) {
            std::string child = path ? *path + "[" + entry->first + "]" : entry->first;
            flattenInto(&child, entry->second, out);
        }
    } else if (value.isArray()) {
        const auto& array = value.asArray();
        for (std::size_t i = 0; i < array.size(); ++i) {
            std::string child = (path ? *path : std::string("(null)")) + "[" + std::to_string(i) + "]";
            flattenInto(&child, array[i], out);
        }
    } else {
        // Booleans become words here, so description() later meets the text true or false.
        Value leaf = value.isBool() ? Value(value.asBool() ? "true" : "false") : value;
        out.emplace_back(path ? Value(*path) : Value(), std::move(leaf));
    }
}

bool isQueryCharacter(unsigned char c) {
    // RFC 3986 query: unreserved, sub-delims, ":", "@", "/", "?"
    return std::isalnum(c) || std::strchr("-._~!$&'()*+,;=:@/?", c) != nullptr;
}

std::string percentEncode(const std::string& text, const char* alsoAllowed) {
    std::string out;
    // Unsigned, because isalnum is undefined for negative values and %02X would print a
    // sign-extended byte with too many digits.
    for (unsigned char c : text) {
        // strchr also finds the terminating NUL, so without the zero test a NUL byte would pass
        // through instead of becoming %00.
        if (c != 0 && (isQueryCharacter(c) || std::strchr(alsoAllowed, c))) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminator: a space gives %20.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}
}  // namespace

std::vector<URLQueryStringPair> QueryPairs::flatten(const Value& dictionary) {
    std::vector<URLQueryStringPair> out;
    flattenInto(nullptr, dictionary, out);
    return out;
}

Value QueryPairs::pairs(const Value& dictionary) {
    return pairsWithURLEncodeMode(dictionary, false);
}
Value QueryPairs::URLEncodedPairs(const Value& dictionary) {
    return pairsWithURLEncodeMode(dictionary, true);
}

Value QueryPairs::pairsWithURLEncodeMode(const Value& dictionary, bool encode) {
    Value::Dictionary result;
    for (const auto& pair : flatten(dictionary)) {
        std::string field = pair.field.description();
        std::string value = pair.value.description();
        if (encode) {
            // Brackets stay literal in field names but not in values: field a[b] with value x[y]
            // gives a[b] and x%5By%5D.
            field = percentEncode(field, "[].");
            value = percentEncode(value, "");
        }
        result.set(std::move(field), Value(std::move(value)));
    }
    return Value(std::move(result));
}
