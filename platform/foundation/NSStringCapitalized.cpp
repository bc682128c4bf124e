/*
 * Title-cases text through ICU, converting from UTF-8 to UTF-16 and back. The root locale is used
 * for both word breaks and case mapping, so the result does not depend on the device's locale.
 */
#include "platform/foundation/NSStringCapitalized.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

std::string NSStringCapitalized(std::string_view text) {
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    // Without a word iterator the text is returned unchanged.
    if (U_FAILURE(status)) return std::string(text);
    units.toTitle(words.get(), icu::Locale::getRoot());
    std::string capitalized;
    units.toUTF8String(capitalized);
    return capitalized;
}
