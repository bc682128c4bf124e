#include "platform/engines/text/MetricTextLayoutBackend.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

constexpr double kEpsilon = 1e-9;

struct Grapheme {
    int32_t start;
    double advance;
    bool blank;  // white space or a line break: hangs at the end of a line
    double height = 0;
    double ascent = 0;  // above the baseline, with any baseline offset
};

// What a line takes from the paragraph style at its start.
struct LineStyle {
    double indent = 0;
    double minimumHeight = 0;
    double maximumHeight = 0;
};
using LineStyleOf = std::function<LineStyle(int32_t lineStart)>;

// Break iterators are costly to make and not thread-safe to share: one pair per thread.
icu::BreakIterator& iterator(bool lines) {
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

Grapheme measure(const icu::UnicodeString& text, int32_t start, int32_t end, const TextFont& font) {
    UChar32 first = text.char32At(start);
    double height = font.lineHeight();
    double ascent = font.ascender();
    if (isLineBreak(first)) return {start, 0, true, height, ascent};
    // An ASCII character alone needs no property looked up: it is never wide, a control
    // character unless printable, and blank only as a space.
    const bool ascii = first < 0x80 && end == start + 1;
    int8_t type = ascii ? 0 : u_charType(first);
    bool control = ascii ? first < 0x20 || first == 0x7F : type == U_CONTROL_CHAR || type == U_FORMAT_CHAR;
    if (control) return {start, 0, false, height, ascent};
    bool wide = false;
    for (int32_t i = start; !ascii && i < end; i = text.moveIndex32(i, 1)) {
        UChar32 c = text.char32At(i);
        if (c == 0xFE0F || u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION)) wide = true;
    }
    int eastAsianWidth = ascii ? U_EA_NARROW : u_getIntPropertyValue(first, UCHAR_EAST_ASIAN_WIDTH);
    if (eastAsianWidth == U_EA_WIDE || eastAsianWidth == U_EA_FULLWIDTH) wide = true;
    double size = font.pointSize();
    double advance = wide ? size : size * (font.isBold() ? 0.55 : 0.5);
    bool blank = ascii ? first == ' ' : static_cast<bool>(u_isUWhiteSpace(first));
    return {start, advance, blank, height, ascent};
}

// Lines are as high as their highest grapheme (a line without any: the default height) and
// stacked from the top.
class LineBuilder {
public:
    // Without glyphs kept, only the lines are made.
    LineBuilder(double defaultHeight, int maxLines, LineStyleOf styleOf, bool keepsGlyphs)
        : defaultHeight_(defaultHeight),
          maxLines_(maxLines),
          styleOf_(std::move(styleOf)),
          keepsGlyphs_(keepsGlyphs) {
        begin();
    }

    bool full() const { return maxLines_ > 0 && static_cast<int>(result_.lines.size()) >= maxLines_; }
    bool lineIsEmpty() const { return empty_; }
    double pen() const { return pen_; }

    void place(const Grapheme& g, int32_t end) {
        if (keepsGlyphs_) {
            pending_.push_back(TextGlyphBox{static_cast<std::size_t>(g.start),
                                            static_cast<std::size_t>(end - g.start),
                                            CGRect(pen_, 0, g.advance, 0)});
        }
        pen_ += g.advance;
        if (!g.blank) used_ = pen_;
        height_ = std::max(height_, g.height);
        ascent_ = std::max(ascent_, g.ascent);
        empty_ = false;
    }

    void close(int32_t end) {
        if (full()) return;
        double height = height_ > 0 ? height_ : defaultHeight_;
        if (style_.minimumHeight > 0) height = std::max(height, style_.minimumHeight);
        if (style_.maximumHeight > 0) height = std::min(height, style_.maximumHeight);
        result_.lines.push_back(
            TextLineFragment{static_cast<std::size_t>(start_), static_cast<std::size_t>(end - start_),
                             CGRect(style_.indent, y_, used_ - style_.indent, height), ascent_});
        for (auto& glyph : pending_) {
            glyph.rect.origin.y = y_;
            glyph.rect.size.height = height;
            result_.glyphs.push_back(glyph);
        }
        pending_.clear();
        y_ += height;
        start_ = end;
        begin();
    }

    int32_t start() const { return start_; }
    AttributedTextLayout take() { return std::move(result_); }

private:
    void begin() {
        style_ = styleOf_ ? styleOf_(start_) : LineStyle();
        pen_ = used_ = style_.indent;
        height_ = ascent_ = 0;
        empty_ = true;
    }

