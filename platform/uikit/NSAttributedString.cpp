/*
 * Keeps text as UTF-16 units beside a sorted list of runs, each giving the attributes from its
 * start up to the next run's start. Attribute edits clamp their range, split runs at both of its
 * ends so that whole runs can be changed, and then merge neighbours that have become
 * interchangeable. Replacing, deleting and appending all pass through replaceRuns, which keeps the
 * text and the run starts in step. The lookups depend on two rules that edits must preserve: the
 * first run starts at 0, and no run is empty.
 */
#include "platform/uikit/NSAttributedString.h"

#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

#include "platform/engines/text/AttributedTextRuns.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"

const std::string NSFontAttributeName = "NSFont";
const std::string NSForegroundColorAttributeName = "NSColor";
const std::string NSBaselineOffsetAttributeName = "NSBaselineOffset";
const std::string NSAttachmentAttributeName = "NSAttachment";
const std::string NSBackgroundColorAttributeName = "NSBackgroundColor";
const std::string NSLinkAttributeName = "NSLink";
const std::string NSUnderlineStyleAttributeName = "NSUnderline";
const std::string NSStrikethroughStyleAttributeName = "NSStrikethrough";

namespace {
// Both values must already be known to hold a T: for another type any_cast gives a null pointer,
// which is dereferenced here.
template <class T>
bool sameAs(const std::any& a, const std::any& b) {
    return *std::any_cast<T>(&a) == *std::any_cast<T>(&b);
}

// Fonts and colours are compared by pointer, so two separately made but identical fonts differ. A
// type not listed here is unequal even to itself, as is a NaN double; such runs are not merged.
bool sameAttributeValue(const std::any& a, const std::any& b) {
    // valueIn gives an empty value for a missing key, so two absent attributes count as equal.
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    // The stored type matters: an int 1 and a double 1.0 are different values.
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

// Neighbouring runs are joined only when no reader could tell their values apart: equal values
// that still differ (0 and -0) keep their runs.
bool interchangeable(const NSAttributes& a, const NSAttributes& b) {
    if (!NSAttributesEqual(a, b)) return false;
    // The two maps can be walked in step because equal dictionaries hold the same keys in the same
    // order, with values of the same types.
    for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
        if (left->second.type() == typeid(double) &&
            std::bit_cast<std::uint64_t>(*std::any_cast<double>(&left->second)) !=
                std::bit_cast<std::uint64_t>(*std::any_cast<double>(&right->second)))
            return false;
    }
    return true;
}

// The reference points into the given attributes or to the static empty value, so it must not be
// used after those attributes change or go away.
const std::any& valueIn(const NSAttributes& attributes, const std::string& key) {
    static const std::any none;
    auto found = attributes.find(key);
    return found == attributes.end() ? none : found->second;
}
}  // namespace

NSMutableAttributedString::NSMutableAttributedString(const std::string& text) {
    // Read straight into the units (never more than the bytes), ill-formed UTF-8 as U+FFFD.
    text_.resize(text.size());
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(text_.data()), int32_t(text_.size()), &length, text.data(),
                         int32_t(text.size()), 0xFFFD, nullptr, &status);
    // Shrinks the buffer to the units written: "é" takes two bytes but one unit. ASCII text fills
    // the buffer with no room for a terminator, which ICU reports as a warning, not a failure. A
    // real failure leaves an empty string.
    text_.resize(U_SUCCESS(status) ? std::size_t(length) : 0);
    if (!text_.empty()) runs_.push_back(Run{0, {}});
}

std::string NSMutableAttributedString::string() const {
    std::string out;
    icu::UnicodeString(text_.data(), int32_t(text_.size())).toUTF8String(out);
    return out;
}

NSMutableAttributedString::NSMutableAttributedString(const std::string& text, const NSAttributes& attributes)
    : NSMutableAttributedString(text) {
    // With empty text the range clamps to nothing and the attributes are dropped, as there is no
    // run to hold them.
    setAttributes(attributes, NSRange{0, length()});
}

