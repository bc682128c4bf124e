/*
 * Turns UTF-8 HTML into an attributed string through a libxml2 tree. The entry point at the bottom
 * validates and parses the data, then hands the document to a Renderer, which walks it without
 * recursion. Each rendered element gets a Style derived from its parent's, and the text it yields
 * is appended to one UTF-16 buffer while runs record which style covers which units. After the
 * walk, the runs become font, colour, paragraph, link and attachment attributes. The tree must
 * stay alive until rendering ends, and a Renderer is good for one document because its buffers,
 * lists and link count accumulate.
 */
#include "platform/html/HTMLAttributedStringRenderer.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/foundation/UTF8.h"
#include "platform/html/HTMLRendererFonts.h"
#include "platform/html/HTMLStyleSheet.h"
#include "platform/html/HTMLTextAttachment.h"
#include "platform/html/XMLLibrary.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"

namespace {
// Elements dropped together with everything inside them: the walk pops them before computing a
// style, so neither their text nor their line breaks reach the output.
const std::set<std::string> kSkippedElements = {"script",   "style",    "head",   "title", "noscript",
                                                "template", "iframe",   "object", "embed", "applet",
                                                "frame",    "frameset", "svg",    "math"};
// Elements that start and end on a line of their own by default. A display declaration in the
// style sheet or the style attribute can still change this for a single element.
const std::set<std::string> kBlockElements = {
    "p",       "div",        "h1",     "h2",     "h3",         "h4",     "h5",    "h6",
    "ul",      "ol",         "li",     "pre",    "blockquote", "center", "table", "tr",
    "section", "article",    "header", "footer", "nav",        "aside",  "main",  "address",
    "figure",  "figcaption", "dl",     "dt",     "dd",         "hr",     "form",  "fieldset"};
// Factors applied to the parent's font size, not to the default size, so they compound when
// nested: under a 12 point parent an h1 is 24 points and an h2 is 18.
const std::map<std::string, double> kHeadingScale = {{"h1", 2.0}, {"h2", 1.5},  {"h3", 1.17},
                                                     {"h4", 1.0}, {"h5", 0.83}, {"h6", 0.67}};
constexpr char16_t kAttachmentCharacter = 0xFFFC;

// Every element starts from a copy of its parent's style, so the texts that markup can make
// long (font families, link addresses) are shared, never copied per element.
using Families = std::shared_ptr<const std::vector<std::string>>;

// The computed style of one element. A child starts as a copy, so a field is inherited unless
// styleOf resets it, as it does for block, width and height. The families pointer is never null
// once the base style is set, and fontOf dereferences it without a check.
struct Style {
    Families families;
    double size = 12;
    bool bold = false;
    bool italic = false;
    std::shared_ptr<UIColor> color;
    std::shared_ptr<UIColor> background;
    bool underline = false;
    bool strike = false;
    // Null means outside a link. An empty string is a link with an empty address, which replaces
    // an outer link but yields no link attribute.
    std::shared_ptr<const std::string> link;
    std::shared_ptr<const std::string> linkIdentifier;
    NSTextAlignment alignment = NSTextAlignment::Left;
    bool preformatted = false;
    bool block = false;
    // Needs no reset for children: the walk drops a hidden element before its children are pushed,
    // so no child ever copies a true value.
    bool hidden = false;
    std::optional<double> width;   // images
    std::optional<double> height;  // images
};

// A stretch of text_ sharing one style, with start and length counted in UTF-16 units. Runs follow
// each other without gaps or overlap, and style is an index into styles_ because that vector
// reallocates as it grows. An image has a run to itself.
struct Run {
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t style = 0;
    std::shared_ptr<UIImage> image;
    std::shared_ptr<HTMLTextAttachment> attachment;
};

std::string lowercase(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // the bytes of non-ASCII UTF-8 text would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r\n\f");
    if (first == std::string::npos) return std::string();
    std::size_t last = text.find_last_not_of(" \t\r\n\f");
    return text.substr(first, last - first + 1);
}

// Only reached while a parsed document is walked, so the library is loaded.
std::optional<std::string> attribute(xmlNode* node, const char* name) {
    const XMLLibrary& xml = *XMLLibrary::shared();
    // getProp returns an allocated copy that the caller owns, so it is copied into a std::string
    // and released with the library's own free function. An absent attribute gives nullopt, while
    // one that is present but empty gives an empty string.
    xmlChar* value = xml.getProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value) return std::nullopt;
    std::string result(reinterpret_cast<const char*>(value));
    (*xml.freeFunction)(value);
    return result;
}

