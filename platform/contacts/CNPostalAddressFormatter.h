#pragma once

#include <string>

#include "platform/contacts/CNPostalAddress.h"

// Writes an address as it goes on an envelope, one line each for the street, the town line and
// the country:
//
//     <street>
//     <city> <state> <postal code>
//     <country>
//
// Parts of the town line are joined by one space; empty parts and empty lines are left out.
class CNPostalAddressFormatter {
public:
    enum class Style { MailingAddress };

    static std::string stringFromPostalAddress(const CNPostalAddress& address,
                                               Style style = Style::MailingAddress);
};