NSRange NSMutableAttributedString::clamp(NSRange range) const {
    std::size_t start = std::min(range.location, text_.size());
    // The length is limited before it is added, so that a huge one cannot overflow: in a text of
    // 10 units, location 4 with the largest length ends at 10.
    std::size_t end = std::min(text_.size(), start + std::min(range.length, text_.size() - start));
    return {start, end - start};
}

std::size_t NSMutableAttributedString::runAt(std::size_t index) const {
    // Finds the first run starting after the index and steps back one. With starts 0, 5 and 9,
    // index 5 finds the run at 9 and gives run 1. Without a run starting at 0 the subtraction
    // could wrap around.
    auto after = std::upper_bound(runs_.begin(), runs_.end(), index,
                                  [](std::size_t at, const Run& run) { return at < run.start; });
    return std::size_t(after - runs_.begin()) - 1;
}

std::size_t NSMutableAttributedString::runEnd(std::size_t run) const {
    return run + 1 < runs_.size() ? runs_[run + 1].start : text_.size();
}

std::size_t NSMutableAttributedString::splitAt(std::size_t index) {
    if (index >= text_.size()) return runs_.size();
    std::size_t run = runAt(index);
    if (runs_[run].start == index) return run;
    // The new run copies the attributes, so the split alone changes no character's look. Runs
    // behind it move up by one index.
    runs_.insert(runs_.begin() + std::ptrdiff_t(run) + 1, Run{index, runs_[run].attributes});
    return run + 1;
}

void NSMutableAttributedString::mergeRuns(std::size_t first, std::size_t last) {
    if (runs_.empty()) return;
    // Callers may pass the run count as last, when their range reaches the end of the text.
    last = std::min(last, runs_.size() - 1);
    if (first >= last) return;
    // Compacts in place, with kept as the last surviving run. For attributes A A B B it drops run
    // 1, moves run 2 into slot 1, drops run 3 and erases the last two slots. A dropped run needs
    // no other bookkeeping, since the kept one now reaches to the next start.
    std::size_t kept = first;
    for (std::size_t run = first + 1; run <= last; ++run) {
        if (interchangeable(runs_[kept].attributes, runs_[run].attributes)) continue;
        // The comparison avoids moving a run onto itself, which could lose its attributes.
        if (++kept != run) runs_[kept] = std::move(runs_[run]);
    }
    runs_.erase(runs_.begin() + std::ptrdiff_t(kept) + 1, runs_.begin() + std::ptrdiff_t(last) + 1);
}

// The offset is signed because a replacement may shorten the text.
void NSMutableAttributedString::shiftRuns(std::size_t from, std::ptrdiff_t by) {
    for (std::size_t run = from; run < runs_.size(); ++run)
        runs_[run].start = std::size_t(std::ptrdiff_t(runs_[run].start) + by);
}

void NSMutableAttributedString::addAttribute(const std::string& key, std::any value, NSRange range) {
    range = clamp(range);
    if (range.length == 0) return;
    // The start is split first: the split at the end inserts behind it and leaves first valid,
    // while the opposite order would make last stale. On a single run from 0 to 10, the range at 3
    // of length 4 gives runs starting at 0, 3 and 7.
    std::size_t first = splitAt(range.location);
    std::size_t last = splitAt(range.end());
    for (std::size_t run = first; run < last; ++run) runs_[run].attributes[key] = value;
    mergeRuns(first > 0 ? first - 1 : 0, last);
}

void NSMutableAttributedString::removeAttribute(const std::string& key, NSRange range) {
    range = clamp(range);
    if (range.length == 0) return;
    std::size_t first = splitAt(range.location);
    std::size_t last = splitAt(range.end());
    for (std::size_t run = first; run < last; ++run) runs_[run].attributes.erase(key);
    // The merge reaches one run to either side, where the change may have made neighbours alike.
    // Where the key was absent, it also undoes the splits if the attributes equal themselves.
    mergeRuns(first > 0 ? first - 1 : 0, last);
}

