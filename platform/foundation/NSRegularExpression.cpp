/*
 * Wraps a compiled ICU pattern and reports matches as UTF-16 ranges. The factory compiles the
 * pattern once; the three public queries all go through matches, which converts the UTF-8 text and
 * makes a fresh matcher. ICU errors are not passed on: they end the search, and the ranges found
 * so far are returned.
 */
#include "platform/foundation/NSRegularExpression.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

std::shared_ptr<NSRegularExpression> NSRegularExpression::regularExpressionWithPattern(
    const std::string& pattern, std::uint32_t options) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError error;
    // CaseInsensitive is the one option translated for ICU; other bits are kept in options() but
    // do not affect matching.
    uint32_t flags = (options & CaseInsensitive) ? UREGEX_CASE_INSENSITIVE : 0;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), flags, error, status));
    if (U_FAILURE(status) || !compiled) return nullptr;
    return std::make_shared<NSRegularExpression>(pattern, options, std::move(compiled));
}

NSRegularExpression::NSRegularExpression(std::string pattern, std::uint32_t options,
                                         std::unique_ptr<icu::RegexPattern> compiled)
    : pattern_(std::move(pattern)), options_(options), compiled_(std::move(compiled)) {}

// Defined here because the header just forward-declares RegexPattern, and unique_ptr needs the
// full type to delete it.
NSRegularExpression::~NSRegularExpression() = default;

std::vector<NSRange> NSRegularExpression::matches(const std::string& text, bool firstOnly,
                                                  bool anchored) const {
    std::vector<NSRange> found;
    // The matcher refers to this string without copying it, so it must outlive the matcher.
    // Offsets count UTF-16 units: in "éa" the "a" is at 1, although it is byte 2 of the UTF-8
    // text.
    icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    // A matcher per call: the compiled pattern is shared, matchers are not.
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->matcher(input, status));
    if (U_FAILURE(status) || !matcher) return found;
    // lookingAt demands a match at the start but not one that reaches the end: "ab" on "abc" gives
    // {0, 2}. This branch yields at most one range.
    if (anchored) {
        if (!matcher->lookingAt(status) || U_FAILURE(status)) return found;
        int32_t end = matcher->end(status);
        if (U_SUCCESS(status)) found.push_back(NSRange{0, static_cast<std::size_t>(end)});
        return found;
    }
    while (matcher->find(status) && U_SUCCESS(status)) {
        int32_t start = matcher->start(status);
        int32_t end = matcher->end(status);
        if (U_FAILURE(status)) break;
        // ICU gives an exclusive end, so a match from 3 to 5 becomes location 3, length 2.
        found.push_back(NSRange{static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)});
        // Stopping here spares firstMatchInString a scan of the remaining text.
        if (firstOnly) break;
    }
    return found;
}

std::vector<NSRange> NSRegularExpression::matchesInString(const std::string& text) const {
    return matches(text, false);
}

std::optional<NSRange> NSRegularExpression::firstMatchInString(const std::string& text,
                                                               std::uint32_t matchingOptions) const {
    auto found = matches(text, true, (matchingOptions & Anchored) != 0);
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::size_t NSRegularExpression::numberOfMatchesInString(const std::string& text) const {
    // Builds the full list of ranges just to count it.
    return matches(text, false).size();
}