// Reads the number at the front of the text and ignores what follows, so "12px" gives 12 and "50%"
// gives 50. The callers that care about units look at the suffix themselves. Text without a
// leading number, or with one out of range, makes std::stod throw and ends as nullopt.
std::optional<double> number(const std::string& text) {
    try {
        std::size_t used = 0;
        double value = std::stod(text, &used);
        // std::stod also accepts "inf" and "nan", which must not reach sizes and colours.
        if (used == 0 || !std::isfinite(value)) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

// A length in points (pixels count as points); relative units against the parent's font size.
std::optional<double> length(const std::string& text, double parentSize, double rootSize) {
    std::string value = lowercase(trimmed(text));
    auto amount = number(value);
    if (!amount) return std::nullopt;
    // "rem" has to be tested before "em", since it ends in "em" too. With a parent size of 20 and
    // a root size of 12, "2rem" gives 24 and "2em" gives 40.
    if (value.ends_with("rem")) return *amount * rootSize;
    if (value.ends_with("em")) return *amount * parentSize;
    if (value.ends_with("%")) return *amount * parentSize / 100;
    return amount;
}

// Understands names, hexadecimal forms and rgb functions, ignoring case and outer spaces. Null
// means the text was not understood, and callers then keep the colour they already have.
std::shared_ptr<UIColor> color(const std::string& text) {
    static const std::map<std::string, std::uint32_t> named = {
        {"black", 0x000000},  {"white", 0xffffff},  {"red", 0xff0000},     {"green", 0x008000},
        {"blue", 0x0000ff},   {"gray", 0x808080},   {"grey", 0x808080},    {"silver", 0xc0c0c0},
        {"maroon", 0x800000}, {"purple", 0x800080}, {"fuchsia", 0xff00ff}, {"magenta", 0xff00ff},
        {"lime", 0x00ff00},   {"olive", 0x808000},  {"yellow", 0xffff00},  {"navy", 0x000080},
        {"teal", 0x008080},   {"aqua", 0x00ffff},   {"cyan", 0x00ffff},    {"orange", 0xffa500}};
    std::string value = lowercase(trimmed(text));
    auto fromHex = [](std::uint32_t rgb, double alpha) {
        return UIColor::colorWithRed(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                                     (rgb & 0xff) / 255.0, alpha);
    };
    if (value == "transparent") return UIColor::clearColor();
    if (auto found = named.find(value); found != named.end()) return fromHex(found->second, 1);
    if (!value.empty() && value[0] == '#') {
        std::string digits = value.substr(1);
        // Checking the digits first keeps std::stoul from throwing on bad input or stopping early
        // at a stray character.
        if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); }))
            return nullptr;
        // Doubles each digit of the short form and falls through to the six-digit case: "#f80"
        // becomes "ff8800".
        if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
        if (digits.size() == 6)
            return fromHex(static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16)), 1);
        if (digits.size() == 8) {
            auto rgba = static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
            // The last two digits are the alpha, so shifting by eight leaves the plain colour:
            // "#ff000080" gives 0xff0000 with alpha 128/255, about 0.5.
            return fromHex(rgba >> 8, (rgba & 0xff) / 255.0);
        }
        return nullptr;
    }
    // The prefix also matches "rgba", so both spellings share this path, and the number of parts
    // decides whether there is an alpha.
    if (value.starts_with("rgb")) {
        std::size_t open = value.find('('), close = value.find(')');
        if (open == std::string::npos || close == std::string::npos || close < open) return nullptr;
        std::vector<double> parts;
        std::string inner = value.substr(open + 1, close - open - 1);
        // With commas turned into spaces, "rgb(255, 0, 0)" and "rgb(255 0 0)" split the same way.
        // A part that is not a number, such as a lone slash, rejects the whole colour.
        std::replace(inner.begin(), inner.end(), ',', ' ');
        std::size_t position = 0;
        while (position < inner.size()) {
            std::size_t start = inner.find_first_not_of(' ', position);
            if (start == std::string::npos) break;
            std::size_t end = inner.find(' ', start);
            std::string part =
                inner.substr(start, end == std::string::npos ? std::string::npos : end - start);
            auto parsed = number(part);
            if (!parsed) return nullptr;
            // Percentages are brought to the 0 to 255 scale of the plain channels: "50%" becomes
            // 127.5, which channel then turns into 0.5.
            parts.push_back(part.ends_with("%") ? *parsed * 2.55 : *parsed);
            position = end == std::string::npos ? inner.size() : end;
        }
        if (parts.size() < 3) return nullptr;
        auto channel = [](double v) { return std::clamp(v, 0.0, 255.0) / 255.0; };
        double alpha = parts.size() > 3 ? std::clamp(parts[3], 0.0, 1.0) : 1;
        return UIColor::colorWithRed(channel(parts[0]), channel(parts[1]), channel(parts[2]), alpha);
    }
    return nullptr;
}

