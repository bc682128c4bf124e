/*
 * Breaks text into lines by a simple width model: each grapheme's advance comes from the font's
 * point size, not from glyph data. The layout method first measures all graphemes, then walks
 * ICU's line break segments and feeds their graphemes to a LineBuilder, which makes the fragments.
 * Offsets count UTF-16 units of the converted text, not bytes of the UTF-8 input.
 */
#include "platform/uikit/MetricTextLayoutBackend.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

namespace {

// Slack for summed advances, so that a line that fits exactly is not wrapped by rounding.
constexpr double kEpsilon = 1e-9;

struct Grapheme {
    int32_t start;
    double advance;
    bool blank;  // white space or a line break: hangs at the end of a line
};

// Break iterators are costly to make and not thread-safe to share: one pair per thread.
icu::BreakIterator& iterator(bool lines) {
    // The pair outlives the call and keeps its last text, so callers set the text before walking
    // it.
    thread_local std::unique_ptr<icu::BreakIterator> characters, lineBreaks;
    auto& slot = lines ? lineBreaks : characters;
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(lines ? icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)
                         : icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) slot.reset();
    }
    return *slot;
}

bool isLineBreak(UChar32 c) {
    return c == '\n' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

Grapheme measure(const icu::UnicodeString& text, int32_t start, int32_t end, const UIFont& font) {
    UChar32 first = text.char32At(start);
    bool wide = false;
    // The whole cluster is scanned because U+FE0F follows its base: U+2764 alone is narrow, U+2764
    // U+FE0F is wide.
    for (int32_t i = start; i < end; i = text.moveIndex32(i, 1)) {
        UChar32 c = text.char32At(i);
        if (c == 0xFE0F || u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION)) wide = true;
    }
    int eastAsianWidth = u_getIntPropertyValue(first, UCHAR_EAST_ASIAN_WIDTH);
    if (eastAsianWidth == U_EA_WIDE || eastAsianWidth == U_EA_FULLWIDTH) wide = true;

    double size = font.pointSize();
    int8_t type = u_charType(first);
    // This test comes before the control character one, since LF and CR are control characters too
    // and would otherwise not count as blank.
    if (isLineBreak(first)) return {start, 0, true};
    if (type == U_CONTROL_CHAR || type == U_FORMAT_CHAR) return {start, 0, false};
    // At 20 points a wide grapheme takes 20, a regular one 10 and a bold one 11.
    double advance = wide ? size : size * (font.isBold() ? 0.55 : 0.5);
    return {start, advance, static_cast<bool>(u_isUWhiteSpace(first))};
}

// Gathers graphemes, placed in text order, into lines. The pen counts every advance, while the
// used width stops at the last grapheme that is not blank, so hanging blanks do not widen the
// fragment. Each line starts where the last one ended.
class LineBuilder {
public:
    LineBuilder(double lineHeight, int maxLines) : lineHeight_(lineHeight), maxLines_(maxLines) {}

    bool full() const { return maxLines_ > 0 && static_cast<int>(lines_.size()) >= maxLines_; }
    bool lineIsEmpty() const { return empty_; }
    double pen() const { return pen_; }

    void place(const Grapheme& g) {
        pen_ += g.advance;
        if (!g.blank) used_ = pen_;
        empty_ = false;
    }

    void close(int32_t end) {
        // Once the limit is reached the start stays put, so the remaining text is left out of the
        // result.
        if (full()) return;
        double y = lineHeight_ * static_cast<double>(lines_.size());
        lines_.push_back(TextLineFragment{static_cast<std::size_t>(start_),
                                          static_cast<std::size_t>(end - start_),
                                          CGRect(0, y, used_, lineHeight_)});
        start_ = end;
        pen_ = used_ = 0;
        empty_ = true;
    }

    int32_t start() const { return start_; }
    std::vector<TextLineFragment> take() { return std::move(lines_); }

private:
    double lineHeight_;
    int maxLines_;
    std::vector<TextLineFragment> lines_;
    int32_t start_ = 0;
    double pen_ = 0;
    double used_ = 0;
    bool empty_ = true;
};

}  // namespace

const MetricTextLayoutBackend& MetricTextLayoutBackend::shared() {
    static const MetricTextLayoutBackend backend;
    return backend;
}

std::vector<TextLineFragment> MetricTextLayoutBackend::layout(const std::string& utf8, const UIFont& font,
                                                              double width, int maxLines) const {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    if (text.isEmpty()) return {};
    // A zero, negative, infinite or NaN width turns wrapping off; only hard breaks then end lines.
    const bool wraps = std::isfinite(width) && width > 0;

    std::vector<Grapheme> graphemes;
    auto& characters = iterator(false);
    characters.setText(text);
    for (int32_t start = characters.first(), end = characters.next(); end != icu::BreakIterator::DONE;
         start = end, end = characters.next()) {
        graphemes.push_back(measure(text, start, end, font));
    }

    LineBuilder lines(font.lineHeight(), maxLines);
    auto& breaks = iterator(true);
    breaks.setText(text);
    std::size_t g = 0;
    bool endsWithHardBreak = false;
    for (int32_t start = breaks.first(), end = breaks.next();
         end != icu::BreakIterator::DONE && !lines.full(); start = end, end = breaks.next()) {
        bool hard = isLineBreak(text.char32At(text.moveIndex32(end, -1)));

        // The segment's graphemes, split into its content and the blanks that trail it.
        std::size_t first = g;
        while (g < graphemes.size() && graphemes[g].start < end) ++g;
        // Only the content has to fit: at 20 points "ab " has a content width of 20 and stays
        // within a box of 20, its space hanging outside.
        std::size_t contentEnd = g;
        while (contentEnd > first && graphemes[contentEnd - 1].blank) --contentEnd;
        double contentWidth = 0;
        for (std::size_t i = first; i < contentEnd; ++i) contentWidth += graphemes[i].advance;

        if (wraps && !lines.lineIsEmpty() && lines.pen() + contentWidth > width + kEpsilon)
            lines.close(start);
        for (std::size_t i = first; i < g; ++i) {
            // A word wider than the box breaks between graphemes.
            bool overlong = wraps && i < contentEnd && contentWidth > width + kEpsilon;
            // At 20 points in a box of 50, "abcdefg" breaks after five graphemes. The test for an
            // empty line puts at least one grapheme on each line, even in a box narrower than that
            // grapheme.
            if (overlong && !lines.lineIsEmpty() && lines.pen() + graphemes[i].advance > width + kEpsilon) {
                lines.close(graphemes[i].start);
            }
            lines.place(graphemes[i]);
        }
        if (hard) lines.close(end);
        // Only a break at the very end of the text counts: "a\n" gives a line of two units and
        // then an empty one.
        endsWithHardBreak = hard && end == text.length();
    }
    // A text that ends with a line break has an empty last line; any other rest is a line too.
    if (lines.start() < text.length() || endsWithHardBreak) lines.close(text.length());
    return lines.take();
}
