/*
 * Rebuilds a text's attributes from its markdown ranges. A pass resets the whole text to the
 * defaults, applies the ranges in the order given, and then centres lines that have a maximum
 * height. Later steps read what earlier ones wrote: a range's font is derived from the font
 * already there, and the centring uses the final fonts and paragraph styles. The formatter keeps
 * no state between passes.
 */
#include "app/hybrid/markdown/MarkdownFormatter.h"

#include <algorithm>
#include <optional>

#include "app/hybrid/markdown/MarkdownAttributeNames.h"
#include "app/hybrid/markdown/RCTMarkdownStyle.h"
#include "app/hybrid/markdown/RCTMarkdownTextBackground.h"
#include "platform/jshost/RCTFont.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIFont.h"

namespace {
// A style colour that the script left out adds nothing.
void addColor(NSMutableAttributedString& text, const std::string& key, const std::shared_ptr<UIColor>& color,
              NSRange range) {
    if (color) text.addAttribute(key, color, range);
}

std::shared_ptr<UIFont> fontAt(const NSMutableAttributedString& text, std::size_t index) {
    // A missing attribute or one of another type gives a null font.
    std::any value = text.attributeAtIndex(NSFontAttributeName, index);
    auto font = std::any_cast<std::shared_ptr<UIFont>>(&value);
    return font ? *font : nullptr;
}

// The style's sizes reach the font service as 32-bit floats.
std::optional<double> sizeOf(double size) {
    // The round trip drops the extra precision: 13.1 comes back as about 13.10000038.
    return static_cast<double>(static_cast<float>(size));
}

// Changes the font it is given and does not start from the default one, so nested formats can
// build on each other. Arguments left empty stand for traits this type does not set.
std::shared_ptr<UIFont> derivedFont(const std::string& type, const std::shared_ptr<UIFont>& font,
                                    const RCTMarkdownStyle& style) {
    using Text = std::optional<std::string>;
    if (type == "bold") return RCTFont::updateFont(font, Text(), std::nullopt, "bold", Text(), Text(), 0);
    if (type == "italic") return RCTFont::updateFont(font, Text(), std::nullopt, Text(), "italic", Text(), 0);
    if (type == "code")
        return RCTFont::updateFont(font, style.codeFontFamily(), sizeOf(style.codeFontSize()), Text(), Text(),
                                   Text(), 0);
    if (type == "pre")
        return RCTFont::updateFont(font, style.preFontFamily(), sizeOf(style.preFontSize()), Text(), Text(),
                                   Text(), 0);
    if (type == "h1")
        return RCTFont::updateFont(font, Text(), sizeOf(style.h1FontSize()), "bold", Text(), Text(), 0);
    if (type == "emoji")
        return RCTFont::updateFont(font, style.emojiFontFamily(), sizeOf(style.emojiFontSize()), Text(),
                                   Text(), Text(), 0);
    // Null tells the caller to leave the font as it is.
    return nullptr;
}
}  // namespace

void MarkdownFormatter::formatAttributedString(NSMutableAttributedString& attributedString,
                                               const NSAttributes& defaultTextAttributes,
                                               const std::vector<MarkdownRange>& markdownRanges,
                                               const RCTMarkdownStyle& markdownStyle) const {
    NSRange whole{0, attributedString.length()};
    attributedString.beginEditing();
    // Replaces every attribute, so nothing from an earlier pass survives. The marker on the next
    // line has to come after this or it would be wiped as well.
    attributedString.setAttributes(defaultTextAttributes, whole);
    attributedString.addAttribute(RCTLiveMarkdownTextAttributeName, true, whole);
    // Order matters: where two ranges overlap and set the same attribute, the later one wins.
    for (const MarkdownRange& range : markdownRanges) {
        applyRangeToAttributedString(attributedString, range.type(), range.range(),
                                     static_cast<std::int32_t>(range.depth()), markdownStyle,
                                     defaultTextAttributes);
    }
    // Needs the finished fonts and paragraph styles, so it cannot move above the loop. An h1
    // range, for instance, changes the font height that is measured here.
    centerLinesOfFixedHeight(attributedString);
    attributedString.fixAttributesInRange(whole);
    attributedString.endEditing();
}

