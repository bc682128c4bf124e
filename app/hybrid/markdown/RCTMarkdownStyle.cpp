/*
 * Flattens the nested style struct of the component properties into the fields of one native style
 * object. Numbers and colours are taken over as they are, while the three font family names pass
 * through a UTF-8 check first.
 */
#include "app/hybrid/markdown/RCTMarkdownStyle.h"

#include "platform/foundation/UTF8.h"

namespace {
// A text from its UTF-8 bytes; empty when they are not UTF-8.
std::string textFrom(const std::string& utf8) {
    // An invalid name is dropped whole, not repaired: a name that contains the byte 0xFF gives an
    // empty string.
    return UTF8::isValid(utf8) ? utf8 : std::string();
}
}  // namespace

// Each initialiser reads only the parameter, so none depends on another. A field added to the
// class needs its own entry here, or it keeps its in-class default.
RCTMarkdownStyle::RCTMarkdownStyle(const MarkdownTextInputDecoratorViewProps::MarkdownStyle& style)
    : syntaxColor_(style.syntax.color),
      linkColor_(style.link.color),
      h1FontSize_(style.h1.fontSize),
      emojiFontSize_(style.emoji.fontSize),
      emojiFontFamily_(textFrom(style.emoji.fontFamily)),
      blockquoteBorderColor_(style.blockquote.borderColor),
      blockquoteBorderWidth_(style.blockquote.borderWidth),
      blockquoteMarginLeft_(style.blockquote.marginLeft),
      blockquotePaddingLeft_(style.blockquote.paddingLeft),
      codeFontFamily_(textFrom(style.code.fontFamily)),
      codeFontSize_(style.code.fontSize),
      codeColor_(style.code.color),
      codeBackgroundColor_(style.code.backgroundColor),
      preFontFamily_(textFrom(style.pre.fontFamily)),
      preFontSize_(style.pre.fontSize),
      preColor_(style.pre.color),
      preBackgroundColor_(style.pre.backgroundColor),
      mentionHereColor_(style.mentionHere.color),
      mentionHereBackgroundColor_(style.mentionHere.backgroundColor),
      mentionHereBorderRadius_(style.mentionHere.borderRadius),
      mentionUserColor_(style.mentionUser.color),
      mentionUserBackgroundColor_(style.mentionUser.backgroundColor),
      mentionUserBorderRadius_(style.mentionUser.borderRadius),
      mentionReportColor_(style.mentionReport.color),
      mentionReportBackgroundColor_(style.mentionReport.backgroundColor),
      mentionReportBorderRadius_(style.mentionReport.borderRadius) {}