    double defaultHeight_;
    int maxLines_;
    LineStyleOf styleOf_;
    bool keepsGlyphs_;
    LineStyle style_;
    AttributedTextLayout result_;
    std::vector<TextGlyphBox> pending_;
    int32_t start_ = 0;
    double y_ = 0;
    double pen_ = 0;
    double used_ = 0;
    double height_ = 0;
    double ascent_ = 0;
    bool empty_ = true;
};

// Breaks measured graphemes into lines: at the places Unicode allows, at hard breaks and
// inside a word wider than the box.
AttributedTextLayout breakLines(const icu::UnicodeString& text, const std::vector<Grapheme>& graphemes,
                                double defaultHeight, double width, int maxLines, bool keepsGlyphs,
                                LineStyleOf styleOf = {}) {
    const bool wraps = std::isfinite(width) && width > 0;
    auto graphemeEnd = [&](std::size_t i) {
        return i + 1 < graphemes.size() ? graphemes[i + 1].start : text.length();
    };
    LineBuilder lines(defaultHeight, maxLines, std::move(styleOf), keepsGlyphs);
    bool endsWithHardBreak = false;
    if (!wraps) {
        // With no width to fill, a line ends only after a hard break, which always ends its
        // grapheme and a segment: no need to find the places a line may break.
        for (std::size_t i = 0; i < graphemes.size() && !lines.full(); ++i) {
            int32_t end = graphemeEnd(i);
            lines.place(graphemes[i], end);
            bool hard = isLineBreak(text.char32At(text.moveIndex32(end, -1)));
            if (hard) lines.close(end);
            endsWithHardBreak = hard && end == text.length();
        }
    } else {
        auto& breaks = iterator(true);
        breaks.setText(text);
        std::size_t g = 0;
        for (int32_t start = breaks.first(), end = breaks.next();
             end != icu::BreakIterator::DONE && !lines.full(); start = end, end = breaks.next()) {
            bool hard = isLineBreak(text.char32At(text.moveIndex32(end, -1)));

            // The segment's graphemes, split into its content and the blanks that trail it.
            std::size_t first = g;
            while (g < graphemes.size() && graphemes[g].start < end) ++g;
            std::size_t contentEnd = g;
            while (contentEnd > first && graphemes[contentEnd - 1].blank) --contentEnd;
            double contentWidth = 0;
            for (std::size_t i = first; i < contentEnd; ++i) contentWidth += graphemes[i].advance;

            if (!lines.lineIsEmpty() && lines.pen() + contentWidth > width + kEpsilon) lines.close(start);
            for (std::size_t i = first; i < g; ++i) {
                // A word wider than the box breaks between graphemes.
                bool overlong = i < contentEnd && contentWidth > width + kEpsilon;
                if (overlong && !lines.lineIsEmpty() &&
                    lines.pen() + graphemes[i].advance > width + kEpsilon) {
                    lines.close(graphemes[i].start);
                }
                lines.place(graphemes[i], graphemeEnd(i));
            }
            if (hard) lines.close(end);
            endsWithHardBreak = hard && end == text.length();
        }
    }
    // A text that ends with a line break has an empty last line; any other rest is a line too.
    if (lines.start() < text.length() || endsWithHardBreak) lines.close(text.length());
    return lines.take();
}

template <class Measure>
std::vector<Grapheme> graphemesOf(const icu::UnicodeString& text, Measure measureOne) {
    std::vector<Grapheme> graphemes;
    // In ASCII text every character is a grapheme of its own, but for CR LF, which is one.
    const int32_t length = text.length();
    const char16_t* units = text.getBuffer();
    if (units && std::all_of(units, units + length, [](char16_t unit) { return unit < 0x80; })) {
        graphemes.reserve(static_cast<std::size_t>(length));
        for (int32_t start = 0, end; start < length; start = end) {
            end = start + (units[start] == '\r' && start + 1 < length && units[start + 1] == '\n' ? 2 : 1);
            graphemes.push_back(measureOne(start, end));
        }
        return graphemes;
    }
    auto& characters = iterator(false);
    characters.setText(text);
    for (int32_t start = characters.first(), end = characters.next(); end != icu::BreakIterator::DONE;
         start = end, end = characters.next()) {
        graphemes.push_back(measureOne(start, end));
    }
    return graphemes;
}

}  // namespace

