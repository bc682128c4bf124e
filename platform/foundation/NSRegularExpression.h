#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unicode/uversion.h>

#include "platform/foundation/NSRange.h"

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

// A regular expression over UTF-16 text (ICU syntax and matching, with match ranges in UTF-16
// code units). Matching runs on ICU's heap-based engine, so long input cannot overflow the
// stack. Immutable and usable from any thread.
class NSRegularExpression {
public:
    enum Options : std::uint32_t {
        CaseInsensitive = 1u << 0,
    };
    enum MatchingOptions : std::uint32_t {
        // Only a match that starts at the start of the text.
        Anchored = 1u << 0,
    };

    // nullptr when the pattern is not valid.
    static std::shared_ptr<NSRegularExpression> regularExpressionWithPattern(const std::string& pattern,
                                                                             std::uint32_t options = 0);

    const std::string& pattern() const { return pattern_; }
    std::uint32_t options() const { return options_; }

    // Text is UTF-8; ranges are of its UTF-16 form.
    std::vector<NSRange> matchesInString(const std::string& text) const;
    std::optional<NSRange> firstMatchInString(const std::string& text,
                                              std::uint32_t matchingOptions = 0) const;
    std::size_t numberOfMatchesInString(const std::string& text) const;

    NSRegularExpression(std::string pattern, std::uint32_t options,
                        std::unique_ptr<icu::RegexPattern> compiled);
    ~NSRegularExpression();

private:
    std::vector<NSRange> matches(const std::string& text, bool firstOnly, bool anchored = false) const;

    std::string pattern_;
    std::uint32_t options_;
    std::unique_ptr<icu::RegexPattern> compiled_;
};