// Splits a comma-separated list in order of preference, trimming spaces and one pair of matching
// quotes: "'Open Sans', serif" gives Open Sans and serif. Empty entries are dropped, and a list
// with no names left gives null, so callers keep the inherited families.
Families families(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    // The bound is inclusive because a trailing comma leaves start equal to the size; substr then
    // yields an empty entry, which is skipped, and the loop ends.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string family =
            trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (family.size() >= 2 && (family.front() == '\'' || family.front() == '"') &&
            family.back() == family.front())
            family = family.substr(1, family.size() - 2);
        if (!family.empty()) result.push_back(family);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (result.empty()) return nullptr;
    return std::make_shared<const std::vector<std::string>>(std::move(result));
}

// The no-break space U+00A0 is deliberately absent from this set, so it is kept like any other
// character and never collapses.
bool isCollapsibleSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Holds the state of one rendering. The options are kept by reference and must outlive the object.
class Renderer {
public:
    explicit Renderer(const HTMLRenderingOptions& options)
        : options_(options),
          sheet_(options.defaultStyleSheet ? options.defaultStyleSheet
                                           : HTMLStyleSheet::defaultStyleSheet()) {}

    NSMutableAttributedString render(xmlNode* root) {
        Style base;
        base.families = std::make_shared<const std::vector<std::string>>(
            std::vector<std::string>{options_.defaultFontFamily});
        base.size = options_.defaultFontSize;
        base.color = options_.defaultTextColor ? options_.defaultTextColor : UIColor::blackColor();
        base.alignment = static_cast<NSTextAlignment>(options_.defaultTextAlignment);
        // The base style must be the first entry, because the walk starts the root with parent
        // style index 0.
        styles_.push_back(base);
        walk(root);
        while (!text_.empty() && text_.back() == u'\n') removeLastUnit();
        return attributedText();
    }

private:
    // One node on the explicit stack. It is looked at twice: first to open it and push its
    // children, then, with entered set, to close it once they are done.
    struct Frame {
        xmlNode* node;
        std::size_t parentStyle;
        std::size_t style = 0;
        bool entered = false;
        std::string name;
    };

