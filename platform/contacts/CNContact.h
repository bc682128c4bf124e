#pragma once

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* CNContactGivenNameKey = "givenName";
inline constexpr const char* CNContactFamilyNameKey = "familyName";
inline constexpr const char* CNContactEmailAddressesKey = "emailAddresses";
inline constexpr const char* CNContactPhoneNumbersKey = "phoneNumbers";
inline constexpr const char* CNContactImageDataKey = "imageData";

// A phone number as the user typed it.
struct CNPhoneNumber {
    std::string stringValue;
};

// A value of a contact with its label, such as one e-mail address (text) or phone number.
template <typename ValueType = std::string>
struct CNLabeledValue {
    std::string identifier;
    std::string label;
    ValueType value;
};

// One entry of the address book. The store fills only the fields a fetch asked for.
struct CNContact {
    std::string identifier;
    std::string givenName;
    std::string familyName;
    std::vector<CNLabeledValue<>> emailAddresses;
    std::vector<CNLabeledValue<CNPhoneNumber>> phoneNumbers;
    std::optional<std::string> imageData;
};

// A contact being written; the same fields, all settable.
using CNMutableContact = CNContact;

// One value the user picked on a contact's card.
struct CNContactProperty {
    CNContact contact;
    std::string key;
    std::string value;
    std::string identifier;
};
