#include "app/uikit/StringTallyvane.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

std::string StringTallyvane::deletingPrefix(const std::string& text, const std::string& prefix) {
    if (prefix.empty() || text.compare(0, prefix.size(), prefix) != 0) return text;
    if (text.size() == prefix.size()) return std::string();
    // The prefix must end where a character of the text ends.
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    int32_t prefixUnits = icu::UnicodeString::fromUTF8(prefix).length();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return text;
    characters->setText(units);
    if (!characters->isBoundary(prefixUnits)) return text;
    return text.substr(prefix.size());
}