    // Depth-first walk in document order with its own stack, so deeply nested markup cannot
    // exhaust the call stack. Text is appended under the style of its parent element. Nodes popped
    // on the first visit are never closed, which keeps open and close paired.
    void walk(xmlNode* root) {
        std::vector<Frame> stack;
        stack.push_back({root, 0, 0, false, {}});
        while (!stack.empty()) {
            if (stack.back().entered) {
                Frame frame = std::move(stack.back());
                stack.pop_back();
                close(frame);
                continue;
            }
            Frame& frame = stack.back();
            frame.entered = true;
            xmlNode* node = frame.node;
            if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
                if (node->content)
                    appendText(reinterpret_cast<const char*>(node->content), frame.parentStyle);
                stack.pop_back();
                continue;
            }
            if (node->type == XML_ELEMENT_NODE) {
                frame.name = lowercase(reinterpret_cast<const char*>(node->name));
                if (kSkippedElements.count(frame.name)) {
                    stack.pop_back();
                    continue;
                }
                frame.style = styleOf(frame.name, node, frame.parentStyle);
                // Tested before open, so a hidden element causes no line break, list marker or
                // image, and its children are never pushed.
                if (styles_[frame.style].hidden) {
                    stack.pop_back();
                    continue;
                }
                open(frame, node);
            } else if (node->type != XML_DOCUMENT_NODE && node->type != XML_HTML_DOCUMENT_NODE) {
                stack.pop_back();  // comments, processing instructions, doctype
                continue;
            } else {
                frame.style = frame.parentStyle;
            }
            // Copied out because pushing children can reallocate the stack and leave the frame
            // reference dangling.
            std::size_t style = frame.style;
            std::vector<xmlNode*> children;
            for (xmlNode* child = node->children; child; child = child->next) children.push_back(child);
            // Pushed last to first so that the first child ends on top and is handled next. This
            // element's own frame stays beneath them and comes up again after the last child.
            for (auto child = children.rbegin(); child != children.rend(); ++child)
                stack.push_back({*child, style, 0, false, {}});
        }
    }

    // Computes an element's style and returns its index in styles_. The steps go from weakest to
    // strongest, each overwriting the one before: inherited values, the element's built-in look,
    // its presentational attributes, the style sheet, then the style attribute.
    std::size_t styleOf(const std::string& name, xmlNode* node, std::size_t parentIndex) {
        Style style = styles_[parentIndex];
        // This reference points into styles_, so it is valid only until the push_back at the end;
        // nothing may be added to styles_ before then.
        const Style& parent = styles_[parentIndex];
        style.block = kBlockElements.count(name) > 0;
        // Dimensions belong to the element that states them; without the reset, an image would
        // take on the width of an enclosing element.
        style.width.reset();
        style.height.reset();
        if (name == "b" || name == "strong") style.bold = true;
        if (name == "i" || name == "em" || name == "cite" || name == "var" || name == "dfn")
            style.italic = true;
        if (name == "u" || name == "ins") style.underline = true;
        if (name == "s" || name == "strike" || name == "del") style.strike = true;
        if (name == "small") style.size = parent.size * 0.83;
        if (name == "big") style.size = parent.size * 1.17;
        if (auto heading = kHeadingScale.find(name); heading != kHeadingScale.end()) {
            style.size = parent.size * heading->second;
            style.bold = true;
        }
        if (name == "pre") style.preformatted = true;
        if (name == "pre" || name == "code" || name == "tt" || name == "kbd" || name == "samp")
            style.families = courier_;
        if (name == "center") style.alignment = NSTextAlignment::Center;
        if (name == "a") {
            if (auto href = attribute(node, "href")) {
                style.link = std::make_shared<const std::string>(*href);
                // Numbered from "link-1" for each anchor with an href, so two neighbouring links
                // to the same address can still be told apart in the result.
                style.linkIdentifier =
                    std::make_shared<const std::string>("link-" + std::to_string(++links_));
                style.underline = true;
                style.color = UIColor::colorWithRed(0, 0, 0.933, 1);
            }
        }
        if (name == "font") {
            if (auto value = attribute(node, "color"))
                if (auto parsed = color(*value)) style.color = parsed;
            if (auto face = attribute(node, "face"))
                if (auto named = families(*face)) style.families = named;
        }
        // The block test here sees the default for the element name, since the style sheet has not
        // been applied yet. On an img the attribute is therefore ignored.
        if (auto align = attribute(node, "align"); align && style.block) applyAlignment(style, *align);
        if (name == "img") {
            if (auto width = attribute(node, "width")) style.width = number(*width);
            if (auto height = attribute(node, "height")) style.height = number(*height);
        }
        // Relative sizes are resolved against the parent, not against what was set above: an h1
        // given a font-size of 1.5em under a 12 point parent becomes 18, not 1.5 times its
        // built-in 24.
        apply(style, parent, sheet_->declarationsForElement(name));
        if (auto inlineStyle = attribute(node, "style"))
            apply(style, parent, HTMLStyleSheet::parseDeclarations(*inlineStyle));
        styles_.push_back(std::move(style));
        return styles_.size() - 1;
    }

    static void applyAlignment(Style& style, const std::string& value) {
        std::string align = lowercase(trimmed(value));
        if (align == "left") style.alignment = NSTextAlignment::Left;
        if (align == "right") style.alignment = NSTextAlignment::Right;
        if (align == "center") style.alignment = NSTextAlignment::Center;
        if (align == "justify") style.alignment = NSTextAlignment::Justified;
    }

    // Applies declarations in their given order, so a later one overrides an earlier one for the
    // same property. Unknown properties are ignored, and a size, family or colour that cannot be
    // read leaves the current value in place. Keywords are compared in lower case, while family
    // names keep their spelling.
    void apply(Style& style, const Style& parent, const HTMLStyleSheet::Declarations& declarations) const {
        for (const auto& [property, value] : declarations) {
            std::string keyword = lowercase(value);
            if (property == "font-size") {
                static const std::map<std::string, double> keywords = {
                    {"xx-small", 0.6}, {"x-small", 0.75}, {"small", 0.89},  {"medium", 1.0},
                    {"large", 1.2},    {"x-large", 1.5},  {"xx-large", 2.0}};
                // Size keywords scale the document's default size, so they do not compound: with a
                // default of 12, "xx-large" is 24 at any depth. "smaller" and "larger" do depend
                // on the parent.
                if (auto found = keywords.find(keyword); found != keywords.end())
                    style.size = options_.defaultFontSize * found->second;
                else if (keyword == "smaller")
                    style.size = parent.size * 0.83;
                else if (keyword == "larger")
                    style.size = parent.size * 1.2;
                else if (auto size = length(value, parent.size, options_.defaultFontSize); size && *size > 0)
                    style.size = *size;
            } else if (property == "font-family") {
                if (auto named = families(value)) style.families = named;
            } else if (property == "font-weight") {
                if (keyword == "bold" || keyword == "bolder")
                    style.bold = true;
                else if (keyword == "normal" || keyword == "lighter")
                    style.bold = false;
                else if (auto weight = number(keyword))
                    style.bold = *weight >= 600;
            } else if (property == "font-style") {
                style.italic = keyword == "italic" || keyword == "oblique";
            } else if (property == "color") {
                if (auto parsed = color(value)) style.color = parsed;
            } else if (property == "background-color" || property == "background") {
                if (auto parsed = color(value)) style.background = parsed;
            } else if (property == "text-decoration" || property == "text-decoration-line") {
                // "none" clears both lines first, and lines named in the same value are then
                // added, so "underline line-through" sets both. Without "none", inherited lines
                // stay.
                if (keyword.find("none") != std::string::npos) style.underline = style.strike = false;
                if (keyword.find("underline") != std::string::npos) style.underline = true;
                if (keyword.find("line-through") != std::string::npos) style.strike = true;
            } else if (property == "text-align") {
                applyAlignment(style, value);
            } else if (property == "display") {
                if (keyword == "none")
                    style.hidden = true;
                else if (keyword == "block" || keyword == "list-item")
                    style.block = true;
                else if (keyword == "inline" || keyword == "inline-block")
                    style.block = false;
            } else if (property == "white-space") {
                style.preformatted = keyword == "pre" || keyword == "pre-wrap" || keyword == "pre-line";
            } else if (property == "width") {
                if (auto size = length(value, parent.size, options_.defaultFontSize)) style.width = size;
            } else if (property == "height") {
                if (auto size = length(value, parent.size, options_.defaultFontSize)) style.height = size;
            }
        }
    }

    // Emits what comes before an element's children: a line break for blocks, a list marker, a
    // newline or an image. The break takes the parent's style, as it ends the line before this
    // element.
    void open(Frame& frame, xmlNode* node) {
        const Style& style = styles_[frame.style];
        if (style.block) lineBreak(frame.parentStyle);
        if (frame.name == "ul" || frame.name == "ol") {
            long start = 1;
            // Kept to the integer range, where counting on from it cannot overflow either.
            constexpr double kLargestStart = std::numeric_limits<std::int32_t>::max();
            if (auto value = attribute(node, "start"))
                start = std::lround(std::clamp(number(*value).value_or(1), -kLargestStart, kLargestStart));
            lists_.push_back({frame.name == "ol", start});
        } else if (frame.name == "li") {
            std::u16string marker = u"\u2022\t";
            // The innermost open list decides the marker. An ordered list started at 5 gives "5."
            // and then "6.", each followed by a tab; an li in an unordered list or outside any
            // list gets the bullet.
            if (!lists_.empty() && lists_.back().ordered) {
                icu::UnicodeString number =
                    icu::UnicodeString::fromUTF8(std::to_string(lists_.back().next++) + ".\t");
                marker.assign(reinterpret_cast<const char16_t*>(number.getBuffer()), number.length());
            }
            append(marker, frame.style);
        } else if (frame.name == "br") {
            // A space waiting before a forced line end would be invisible, so it is dropped.
            pendingSpace_.reset();
            append(u"\n", frame.style);
        } else if (frame.name == "img") {
            appendImage(frame.style, node);
        }
    }

    // Undoes and completes what open did: the list pushed for ul or ol is popped, so items after a
    // nested list continue the outer count, and a block ends its line.
    void close(const Frame& frame) {
        if (frame.node->type != XML_ELEMENT_NODE) return;
        if (frame.name == "ul" || frame.name == "ol") {
            if (!lists_.empty()) lists_.pop_back();
        }
        if (styles_[frame.style].block) lineBreak(frame.style);
    }

    // Ends the current line if it has content. Since nothing is added at the start or after a
    // newline, nested and empty blocks do not pile up blank lines: a div holding a paragraph "a",
    // followed by a paragraph "b", gives "a", one newline, "b", plus a final newline that render
    // removes.
    void lineBreak(std::size_t style) {
        pendingSpace_.reset();
        if (!text_.empty() && text_.back() != u'\n') append(u"\n", style);
    }

    void appendText(const char* utf8, std::size_t styleIndex) {
        icu::UnicodeString units = icu::UnicodeString::fromUTF8(utf8);
        std::u16string content(reinterpret_cast<const char16_t*>(units.getBuffer()), units.length());
        if (styles_[styleIndex].preformatted) {
            std::u16string kept;
            for (std::size_t i = 0; i < content.size(); ++i) {
                // Normalizes line ends: the carriage return of a CR LF pair is skipped, and one
                // standing alone becomes a newline.
                if (content[i] == u'\r' && i + 1 < content.size() && content[i + 1] == u'\n') continue;
                kept.push_back(content[i] == u'\r' ? u'\n' : content[i]);
            }
            flushPendingSpace();
            append(kept, styleIndex);
            return;
        }
        // Collapses each stretch of white space to one space, even across element borders, by
        // holding back a space at either end of the node in pendingSpace_. With "x" already
        // written, the content " a  b " flushes one space before "a", appends "a b" and leaves its
        // last space pending.
        std::u16string collapsed;
        collapsed.reserve(content.size());
        for (char16_t c : content) {
            if (isCollapsibleSpace(c)) {
                if (collapsed.empty()) {
                    // A node that starts with white space, or holds nothing else, only notes the
                    // space together with its own style. At a line start the space is not even
                    // noted.
                    if (!atLineStart()) pendingSpace_ = styleIndex;
                } else if (collapsed.back() != u' ') {
                    collapsed.push_back(u' ');
                }
                continue;
            }
            if (collapsed.empty()) flushPendingSpace();
            collapsed.push_back(c);
        }
        // A space at the end waits for what follows: it disappears at a line end.
        if (!collapsed.empty() && collapsed.back() == u' ') {
            collapsed.pop_back();
            pendingSpace_ = styleIndex;
        }
        append(collapsed, styleIndex);
    }

    void appendImage(std::size_t styleIndex, xmlNode* node) {
        const Style& style = styles_[styleIndex];
        CGSize box = options_.maxImageSize;
        // Images are never loaded, so a side that the markup leaves open takes the box's.
        double width = style.width.value_or(box.width);
        double height = style.height.value_or(box.height);
        if (box.width > 0 && box.height > 0 && width > 0 && height > 0) {
            // The factor 1.0 in the minimum means images shrink but never grow. An image of 400 by
            // 200 in a box of 200 by 200 has factors 0.5 and 1, so it becomes 200 by 100 and keeps
            // its proportions.
            double scale = std::min({1.0, box.width / width, box.height / height});
            width *= scale;
            height *= scale;
        }
        int pixelsWide = static_cast<int>(std::lround(width)),
            pixelsHigh = static_cast<int>(std::lround(height));
        // An image that rounds to nothing leaves no character behind, and a pending space stays
        // pending for whatever comes next.
        if (pixelsWide < 1 || pixelsHigh < 1) return;
        flushPendingSpace();
        append(std::u16string(1, kAttachmentCharacter), styleIndex);
        // append has just opened a new run for the attachment character, so the last run is the
        // image's own and can safely carry the image and the attachment.
        runs_.back().image = UIImage::imageWithBitmap(ImageBitmap(pixelsWide, pixelsHigh));
        auto attachment = std::make_shared<HTMLTextAttachment>();
        attachment->tagName = "img";
        attachment->displaySize = CGSize{double(pixelsWide), double(pixelsHigh)};
        for (xmlAttr* property = node->properties; property; property = property->next) {
            std::string name = lowercase(reinterpret_cast<const char*>(property->name));
            if (auto value = attribute(node, name.c_str())) attachment->attributes.emplace(name, *value);
        }
        attachment->contentURL = attachment->attribute("src").value_or("");
        runs_.back().attachment = std::move(attachment);
    }

    // Writes the held-back space just before visible content, in the style of the text it came
    // from. The request is cleared even when the space turns out not to be needed.
    void flushPendingSpace() {
        if (!pendingSpace_) return;
        std::size_t style = *pendingSpace_;
        pendingSpace_.reset();
        if (!atLineStart()) append(u" ", style);
    }

    // True wherever a further collapsible space would be redundant. Besides real line starts, that
    // covers the position after a space and after a tab, such as the one ending a list marker.
    bool atLineStart() const {
        return text_.empty() || text_.back() == u'\n' || text_.back() == u' ' || text_.back() == u'\t';
    }

    // Every addition to text_ goes through here, which keeps the runs matching the buffer. Text of
    // the same style extends the last run, except after an image or when it begins with the
    // attachment character; joining those would spread the image's attributes over the text.
    void append(const std::u16string& units, std::size_t style) {
        if (units.empty()) return;
        if (!runs_.empty() && runs_.back().style == style && !runs_.back().image &&
            units[0] != kAttachmentCharacter) {
            runs_.back().length += units.size();
        } else {
            runs_.push_back({text_.size(), units.size(), style, nullptr, nullptr});
        }
        text_ += units;
    }

    // Shrinks the last run along with the text and removes it when it becomes empty, so no run
    // reaches past the end of the buffer.
    void removeLastUnit() {
        text_.pop_back();
        if (!runs_.empty() && --runs_.back().length == 0) runs_.pop_back();
    }

    // Tries the families in order and takes the first that yields a font, asking for an override
    // name before searching the available faces. If none matches, a system font is used. The
    // outcome is cached, since the search in faceOfFamily is costly and many runs share a style.
    std::shared_ptr<UIFont> fontOf(const Style& style) {
        // The family list is compared by pointer, not by content. Inherited lists share one entry,
        // while equal lists parsed from two elements are looked up separately.
        auto key = std::make_tuple(style.families, style.bold, style.italic, style.size);
        if (auto cached = fonts_.find(key); cached != fonts_.end()) return cached->second;
        std::shared_ptr<UIFont> font;
        for (const std::string& family : *style.families) {
            if (auto name = HTMLRendererFonts::overrideFontName(family, style.bold, style.italic))
                font = UIFont::fontWithName(*name, style.size);
            if (!font) font = faceOfFamily(family, style);
            if (font) break;
        }
        if (!font) {
            if (style.bold)
                font = UIFont::boldSystemFontOfSize(style.size);
            else if (style.italic)
                font = UIFont::italicSystemFontOfSize(style.size);
            else
                font = UIFont::systemFontOfSize(style.size);
        }
        fonts_[key] = font;
        return font;
    }

    // Creates a font for each available name until one matches, because family and traits are read
    // from the font itself. The wanted name may be a family or a single face, but bold and italic
    // must match exactly. System fonts are passed over.
    std::shared_ptr<UIFont> faceOfFamily(const std::string& family, const Style& style) {
        if (availableFonts_.empty()) availableFonts_ = UIFont::availableFontNames();
        std::string wanted = lowercase(family);
        for (const std::string& name : availableFonts_) {
            auto font = UIFont::fontWithName(name, style.size);
            if (!font || font->isSystemFont()) continue;
            if ((lowercase(font->familyName()) == wanted || lowercase(name) == wanted) &&
                font->isBold() == style.bold && font->isItalic() == style.italic)
                return font;
        }
        return nullptr;
    }

    // Converts the buffer to UTF-8 for the result and lays each run's style over its range. The
    // ranges still count UTF-16 units, as recorded during the walk.
    NSMutableAttributedString attributedText() {
        icu::UnicodeString units(reinterpret_cast<const UChar*>(text_.data()),
                                 static_cast<int32_t>(text_.size()));
        std::string utf8;
        units.toUTF8String(utf8);
        NSMutableAttributedString result(utf8);
        for (const Run& run : runs_) {
            const Style& style = styles_[run.style];
            NSRange range{run.start, run.length};
            result.addAttribute(NSFontAttributeName, fontOf(style), range);
            // Needs no null check, unlike the background: the base style has a colour, and it is
            // replaced only by colours that were successfully made.
            result.addAttribute(NSForegroundColorAttributeName, style.color, range);
            NSParagraphStyle paragraph;
            paragraph.alignment = style.alignment;
            result.addAttribute(NSParagraphStyleAttributeName, paragraph, range);
            if (style.background)
                result.addAttribute(NSBackgroundColorAttributeName, style.background, range);
            if (style.underline)
                result.addAttribute(NSUnderlineStyleAttributeName, NSUnderlineStyleSingle, range);
            if (style.strike)
                result.addAttribute(NSStrikethroughStyleAttributeName, NSUnderlineStyleSingle, range);
            if (style.link && !style.link->empty())
                result.addAttribute(NSLinkAttributeName, *style.link, range);
            if (style.link && !style.link->empty() && style.linkIdentifier)
                result.addAttribute(HTMLLinkIdentifierAttributeName, *style.linkIdentifier, range);
            if (run.image) result.addAttribute(NSAttachmentAttributeName, run.image, range);
            if (run.attachment) result.addAttribute(HTMLTextAttachmentAttributeName, run.attachment, range);
        }
        return result;
    }

    // One open ul or ol. The counter next holds the number for the coming item and is used only
    // when the list is ordered.
    struct List {
        bool ordered;
        long next;
    };

    const HTMLRenderingOptions& options_;
    std::shared_ptr<HTMLStyleSheet> sheet_;
    std::vector<Style> styles_;
    std::u16string text_;
    std::vector<Run> runs_;
    std::vector<List> lists_;
    // Style index of a collapsed space not yet written. It is empty when no space is waiting.
    std::optional<std::size_t> pendingSpace_;
    std::size_t links_ = 0;
    const Families courier_ =
        std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"Courier"});
    // Keyed by the shared family list itself: styles_ keeps every list alive while rendering.
    std::map<std::tuple<Families, bool, bool, double>, std::shared_ptr<UIFont>> fonts_;
    std::vector<std::string> availableFonts_;
};
}  // namespace