const MetricTextLayoutBackend& MetricTextLayoutBackend::shared() {
    static const MetricTextLayoutBackend backend;
    return backend;
}

namespace {
// Everything of a plain text's layout that the model reads.
struct PlainLayoutKey {
    std::string text;
    double pointSize, lineHeight, ascender;
    bool bold;
    double width;
    int maxLines;
    bool operator==(const PlainLayoutKey&) const = default;
};

struct PlainLayoutKeyHash {
    std::size_t operator()(const PlainLayoutKey& key) const {
        std::size_t hash = std::hash<std::string>{}(key.text);
        for (double each : {key.pointSize, key.lineHeight, key.ascender, key.width})
            hash = hash * 31 + std::hash<double>{}(each);
        return (hash * 31 + key.bold) * 31 + static_cast<std::size_t>(key.maxLines);
    }
};

// The lines of the short texts last laid out on this thread: a label is asked for its size at
// every layout pass, so the passes that build a page ask for the same few texts many times over.
// Kept to a few hundred texts of at most a kilobyte; past that it starts again. A longer text
// (what is being typed, a message) changes between layouts and is not kept.
constexpr std::size_t kLongestKeptText = 1024;

std::vector<TextLineFragment> laidOutBefore(const PlainLayoutKey& key,
                                            const std::function<std::vector<TextLineFragment>()>& layOut) {
    constexpr std::size_t kTexts = 256;
    thread_local std::unordered_map<PlainLayoutKey, std::vector<TextLineFragment>, PlainLayoutKeyHash> texts;
    if (auto found = texts.find(key); found != texts.end()) return found->second;
    if (texts.size() >= kTexts) texts.clear();
    return texts.emplace(key, layOut()).first->second;
}
}  // namespace

std::vector<TextLineFragment> MetricTextLayoutBackend::layout(const std::string& utf8, const TextFont& font,
                                                              double width, int maxLines) const {
    auto layOut = [&]() -> std::vector<TextLineFragment> {
        icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
        if (text.isEmpty()) return {};
        auto graphemes =
            graphemesOf(text, [&](int32_t start, int32_t end) { return measure(text, start, end, font); });
        return breakLines(text, graphemes, font.lineHeight(), width, maxLines, false).lines;
    };
    // A width that is not a number equals nothing, not even itself.
    if (std::isnan(width) || utf8.size() > kLongestKeptText) return layOut();
    return laidOutBefore(
        {utf8, font.pointSize(), font.lineHeight(), font.ascender(), font.isBold(), width, maxLines}, layOut);
}

namespace {
// The run that covers the unit at `index`, or null.
const AttributedTextRuns::Run* runAt(const AttributedTextRuns& text, std::size_t index) {
    auto after = std::upper_bound(
        text.runs.begin(), text.runs.end(), index,
        [](std::size_t at, const AttributedTextRuns::Run& run) { return at < run.location; });
    if (after == text.runs.begin()) return nullptr;
    const AttributedTextRuns::Run& run = *(after - 1);
    return index - run.location < run.length ? &run : nullptr;
}
}  // namespace

AttributedTextLayout MetricTextLayoutBackend::layoutAttributed(const AttributedTextRuns& attributed,
                                                               const TextFont& fallbackFont, double width,
                                                               int maxLines) const {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(attributed.text);
    if (text.isEmpty()) return {};
    auto graphemes = graphemesOf(text, [&](int32_t start, int32_t end) {
        const AttributedTextRuns::Run* run = runAt(attributed, static_cast<std::size_t>(start));
        if (run && run->attachmentSize) {
            return Grapheme{start, run->attachmentSize->width, false, run->attachmentSize->height};
        }
        Grapheme g = measure(text, start, end, run && run->font ? *run->font : fallbackFont);
        if (run) g.ascent += run->baselineOffset;
        return g;
    });
    auto styleOf = [&](int32_t lineStart) {
        LineStyle style;
        auto index = static_cast<std::size_t>(lineStart);
        const AttributedTextRuns::Run* run = runAt(attributed, index);
        if (!run) return style;
        bool firstOfParagraph = index == 0 || isLineBreak(text.charAt(lineStart - 1));
        style.indent = firstOfParagraph ? run->firstLineHeadIndent : run->headIndent;
        style.minimumHeight = run->minimumLineHeight;
        style.maximumHeight = run->maximumLineHeight;
        return style;
    };
    return breakLines(text, graphemes, fallbackFont.lineHeight(), width, maxLines, true, styleOf);
}
