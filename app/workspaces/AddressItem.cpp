/*
 * Reads the address dictionary by key and falls back to a default whenever the type does not fit.
 * Single entries and lists both pass through entryOf, which decides what counts as an entry. Names
 * and codes both go through namedEntries, so a row number means the same in either.
 */
#include "app/workspaces/AddressItem.h"

#include <optional>

namespace {
// One value that is not text rejects the dictionary as a whole. An empty dictionary is still an
// entry, just one without a name.
std::optional<AddressItem::Entry> entryOf(const Value& value) {
    if (!value.isDictionary()) return std::nullopt;
    AddressItem::Entry entry;
    for (const auto& [key, item] : value.asDictionary()) {
        if (!item.isString()) return std::nullopt;
        entry[key] = item.asString();
    }
    return entry;
}
}  // namespace

bool AddressItem::isStateVisible() const {
    const Value* value = data_.find(Keys::isStateVisible);
    return value && value->isBool() && value->asBool();
}

std::vector<AddressItem::Entry> AddressItem::namedEntries(const std::vector<Entry>& list) {
    std::vector<Entry> named;
    for (const auto& entry : list) {
        if (entry.contains(Keys::name)) named.push_back(entry);
    }
    return named;
}

std::vector<std::string> AddressItem::names(const std::vector<Entry>& list) {
    std::vector<std::string> names;
    for (const auto& entry : namedEntries(list)) names.push_back(entry.at(Keys::name));
    return names;
}

// The row counts named entries only: with {code "A"} followed by {name "X", code "B"}, row 0 gives
// "B".
std::string AddressItem::code(const std::vector<Entry>& list, long row) {
    auto named = namedEntries(list);
    if (row < 0 || static_cast<std::size_t>(row) >= named.size()) return "";
    auto found = named[static_cast<std::size_t>(row)].find(Keys::code);
    return found == named[static_cast<std::size_t>(row)].end() ? "" : found->second;
}

// An empty array gives an empty list, whereas a null pointer, another type or a single bad element
// gives nothing.
std::optional<std::vector<AddressItem::Entry>> AddressItem::entriesOf(const Value* list) {
    if (!list || !list->isArray()) return std::nullopt;
    std::vector<Entry> entries;
    for (const auto& value : list->asArray()) {
        auto entry = entryOf(value);
        if (!entry) return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

AddressItem::Entry AddressItem::entry(std::string_view key) const {
    const Value* value = data_.find(key);
    if (!value) return {};
    return entryOf(*value).value_or(Entry());
}

std::vector<AddressItem::Entry> AddressItem::entries(std::string_view key) const {
    return entriesOf(data_.find(key)).value_or(std::vector<Entry>());
}

// An absent function comes back as a default ScriptValue, which callers must test before calling.
ScriptValue AddressItem::function(std::string_view key) const {
    const Value* value = data_.find(key);
    if (!value || !value->isScript()) return {};
    return ScriptValue::fromWrappedValue(*value);
}
