#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSRange.h"

struct AttributedTextRuns;

// Attribute keys of attributed text and of title text attributes. Values are held in std::any:
// a font as std::shared_ptr<UIFont>, a colour as std::shared_ptr<UIColor>. The keys are made
// once, in NSAttributedString.cpp, not in every file that reads this header; they are for use
// once static initialisation is over.
extern const std::string NSFontAttributeName;
extern const std::string NSForegroundColorAttributeName;
// A number (double) of points; an image attachment as std::shared_ptr<UIImage> on U+FFFC.
extern const std::string NSBaselineOffsetAttributeName;
extern const std::string NSAttachmentAttributeName;
// A colour behind the text; a link as its address (std::string); underline and strikethrough as
// an NSUnderlineStyle value (int).
extern const std::string NSBackgroundColorAttributeName;
extern const std::string NSLinkAttributeName;
extern const std::string NSUnderlineStyleAttributeName;
extern const std::string NSStrikethroughStyleAttributeName;
inline constexpr int NSUnderlineStyleSingle = 1;

using NSAttributes = std::map<std::string, std::any>;

// Attribute values are equal when they are equal numbers, texts or paragraph styles, or the
// same object; dictionaries when they hold equal values under the same keys.
bool NSAttributeValuesEqual(const std::any& a, const std::any& b);
bool NSAttributesEqual(const NSAttributes& a, const NSAttributes& b);

// Text with attributes on ranges of it. Ranges and lengths are in UTF-16 code units, as the
// platform counts them; the text itself is read and written as UTF-8.
class NSMutableAttributedString {
public:
    NSMutableAttributedString() = default;
    explicit NSMutableAttributedString(const std::string& text);
    // The text with these attributes over all of it.
    NSMutableAttributedString(const std::string& text, const NSAttributes& attributes);

    std::string string() const;
    std::size_t length() const { return text_.size(); }
    // The UTF-16 code unit at the index; 0 past the end.
    char16_t characterAtIndex(std::size_t index) const { return index < text_.size() ? text_[index] : 0; }

    // Ranges reaching past the end are cut at the end.
    void addAttribute(const std::string& key, std::any value, NSRange range);
    // Replaces every attribute of the range with these.
    void setAttributes(const NSAttributes& attributes, NSRange range);
    void removeAttribute(const std::string& key, NSRange range);
    void deleteCharactersInRange(NSRange range);
    // The range (cut at the end) replaced by the other string's text and attributes.
    void replaceCharactersInRange(NSRange range, const NSMutableAttributedString& replacement);
    // Text and attributes of the other string added at the end.
    void appendAttributedString(const NSMutableAttributedString& other);
    // The part in the range (cut at the end), with its attributes.
    NSMutableAttributedString attributedSubstringFromRange(NSRange range) const;

    // Empty when the unit at that index has no such attribute or the index is past the end.
    std::any attributeAtIndex(const std::string& key, std::size_t index) const;
    NSAttributes attributesAtIndex(std::size_t index) const;

    // Calls `block` for each run of the range over which the attribute keeps one value (empty
    // where it is absent), in order. Values are the same when they are equal numbers, texts or
    // paragraph styles, or the same object.
    void enumerateAttribute(const std::string& key, NSRange range,
                            const std::function<void(const std::any& value, NSRange run)>& block) const;

    // Calls `block` for each line of the text: the line without its terminator and with it.
    // Lines end at LF, CR, CR LF, U+0085, U+2028 and U+2029; a text ending in a terminator has
    // no empty line after it.
    void enumerateLines(const std::function<void(NSRange line, NSRange enclosing)>& block) const;

    // The same characters with equal attributes everywhere.
    bool isEqualToAttributedString(const NSMutableAttributedString& other) const;

    // The text as the text engine lays it out: a run for each of this string's runs with its
    // font, baseline offset, attachment's size and paragraph style.
    AttributedTextRuns textRuns() const;

    std::shared_ptr<NSMutableAttributedString> mutableCopy() const {
        return std::make_shared<NSMutableAttributedString>(*this);
    }

    // An editing batch: changes inside it are one change to observers. Batches nest.
    void beginEditing() { ++editingDepth_; }
    void endEditing() {
        if (editingDepth_ > 0) --editingDepth_;
    }
    bool isEditing() const { return editingDepth_ > 0; }
    // Repairs attributes after changes (fonts for characters the font lacks, paragraph styles
    // over whole paragraphs). Under the metric text model every font covers every character
    // and paragraph styles apply per character, so nothing needs repair.
    void fixAttributesInRange(NSRange) {}

private:
    // The units from `start` to the next run's start (or the end) have these attributes.
    struct Run {
        std::size_t start;
        NSAttributes attributes;
    };

    NSRange clamp(NSRange range) const;
    // The run holding the unit at `index` (below the length).
    std::size_t runAt(std::size_t index) const;
    std::size_t runEnd(std::size_t run) const;
    // Makes a run start at `index` and returns it; the run count when `index` is the length.
    std::size_t splitAt(std::size_t index);
    // Joins neighbours with interchangeable attributes among runs first..last.
    void mergeRuns(std::size_t first, std::size_t last);
    void shiftRuns(std::size_t from, std::ptrdiff_t by);
    void replaceRuns(NSRange range, const NSMutableAttributedString& replacement);

    std::u16string text_;
    // Cover the text in order, none empty; none when the text is empty.
    std::vector<Run> runs_;
    int editingDepth_ = 0;
};
