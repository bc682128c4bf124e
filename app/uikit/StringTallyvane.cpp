#include "app/uikit/StringTallyvane.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/html/HTMLAttributedStringRenderer.h"
#include "platform/html/HTMLStyleSheet.h"
#include "platform/uikit/NSTextAlignment.h"
#include "platform/uikit/UIFont.h"

namespace {
const char* const kHTMLStyleSheet =
    "img { height: 130px; width: 175px; } pre { display: block; padding: 4px; background-color: #f0f0f0 ; "
    "font-family: 'Courier'; font-size: 12px; } code { font-size: 12px; font-family: 'Courier'; "
    "background-color: #fafafa; }";

std::unique_ptr<icu::BreakIterator> characterIterator() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return nullptr;
    return characters;
}
// The characters the runtime's e-mail expression, "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}"
// without regard to case, can match before and after its "@", closed over case as the
// expression's own classes are (so the long s and the Kelvin sign count as letters).
struct EmailCharacters {
    icu::UnicodeSet local;
    icu::UnicodeSet domain;
};

const EmailCharacters& emailCharacters() {
    static const EmailCharacters characters = [] {
        auto closedOverCase = [](const char16_t* pattern) {
            UErrorCode status = U_ZERO_ERROR;
            icu::UnicodeSet set(icu::UnicodeString(pattern), status);
            set.closeOver(USET_CASE_INSENSITIVE);
            set.removeAllStrings();
            set.freeze();
            return set;
        };
        return EmailCharacters{closedOverCase(u"[A-Z0-9a-z._%+\\-]"), closedOverCase(u"[A-Za-z0-9.\\-]")};
    }();
    return characters;
}

// The expression's matches, found in linear time. Searched over the whole text, the expression
// tries every start in a long run without spaces and backtracks over the run from each (seconds
// for a few ten thousand characters). A match holds exactly one "@", with local characters
// before it and domain characters after it, and the search would start it at the first local
// character before that "@" not already taken by the previous match. So each "@" in turn gets
// one match attempt anchored there, over the span those characters bound.
// Read from the attributed text made of it, whose units are the ones the ranges count.
std::vector<NSRange> emailAddressRanges(const std::string& text, const NSMutableAttributedString& units) {
    std::vector<NSRange> found;
    // Most texts hold no "@" (a byte no other UTF-8 sequence contains): the expression and the
    // character sets, whose Unicode data cost resident pages, are built for the first that does.
    if (text.find('@') == std::string::npos) return found;
    auto expression = DAVOUtils::emailRegex();
    if (!expression) return found;
    const EmailCharacters& characters = emailCharacters();
    const std::size_t length = units.length();
    auto nextAt = [&](std::size_t from) {
        while (from < length && units.characterAtIndex(from) != u'@') ++from;
        return from;
    };
    std::size_t resume = 0;  // where the search goes on after the previous match
    for (std::size_t at = nextAt(0); at < length; at = nextAt(std::max(at + 1, resume))) {
        std::size_t start = at;
        while (start > resume && characters.local.contains(units.characterAtIndex(start - 1))) --start;
        if (start == at) continue;
        std::size_t end = at + 1;
        while (end < length && characters.domain.contains(units.characterAtIndex(end))) ++end;
        std::string span = units.attributedSubstringFromRange(NSRange{start, end - start}).string();
        if (auto match = expression->firstMatchInString(span, NSRegularExpression::Anchored)) {
            found.push_back(NSRange{start, match->length});
            resume = start + match->length;
        }
    }
    return found;
}
}  // namespace

std::string StringTallyvane::deletingPrefix(const std::string& text, const std::string& prefix) {
    if (prefix.empty() || text.compare(0, prefix.size(), prefix) != 0) return text;
    if (text.size() == prefix.size()) return std::string();
    // The prefix must end where a character of the text ends.
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    int32_t prefixUnits = icu::UnicodeString::fromUTF8(prefix).length();
    auto characters = characterIterator();
    if (!characters) return text;
    characters->setText(units);
    if (!characters->isBoundary(prefixUnits)) return text;
    return text.substr(prefix.size());
}

NSMutableAttributedString StringTallyvane::boldingEmailAddresses(const std::string& text, double fontSize) {
    NSMutableAttributedString result(text);
    for (const NSRange& match : emailAddressRanges(text, result))
        result.addAttribute(NSFontAttributeName, UIFontTallyvane::appFontBoldOfSize(fontSize), match);
    return result;
}

std::string StringTallyvane::insertingSpaces(const std::string& text, int every) {
    // A group size below 1 has no groups to separate.
    if (every < 1 || text.empty()) return text;
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    auto characters = characterIterator();
    if (!characters) return text;
    characters->setText(units);
    icu::UnicodeString result;
    int32_t start = characters->first();
    long count = 0;
    for (int32_t end = characters->next(); end != icu::BreakIterator::DONE;
         start = end, end = characters->next()) {
        if (count > 0 && count % every == 0) result.append(u' ');
        result.append(units, start, end - start);
        ++count;
    }
    std::string spaced;
    result.toUTF8String(spaced);
    return spaced;
}

std::size_t StringTallyvane::characterCount(const std::string& text) {
    if (text.empty()) return 0;
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    auto characters = characterIterator();
    if (!characters) return static_cast<std::size_t>(units.countChar32());
    characters->setText(units);
    std::size_t count = 0;
    characters->first();
    while (characters->next() != icu::BreakIterator::DONE) ++count;
    return count;
}

bool StringTallyvane::isBlank(const std::string& text) {
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    for (int32_t at = 0; at < units.length(); at = units.moveIndex32(at, 1)) {
        if (!u_isUWhiteSpace(units.char32At(at))) return false;
    }
    return true;
}

NSMutableAttributedString StringTallyvane::htmlAttributedString(const std::string& text, const UIFont& font) {
    HTMLRenderingOptions options;
    options.defaultFontFamily = "TallyvaneNeue";
    options.defaultFontSize = font.pointSize();
    options.defaultTextColor = UIColorTallyvane::textBody();
    options.defaultTextAlignment = static_cast<std::uint8_t>(NSTextAlignment::Left);
    options.maxImageSize = {175, 130};
    auto styleSheet = HTMLStyleSheet::styleSheetWithText(kHTMLStyleSheet);
    options.defaultStyleSheet = styleSheet ? styleSheet : HTMLStyleSheet::defaultStyleSheet();

    std::optional<NSMutableAttributedString> rendered =
        HTMLAttributedStringRenderer::attributedStringWithHTMLData(text, options);
    if (!rendered) {
        DAVOLogManager::logWarning(
            "Attempted to process an HTML string to AttributedString, but it returned nil");
        return NSMutableAttributedString();
    }
    NSMutableAttributedString result = std::move(*rendered);
    result.removeAttribute(NSForegroundColorAttributeName, NSRange{0, result.length()});
    return result;
}