// Returns nullopt when the data is too large, is not valid UTF-8, or cannot be parsed, and when
// the XML library is unavailable. Empty data is not a failure and gives an empty string.
std::optional<NSMutableAttributedString> HTMLAttributedStringRenderer::attributedStringWithHTMLData(
    const std::string& data, const HTMLRenderingOptions& options) {
    if (data.empty()) return NSMutableAttributedString();
    // The size is later cast to int for the parser, so anything larger has to be turned away
    // first.
    if (data.size() > static_cast<std::size_t>(INT32_MAX) || !UTF8::isValid(data)) return std::nullopt;
    const XMLLibrary* xml = XMLLibrary::shared();
    if (!xml) return std::nullopt;

    htmlParserCtxtPtr context = xml->newParserContext();
    if (!context) return std::nullopt;
    // Recovery parsing of untrusted markup: no network, no error output.
    int parseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING;
    htmlDocPtr document = xml->contextReadMemory(context, data.data(), static_cast<int>(data.size()), nullptr,
                                                 "UTF-8", parseOptions);
    // The error belongs to the parser context, so its level must be read before the context is
    // freed.
    xmlErrorPtr error = xml->contextGetLastError(context);
    // Errors below the fatal level are expected in real pages; the recovered tree is still
    // rendered.
    bool gaveUp = error && error->level == XML_ERR_FATAL;
    xml->freeParserContext(context);
    if (!document || gaveUp) {
        if (document) xml->freeDoc(document);
        return std::nullopt;
    }
    // libxml2 documents begin with the same fields as nodes, including type and children, so the
    // walk can start at the document itself. The tree is freed only afterwards, since rendering
    // reads names, text and attributes from it.
    NSMutableAttributedString result = Renderer(options).render(reinterpret_cast<xmlNode*>(document));
    xml->freeDoc(document);
    return result;
}