void NSMutableAttributedString::setAttributes(const NSAttributes& attributes, NSRange range) {
    range = clamp(range);
    if (range.length == 0) return;
    std::size_t first = splitAt(range.location);
    std::size_t last = splitAt(range.end());
    // One set of attributes will cover the range, so its first run is kept and the others erased.
    // The range is not empty here, so first is below last.
    runs_.erase(runs_.begin() + std::ptrdiff_t(first) + 1, runs_.begin() + std::ptrdiff_t(last));
    runs_[first].attributes = attributes;
    mergeRuns(first > 0 ? first - 1 : 0, first + 1);
}

void NSMutableAttributedString::deleteCharactersInRange(NSRange range) {
    replaceRuns(clamp(range), NSMutableAttributedString());
}

void NSMutableAttributedString::replaceCharactersInRange(NSRange range,
                                                         const NSMutableAttributedString& replacement) {
    range = clamp(range);
    // A string may be given its own text: the runs it is read from are changed on the way.
    if (&replacement == this) {
        NSMutableAttributedString copy(replacement);
        replaceRuns(range, copy);
    } else {
        replaceRuns(range, replacement);
    }
}

void NSMutableAttributedString::replaceRuns(NSRange range, const NSMutableAttributedString& replacement) {
    // Expects a clamped range. Both splits compare with the length of the old text, so the text
    // may be replaced only after them. When appending, both indexes are the run count and nothing
    // is erased.
    std::size_t first = splitAt(range.location);
    std::size_t last = splitAt(range.end());
    runs_.erase(runs_.begin() + std::ptrdiff_t(first), runs_.begin() + std::ptrdiff_t(last));
    // After the erase, first is the run behind the range. It is shifted before the insertion, or
    // the inserted runs would move as well. Replacing 3 units at location 2 by 5 units moves a run
    // from 5 to 7, and the replacement's own run at 1 then lands at 3.
    shiftRuns(first, std::ptrdiff_t(replacement.length()) - std::ptrdiff_t(range.length));
    runs_.insert(runs_.begin() + std::ptrdiff_t(first), replacement.runs_.begin(), replacement.runs_.end());
    for (std::size_t run = first; run < first + replacement.runs_.size(); ++run)
        runs_[run].start += range.location;
    text_.replace(range.location, range.length, replacement.text_);
    // Covers the seams at both ends of the inserted runs; after a deletion the two former outer
    // neighbours meet here.
    mergeRuns(first > 0 ? first - 1 : 0, first + replacement.runs_.size());
}

std::any NSMutableAttributedString::attributeAtIndex(const std::string& key, std::size_t index) const {
    // This check must come before runAt, which needs an index inside the text and has no run to
    // find in an empty one.
    if (index >= text_.size()) return {};
    return valueIn(runs_[runAt(index)].attributes, key);
}

NSAttributes NSMutableAttributedString::attributesAtIndex(std::size_t index) const {
    return index < text_.size() ? runs_[runAt(index)].attributes : NSAttributes();
}

void NSMutableAttributedString::appendAttributedString(const NSMutableAttributedString& other) {
    replaceCharactersInRange(NSRange{length(), 0}, other);
}

NSMutableAttributedString NSMutableAttributedString::attributedSubstringFromRange(NSRange range) const {
    range = clamp(range);
    NSMutableAttributedString part;
    part.text_ = text_.substr(range.location, range.length);
    if (range.length == 0) return part;
    // Starts are clipped to the range and made relative to it: runs at 0 and 4, cut to the range
    // at 2 of length 5, start at 0 and 2 in the part.
    for (std::size_t run = runAt(range.location); run < runs_.size() && runs_[run].start < range.end(); ++run)
        part.runs_.push_back(
            Run{std::max(runs_[run].start, range.location) - range.location, runs_[run].attributes});
    return part;
}

