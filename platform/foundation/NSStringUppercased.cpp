/*
 * Upper-cases text through a UTF-16 copy, which ICU may lengthen; the root locale keeps device
 * settings out of it.
 */
#include "platform/foundation/NSStringUppercased.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

std::string NSStringUppercased(std::string_view text) {
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    units.toUpper(icu::Locale::getRoot());
    std::string uppercased;
    units.toUTF8String(uppercased);
    return uppercased;
}
