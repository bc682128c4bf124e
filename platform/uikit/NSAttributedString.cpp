#include "platform/uikit/NSAttributedString.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"

const std::string NSFontAttributeName = "NSFont";
const std::string NSForegroundColorAttributeName = "NSColor";
const std::string NSBaselineOffsetAttributeName = "NSBaselineOffset";
const std::string NSAttachmentAttributeName = "NSAttachment";
const std::string NSBackgroundColorAttributeName = "NSBackgroundColor";
const std::string NSLinkAttributeName = "NSLink";
const std::string NSUnderlineStyleAttributeName = "NSUnderline";
const std::string NSStrikethroughStyleAttributeName = "NSStrikethrough";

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

NSMutableAttributedString::NSMutableAttributedString(const std::string& text, const NSAttributes& attributes)
    : NSMutableAttributedString(text) {
    setAttributes(attributes, NSRange{0, length()});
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

void NSMutableAttributedString::replaceCharactersInRange(NSRange range,
                                                         const NSMutableAttributedString& replacement) {
    range = clamp(range);
    auto at = std::ptrdiff_t(range.location);
    text_.replace(range.location, range.length, replacement.text_);
    attributes_.erase(attributes_.begin() + at, attributes_.begin() + std::ptrdiff_t(range.end()));
    attributes_.insert(attributes_.begin() + at, replacement.attributes_.begin(),
                       replacement.attributes_.end());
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

void NSMutableAttributedString::setAttributes(const NSAttributes& attributes, NSRange range) {
    range = clamp(range);
    for (std::size_t i = range.location; i < range.end(); ++i) attributes_[i] = attributes;
}

namespace {
template <class T>
bool sameAs(const std::any& a, const std::any& b) {
    return *std::any_cast<T>(&a) == *std::any_cast<T>(&b);
}

bool sameAttributeValue(const std::any& a, const std::any& b) {
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    if (a.type() != b.type()) return false;
    const std::type_info& type = a.type();
    if (type == typeid(int)) return sameAs<int>(a, b);
    if (type == typeid(double)) return sameAs<double>(a, b);
    if (type == typeid(std::uint64_t)) return sameAs<std::uint64_t>(a, b);
    if (type == typeid(bool)) return sameAs<bool>(a, b);
    if (type == typeid(std::string)) return sameAs<std::string>(a, b);
    if (type == typeid(NSParagraphStyle)) return sameAs<NSParagraphStyle>(a, b);
    if (type == typeid(std::shared_ptr<UIFont>)) return sameAs<std::shared_ptr<UIFont>>(a, b);
    if (type == typeid(std::shared_ptr<UIColor>)) return sameAs<std::shared_ptr<UIColor>>(a, b);
    return false;
}

const std::any& valueIn(const NSAttributes& attributes, const std::string& key) {
    static const std::any none;
    auto found = attributes.find(key);
    return found == attributes.end() ? none : found->second;
}
}  // namespace

void NSMutableAttributedString::enumerateAttribute(
    const std::string& key, NSRange range, const std::function<void(const std::any&, NSRange)>& block) const {
    range = clamp(range);
    std::size_t start = range.location;
    while (start < range.end()) {
        const std::any& value = valueIn(attributes_[start], key);
        std::size_t end = start + 1;
        while (end < range.end() && sameAttributeValue(value, valueIn(attributes_[end], key))) ++end;
        block(value, NSRange{start, end - start});
        start = end;
    }
}

void NSMutableAttributedString::enumerateLines(const std::function<void(NSRange, NSRange)>& block) const {
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text_.size()) {
        char16_t unit = text_[i];
        bool terminator =
            unit == u'\n' || unit == u'\r' || unit == u'\u0085' || unit == u'\u2028' || unit == u'\u2029';
        if (!terminator) {
            ++i;
            continue;
        }
        std::size_t after = i + 1;
        if (unit == u'\r' && after < text_.size() && text_[after] == u'\n') ++after;
        block(NSRange{start, i - start}, NSRange{start, after - start});
        start = i = after;
    }
    if (start < text_.size())
        block(NSRange{start, text_.size() - start}, NSRange{start, text_.size() - start});
}

bool NSAttributeValuesEqual(const std::any& a, const std::any& b) {
    return sameAttributeValue(a, b);
}

bool NSAttributesEqual(const NSAttributes& a, const NSAttributes& b) {
    if (a.size() != b.size()) return false;
    for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
        if (left->first != right->first || !sameAttributeValue(left->second, right->second)) return false;
    }
    return true;
}

bool NSMutableAttributedString::isEqualToAttributedString(const NSMutableAttributedString& other) const {
    if (text_ != other.text_) return false;
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
        if (!NSAttributesEqual(attributes_[i], other.attributes_[i])) return false;
    }
    return true;
}