void NSMutableAttributedString::enumerateAttribute(
    const std::string& key, NSRange range, const std::function<void(const std::any&, NSRange)>& block) const {
    range = clamp(range);
    std::size_t start = range.location;
    // The block may change this string: each run is found afresh where the last one ended.
    while (start < std::min(range.end(), text_.size())) {
        // Taken again on each pass because the block may have shortened the text. The range is not
        // moved along when the block inserts or removes text ahead of the current place.
        const std::size_t limit = std::min(range.end(), text_.size());
        std::size_t run = runAt(start);
        // A copy, since a reference into the runs could dangle once the block edits the string.
        std::any value = valueIn(runs_[run].attributes, key);
        std::size_t end = start + 1;
        // A value unequal to itself (one of a kind unknown here) is a run of one unit.
        if (sameAttributeValue(value, value)) {
            end = runEnd(run);
            // Runs that differ only in other attributes are joined into one call. An end below the
            // limit means that another run follows, so run + 1 exists.
            while (end < limit && sameAttributeValue(value, valueIn(runs_[run + 1].attributes, key)))
                end = runEnd(++run);
            end = std::min(end, limit);
        }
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
    // Compared over the pieces where neither side's run changes, wherever each side's runs end.
    for (std::size_t mine = 0, theirs = 0; mine < runs_.size() && theirs < other.runs_.size();) {
        if (!NSAttributesEqual(runs_[mine].attributes, other.runs_[theirs].attributes)) return false;
        std::size_t myEnd = runEnd(mine), theirEnd = other.runEnd(theirs);
        // The side whose run ends first moves on, or both on a tie. With ends at 3 and 7 against 5
        // and 7, the pieces compared are 0 to 3, 3 to 5 and 5 to 7.
        if (myEnd <= theirEnd) ++mine;
        if (theirEnd <= myEnd) ++theirs;
    }
    return true;
}

AttributedTextRuns NSMutableAttributedString::textRuns() const {
    // The text goes out as UTF-8, but the run locations and lengths below stay in UTF-16 units.
    AttributedTextRuns text{string(), {}};
    text.runs.reserve(runs_.size());
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const NSAttributes& attributes = runs_[i].attributes;
        AttributedTextRuns::Run& run = text.runs.emplace_back();
        run.location = runs_[i].start;
        run.length = runEnd(i) - runs_[i].start;
        // any_cast on a pointer gives null for a missing value or one of another type, so such an
        // attribute leaves the run's field as it was made. The same holds for the lookups below.
        if (auto* font = std::any_cast<std::shared_ptr<UIFont>>(&valueIn(attributes, NSFontAttributeName));
            font && *font) {
            // The aliasing constructor points at the inner text font but shares ownership of the
            // whole UIFont, so the font lives at least as long as the run.
            run.font = std::shared_ptr<const TextFont>(*font, &(*font)->textFont());
        }
        if (auto* offset = std::any_cast<double>(&valueIn(attributes, NSBaselineOffsetAttributeName)))
            run.baselineOffset = *offset;
        if (auto* image =
                std::any_cast<std::shared_ptr<UIImage>>(&valueIn(attributes, NSAttachmentAttributeName));
            image && *image) {
            run.attachmentSize = (*image)->size();
        }
        if (auto* paragraph =
                std::any_cast<NSParagraphStyle>(&valueIn(attributes, NSParagraphStyleAttributeName))) {
            run.firstLineHeadIndent = paragraph->firstLineHeadIndent;
            run.headIndent = paragraph->headIndent;
            run.minimumLineHeight = paragraph->minimumLineHeight;
            run.maximumLineHeight = paragraph->maximumLineHeight;
        }
    }
    return text;
}