void MarkdownFormatter::applyRangeToAttributedString(NSMutableAttributedString& attributedString,
                                                     const std::string& type, NSRange range,
                                                     std::int32_t depth, const RCTMarkdownStyle& style,
                                                     const NSAttributes& defaultTextAttributes) const {
    // Fonts are handled apart from the chain below because "code" and "pre" need both a font and
    // colours. Bold, italic, h1 and emoji match nothing further down.
    if (type == "bold" || type == "italic" || type == "code" || type == "pre" || type == "h1" ||
        type == "emoji") {
        // The font at the first character serves the whole range. An enclosing range should
        // therefore come before those inside it: h1 and then italic builds the italic on the h1
        // font, while the reverse order would overwrite the inner font.
        auto font = derivedFont(type, fontAt(attributedString, range.location), style);
        if (font) attributedString.addAttribute(NSFontAttributeName, font, range);
    }

    if (type == "syntax") {
        addColor(attributedString, NSForegroundColorAttributeName, style.syntaxColor(), range);
    } else if (type == "strikethrough") {
        attributedString.addAttribute(NSStrikethroughStyleAttributeName, NSUnderlineStyleSingle, range);
    } else if (type == "code") {
        addColor(attributedString, NSForegroundColorAttributeName, style.codeColor(), range);
        addColor(attributedString, NSBackgroundColorAttributeName, style.codeBackgroundColor(), range);
    } else if (type == "mention-here") {
        applyMentionFormatting(attributedString, range, style.mentionHereColor(),
                               style.mentionHereBackgroundColor(), style.mentionHereBorderRadius());
    } else if (type == "mention-user") {
        applyMentionFormatting(attributedString, range, style.mentionUserColor(),
                               style.mentionUserBackgroundColor(), style.mentionUserBorderRadius());
    } else if (type == "mention-report") {
        applyMentionFormatting(attributedString, range, style.mentionReportColor(),
                               style.mentionReportBackgroundColor(), style.mentionReportBorderRadius());
    } else if (type == "link") {
        attributedString.addAttribute(NSUnderlineStyleAttributeName, NSUnderlineStyleSingle, range);
        addColor(attributedString, NSForegroundColorAttributeName, style.linkColor(), range);
    } else if (type == "blockquote") {
        // One level is margin plus border plus padding, multiplied by the depth. With 4, 3 and 8
        // at depth 2 the indent is 15 * 2 = 30.
        double indent =
            (style.blockquoteMarginLeft() + style.blockquoteBorderWidth() + style.blockquotePaddingLeft()) *
            depth;
        NSParagraphStyle paragraphStyle = NSParagraphStyle::defaultParagraphStyle();
        // Starts from the default text's paragraph style and not from the one at the range, so a
        // nested quote replaces the outer indent and does not add to it; the depth already counts
        // the outer levels. Copying the style also keeps its maximum line height, which the
        // centring reads later.
        if (auto found = defaultTextAttributes.find(NSParagraphStyleAttributeName);
            found != defaultTextAttributes.end()) {
            if (auto given = std::any_cast<NSParagraphStyle>(&found->second))
                paragraphStyle = given->mutableCopy();
        }
        // Both indents are equal, so the first line of a paragraph and its wrapped lines start at
        // the same place.
        paragraphStyle.firstLineHeadIndent = indent;
        paragraphStyle.headIndent = indent;
        attributedString.addAttribute(NSParagraphStyleAttributeName, paragraphStyle, range);
        // Stored as an int inside a std::any, so a reader must ask for exactly that type.
        attributedString.addAttribute(RCTLiveMarkdownBlockquoteDepthAttributeName, int(depth), range);
    } else if (type == "pre") {
        addColor(attributedString, NSForegroundColorAttributeName, style.preColor(), range);
        NSRange background = range;
        // A leading line break gets the text colour but no background, which would otherwise show
        // on the line before the block. A range at 10 of length 5 gets its background at 11 with
        // length 4. The length test comes first so that an empty range reads no character.
        if (range.length > 0 && attributedString.characterAtIndex(range.location) == u'\n') {
            background = NSRange{range.location + 1, range.length - 1};
        }
        addColor(attributedString, NSBackgroundColorAttributeName, style.preBackgroundColor(), background);
    }
}

void MarkdownFormatter::applyMentionFormatting(NSMutableAttributedString& attributedString, NSRange range,
                                               const std::shared_ptr<UIColor>& mentionColor,
                                               const std::shared_ptr<UIColor>& backgroundColor,
                                               double borderRadius) const {
    addColor(attributedString, NSForegroundColorAttributeName, mentionColor, range);
    // From version 16 the background colour and corner radius travel together in one object for
    // separate painting. Before that a plain background colour is set and the radius is not used.
    if (UIDevice::currentDevice().isSystemVersionAtLeast(16)) {
        auto background = std::make_shared<RCTMarkdownTextBackground>();
        background->setColor(backgroundColor);
        background->setBorderRadius(borderRadius);
        // Added even when the colour is null, unlike the plain colours, so code that reads the
        // object must allow for that.
        attributedString.addAttribute(RCTLiveMarkdownTextBackgroundAttributeName, background, range);
    } else {
        addColor(attributedString, NSBackgroundColorAttributeName, backgroundColor, range);
    }
}

void MarkdownFormatter::centerLinesOfFixedHeight(NSMutableAttributedString& attributedString) const {
    attributedString.enumerateLines([&](NSRange, NSRange line) {
        // Both maximums start at zero for each line, so a tall font or style on one line has no
        // effect on the next.
        double maximumLineHeight = 0;
        attributedString.enumerateAttribute(
            NSParagraphStyleAttributeName, line, [&](const std::any& value, NSRange) {
                // A line can hold several paragraph style runs; the largest maximum height among
                // them counts for the whole line.
                if (auto style = std::any_cast<NSParagraphStyle>(&value))
                    maximumLineHeight = std::max(maximumLineHeight, style->maximumLineHeight);
            });
        // Zero means that no maximum height is set, so the line keeps its natural height and needs
        // no offset.
        if (maximumLineHeight == 0) return;
        double fontLineHeight = 0;
        attributedString.enumerateAttribute(NSFontAttributeName, line, [&](const std::any& value, NSRange) {
            // The value can be a font pointer that is null, so both the cast and the pointer are
            // tested.
            if (auto font = std::any_cast<std::shared_ptr<UIFont>>(&value); font && *font)
                fontLineHeight = std::max(fontLineHeight, (*font)->lineHeight());
        });
        // Half of the spare height lifts the text to the middle: a maximum of 20 with a font line
        // height of 16 gives an offset of 2. A font taller than the maximum gets no offset, since
        // the result would be negative and push the text down.
        if (maximumLineHeight >= fontLineHeight) {
            attributedString.addAttribute(NSBaselineOffsetAttributeName,
                                          (maximumLineHeight - fontLineHeight) * 0.5, line);
        }
    });
}
