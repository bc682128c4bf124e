#include "platform/uikit/NSAttributedString.h"

#include <unicode/unistr.h>

#include <algorithm>

NSMutableAttributedString::NSMutableAttributedString(const std::string& text) {
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    text_.assign(reinterpret_cast<const char16_t*>(units.getBuffer()), std::size_t(units.length()));
    attributes_.resize(text_.size());
}

std::string NSMutableAttributedString::string() const {
    std::string out;
    icu::UnicodeString(text_.data(), int32_t(text_.size())).toUTF8String(out);
    return out;
}

NSRange NSMutableAttributedString::clamp(NSRange range) const {
    std::size_t start = std::min(range.location, text_.size());
    std::size_t end = std::min(text_.size(), start + std::min(range.length, text_.size() - start));
    return {start, end - start};
}

void NSMutableAttributedString::addAttribute(const std::string& key, std::any value, NSRange range) {
    range = clamp(range);
    for (std::size_t i = range.location; i < range.end(); ++i) attributes_[i][key] = value;
}

void NSMutableAttributedString::removeAttribute(const std::string& key, NSRange range) {
    range = clamp(range);
    for (std::size_t i = range.location; i < range.end(); ++i) attributes_[i].erase(key);
}

void NSMutableAttributedString::deleteCharactersInRange(NSRange range) {
    range = clamp(range);
    text_.erase(range.location, range.length);
    attributes_.erase(attributes_.begin() + std::ptrdiff_t(range.location),
                      attributes_.begin() + std::ptrdiff_t(range.end()));
}

std::any NSMutableAttributedString::attributeAtIndex(const std::string& key, std::size_t index) const {
    if (index >= attributes_.size()) return {};
    auto found = attributes_[index].find(key);
    return found == attributes_[index].end() ? std::any() : found->second;
}

NSAttributes NSMutableAttributedString::attributesAtIndex(std::size_t index) const {
    return index < attributes_.size() ? attributes_[index] : NSAttributes();
}

void NSMutableAttributedString::appendAttributedString(const NSMutableAttributedString& other) {
    text_ += other.text_;
    attributes_.insert(attributes_.end(), other.attributes_.begin(), other.attributes_.end());
}

NSMutableAttributedString NSMutableAttributedString::attributedSubstringFromRange(NSRange range) const {
    range = clamp(range);
    NSMutableAttributedString part;
    part.text_ = text_.substr(range.location, range.length);
    part.attributes_.assign(attributes_.begin() + std::ptrdiff_t(range.location),
                            attributes_.begin() + std::ptrdiff_t(range.end()));
    return part;
}
