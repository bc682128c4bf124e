/*
 * Lower-cases text through a UTF-16 copy; naming the root locale keeps the result independent of
 * the device's settings.
 */
#include "platform/foundation/NSStringLowercased.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

std::string NSStringLowercased(std::string_view text) {
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    units.toLower(icu::Locale::getRoot());
    std::string lowercased;
    units.toUTF8String(lowercased);
    return lowercased;
}
