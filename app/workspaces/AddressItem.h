#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/ScriptValue.h"
#include "platform/foundation/Value.h"

// The address form's model: the scripts' dictionary, read afresh by every getter, with a fixed
// default for a key that is absent or of another type. Country and state entries are
// dictionaries of texts with a "name" (shown) and a "code" (reported); a list holding anything
// else counts as absent as a whole. Only named entries make rows, and the codes come from the
// same named entries, so an entry without a name cannot shift the codes of the rows after it.
class AddressItem {
public:
    using Entry = std::map<std::string, std::string>;

    struct Keys {
        static constexpr const char* isStateVisible = "isStateVisible";
        static constexpr const char* saveAddressCallback = "saveAddressCallback";
        static constexpr const char* saveTempDataCallback = "saveTempDataCallback";
        static constexpr const char* isStateListVisibleCallback = "isStateListVisibleCallback";
        static constexpr const char* countryList = "countryList";
        static constexpr const char* stateList = "stateList";
        static constexpr const char* street = "street";
        static constexpr const char* city = "city";
        static constexpr const char* state = "state";
        static constexpr const char* zip = "zip";
        static constexpr const char* country = "country";
        static constexpr const char* code = "code";
        static constexpr const char* name = "name";
        static constexpr const char* streetPlaceholder = "streetPlaceholder";
        static constexpr const char* cityPlaceholder = "cityPlaceholder";
        static constexpr const char* zipCodePlaceholder = "zipCodePlaceholder";
        static constexpr const char* countryPlaceholder = "countryPlaceholder";
        static constexpr const char* statePlaceholder = "statePlaceholder";
        // The preselected entries.
        static constexpr const char* selectedState = "state";
        static constexpr const char* selectedCountry = "country";
    };

    explicit AddressItem(Value data = Value(Value::Dictionary())) : data_(std::move(data)) {}

    const Value& data() const { return data_; }

    std::string street() const { return ScriptDataReader::requiredString(data_, Keys::street); }
    std::string city() const { return ScriptDataReader::requiredString(data_, Keys::city); }
    std::string zip() const { return ScriptDataReader::requiredString(data_, Keys::zip); }
    std::string streetPlaceholder() const {
        return ScriptDataReader::requiredString(data_, Keys::streetPlaceholder);
    }
    std::string cityPlaceholder() const {
        return ScriptDataReader::requiredString(data_, Keys::cityPlaceholder);
    }
    std::string zipCodePlaceholder() const {
        return ScriptDataReader::requiredString(data_, Keys::zipCodePlaceholder);
    }
    std::string countryPlaceholder() const {
        return ScriptDataReader::requiredString(data_, Keys::countryPlaceholder);
    }
    std::string statePlaceholder() const {
        return ScriptDataReader::requiredString(data_, Keys::statePlaceholder);
    }
    Entry country() const { return entry(Keys::selectedCountry); }
    Entry state() const { return entry(Keys::selectedState); }
    std::vector<Entry> countryList() const { return entries(Keys::countryList); }
    std::vector<Entry> stateList() const { return entries(Keys::stateList); }
    std::vector<std::string> countryNames() const { return names(countryList()); }
    std::vector<std::string> stateNames() const { return names(stateList()); }
    // The "code" of the named entry shown at that row; "" when it has none or there is no row.
    std::string countryCode(long row) const { return code(countryList(), row); }
    std::string stateCode(long row) const { return code(stateList(), row); }
    bool isStateVisible() const;
    ScriptValue saveAddressCallback() const { return function(Keys::saveAddressCallback); }
    ScriptValue saveTempDataCallback() const { return function(Keys::saveTempDataCallback); }
    ScriptValue isStateListVisibleCallback() const { return function(Keys::isStateListVisibleCallback); }

    // Entries of a list that has been read: named ones in order, their names, a row's code.
    static std::vector<Entry> namedEntries(const std::vector<Entry>& list);
    static std::vector<std::string> names(const std::vector<Entry>& list);
    static std::string code(const std::vector<Entry>& list, long row);
    // A list of dictionaries of texts; nothing when any part of it is something else.
    static std::optional<std::vector<Entry>> entriesOf(const Value* list);

private:
    Entry entry(std::string_view key) const;
    std::vector<Entry> entries(std::string_view key) const;
    ScriptValue function(std::string_view key) const;

    Value data_;
};
