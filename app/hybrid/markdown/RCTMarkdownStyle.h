/*
 * Holds the colours, font names and sizes of one markdown style as plain values behind getters and
 * setters. The setters store what they get, without a check and without telling anyone that the
 * style changed. Colours are held by shared pointer, so a copied style points at the same colour
 * objects as its source.
 */
#pragma once

#include <memory>
#include <string>

#include "app/hybrid/markdown/MarkdownTextInputDecoratorViewProps.h"
#include "platform/uikit/UIColor.h"

// The native markdown style of one decorated input, built from its component properties.
// Replaced, never changed, once handed to a formatter. A null colour means none.
class RCTMarkdownStyle {
public:
    // Gives a style with null colours, zero numbers and empty font names, to be filled through the
    // setters.
    RCTMarkdownStyle() = default;
    // initWithStruct: the fields that native code reads; the others are left alone.
    explicit RCTMarkdownStyle(const MarkdownTextInputDecoratorViewProps::MarkdownStyle& style);

    // Returned by reference to the member, so a caller that needs the colour after a later set
    // call must copy the pointer.
    const std::shared_ptr<UIColor>& syntaxColor() const { return syntaxColor_; }
    // The pointer is taken by value and moved in, so a temporary costs no extra reference count
    // change. Passing null clears the colour.
    void setSyntaxColor(std::shared_ptr<UIColor> value) { syntaxColor_ = std::move(value); }
    const std::shared_ptr<UIColor>& linkColor() const { return linkColor_; }
    void setLinkColor(std::shared_ptr<UIColor> value) { linkColor_ = std::move(value); }
    // Zero in a default-made style. A size from the struct comes over without a range check, so a
    // reader can't rely on it being positive.
    double h1FontSize() const { return h1FontSize_; }
    void setH1FontSize(double value) { h1FontSize_ = value; }
    double emojiFontSize() const { return emojiFontSize_; }
    void setEmojiFontSize(double value) { emojiFontSize_ = value; }
    // Empty both when no name was set and when the property's bytes were not valid UTF-8; a reader
    // can't tell the two apart.
    const std::string& emojiFontFamily() const { return emojiFontFamily_; }
    void setEmojiFontFamily(std::string value) { emojiFontFamily_ = std::move(value); }
    const std::shared_ptr<UIColor>& blockquoteBorderColor() const { return blockquoteBorderColor_; }
    void setBlockquoteBorderColor(std::shared_ptr<UIColor> value) {
        blockquoteBorderColor_ = std::move(value);
    }
    // Border width, margin and padding are kept as three separate numbers; nothing here adds them
    // up to an indent.
    double blockquoteBorderWidth() const { return blockquoteBorderWidth_; }
    void setBlockquoteBorderWidth(double value) { blockquoteBorderWidth_ = value; }
    double blockquoteMarginLeft() const { return blockquoteMarginLeft_; }
    void setBlockquoteMarginLeft(double value) { blockquoteMarginLeft_ = value; }
    double blockquotePaddingLeft() const { return blockquotePaddingLeft_; }
    void setBlockquotePaddingLeft(double value) { blockquotePaddingLeft_ = value; }
    const std::string& codeFontFamily() const { return codeFontFamily_; }
    // Stores the name as given. The UTF-8 check belongs to the struct constructor, not to the
    // setters.
    void setCodeFontFamily(std::string value) { codeFontFamily_ = std::move(value); }
    double codeFontSize() const { return codeFontSize_; }
    void setCodeFontSize(double value) { codeFontSize_ = value; }
    const std::shared_ptr<UIColor>& codeColor() const { return codeColor_; }
    void setCodeColor(std::shared_ptr<UIColor> value) { codeColor_ = std::move(value); }
    const std::shared_ptr<UIColor>& codeBackgroundColor() const { return codeBackgroundColor_; }
    void setCodeBackgroundColor(std::shared_ptr<UIColor> value) { codeBackgroundColor_ = std::move(value); }
    // The pre fields are independent of the code fields: setting one group leaves the other as it
    // was, and neither falls back to the other.
    const std::string& preFontFamily() const { return preFontFamily_; }
    void setPreFontFamily(std::string value) { preFontFamily_ = std::move(value); }
    double preFontSize() const { return preFontSize_; }
    void setPreFontSize(double value) { preFontSize_ = value; }
    const std::shared_ptr<UIColor>& preColor() const { return preColor_; }
    void setPreColor(std::shared_ptr<UIColor> value) { preColor_ = std::move(value); }
    const std::shared_ptr<UIColor>& preBackgroundColor() const { return preBackgroundColor_; }
    void setPreBackgroundColor(std::shared_ptr<UIColor> value) { preBackgroundColor_ = std::move(value); }
    // The here, user and report mentions each have their own text colour, background colour and
    // radius. A null colour or zero radius in one group is not filled in from another.
    const std::shared_ptr<UIColor>& mentionHereColor() const { return mentionHereColor_; }
    void setMentionHereColor(std::shared_ptr<UIColor> value) { mentionHereColor_ = std::move(value); }
    const std::shared_ptr<UIColor>& mentionHereBackgroundColor() const { return mentionHereBackgroundColor_; }
    void setMentionHereBackgroundColor(std::shared_ptr<UIColor> value) {
        mentionHereBackgroundColor_ = std::move(value);
    }
    // The radius as given; it is not limited here by the height of the text it will surround.
    double mentionHereBorderRadius() const { return mentionHereBorderRadius_; }
    void setMentionHereBorderRadius(double value) { mentionHereBorderRadius_ = value; }
    const std::shared_ptr<UIColor>& mentionUserColor() const { return mentionUserColor_; }
    void setMentionUserColor(std::shared_ptr<UIColor> value) { mentionUserColor_ = std::move(value); }
    const std::shared_ptr<UIColor>& mentionUserBackgroundColor() const { return mentionUserBackgroundColor_; }
    void setMentionUserBackgroundColor(std::shared_ptr<UIColor> value) {
        mentionUserBackgroundColor_ = std::move(value);
    }
    double mentionUserBorderRadius() const { return mentionUserBorderRadius_; }
    void setMentionUserBorderRadius(double value) { mentionUserBorderRadius_ = value; }
    const std::shared_ptr<UIColor>& mentionReportColor() const { return mentionReportColor_; }
    void setMentionReportColor(std::shared_ptr<UIColor> value) { mentionReportColor_ = std::move(value); }
    const std::shared_ptr<UIColor>& mentionReportBackgroundColor() const {
        return mentionReportBackgroundColor_;
    }
    void setMentionReportBackgroundColor(std::shared_ptr<UIColor> value) {
        mentionReportBackgroundColor_ = std::move(value);
    }
    double mentionReportBorderRadius() const { return mentionReportBorderRadius_; }
    void setMentionReportBorderRadius(double value) { mentionReportBorderRadius_ = value; }

private:
    // Members are initialised in this order, whatever order a constructor lists them in, so keep
    // the constructor's list in step when adding one.
    std::shared_ptr<UIColor> syntaxColor_;
    std::shared_ptr<UIColor> linkColor_;
    // The zeros serve the default constructor, where a plain double would otherwise be
    // indeterminate; the shared pointers and strings start out null and empty by themselves.
    double h1FontSize_ = 0;
    double emojiFontSize_ = 0;
    std::string emojiFontFamily_;
    std::shared_ptr<UIColor> blockquoteBorderColor_;
    double blockquoteBorderWidth_ = 0;
    double blockquoteMarginLeft_ = 0;
    double blockquotePaddingLeft_ = 0;
    std::string codeFontFamily_;
    double codeFontSize_ = 0;
    std::shared_ptr<UIColor> codeColor_;
    std::shared_ptr<UIColor> codeBackgroundColor_;
    std::string preFontFamily_;
    double preFontSize_ = 0;
    std::shared_ptr<UIColor> preColor_;
    std::shared_ptr<UIColor> preBackgroundColor_;
    std::shared_ptr<UIColor> mentionHereColor_;
    std::shared_ptr<UIColor> mentionHereBackgroundColor_;
    double mentionHereBorderRadius_ = 0;
    std::shared_ptr<UIColor> mentionUserColor_;
    std::shared_ptr<UIColor> mentionUserBackgroundColor_;
    double mentionUserBorderRadius_ = 0;
    std::shared_ptr<UIColor> mentionReportColor_;
    std::shared_ptr<UIColor> mentionReportBackgroundColor_;
    double mentionReportBorderRadius_ = 0;
};
