/*
 * Writes an address in two passes of one helper that skips empty parts: the town's parts joined by
 * spaces, then the lines by newlines, so an empty town leaves no blank line.
 */
#include "platform/contacts/CNPostalAddressFormatter.h"

#include <vector>

namespace {
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}
}  // namespace

std::string CNPostalAddressFormatter::stringFromPostalAddress(const CNPostalAddress& address, Style) {
    std::string town = joined({address.city, address.state, address.postalCode}, " ");
    return joined({address.street, town, address.country}, "\n");
}
