#include "app/uikit/StringTallyvane.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>
#include <optional>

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
    auto expression = DAVOUtils::emailRegex();
    if (!expression) return result;
    for (const NSRange& match : expression->matchesInString(text))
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
