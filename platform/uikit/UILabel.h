#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSLineBreakMode.h"
#include "platform/uikit/NSTextAlignment.h"
#include "platform/uikit/UIView.h"

class UIColor;
class UIFont;

// Read-only text. So far: the text with its colour, font, alignment and line limit.
// As on the platform, it lets touches through to what is behind it unless code turns its user
// interaction on.
class UILabel : public UIView {
public:
    UILabel() { setUserInteractionEnabled(false); }
    explicit UILabel(const CGRect& frame) : UIView(frame) { setUserInteractionEnabled(false); }

    // The font a label shows while it has none of its own: the 17-point system font.
    static std::shared_ptr<UIFont> defaultFont();

    const std::string& text() const { return text_; }
    void setText(std::string text) {
        if (text != text_) textChanged();
        text_ = std::move(text);
        attributedText_.reset();
    }
    std::shared_ptr<UIColor> textColor() const { return textColor_; }
    void setTextColor(std::shared_ptr<UIColor> color) { textColor_ = std::move(color); }
    std::shared_ptr<UIFont> font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font);
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment) { textAlignment_ = alignment; }
    // 0: no limit.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines) {
        if (lines != numberOfLines_) textChanged();
        numberOfLines_ = lines;
    }
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode) { lineBreakMode_ = mode; }
    // Whether a text too wide for one line is drawn in a smaller size instead of being cut.
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts) { adjustsFontSizeToFitWidth_ = adjusts; }
    // Setting attributed text sets the plain text to its characters.
    const std::optional<NSMutableAttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(NSMutableAttributedString text) {
        textChanged();
        text_ = text.string();
        attributedText_ = std::move(text);
    }

    // The text's size laid out on unbounded width (numberOfLines still limits it), in the font
    // (the 17-point system font when none is set); zero for no text.
    CGSize intrinsicContentSize() const override;
    // A label of more than one line: the height of its text wrapped at the width.
    std::optional<double> intrinsicHeightForWidth(double width) const override;
    // The rectangle the text takes inside the bounds when it may use at most that many lines
    // (0: no limit): at the bounds' origin, as wide and high as the laid-out lines, no higher
    // than the bounds. Zero-sized for no text.
    CGRect textRectForBounds(const CGRect& bounds, int numberOfLines) const;
    // Draws the text into the current graphics context within the rectangle; drawRect draws it
    // into the bounds.
    virtual void drawTextInRect(const CGRect& rect);
    void drawRect(const CGRect& rect) override { drawTextInRect(rect); }

    std::optional<std::string> viewTreeDumpText() const override;

protected:
    // The text.
    std::string defaultAccessibilityLabel() const override { return text_; }

private:
    // The text as laid out at a width with a line limit, in the backend it was laid out by.
    struct Measure {
        double width;
        int lines;
        int backend;
        CGRect rect;
    };
    // The text, font or line limit changed: what was measured no longer holds.
    void textChanged();
    // TextLayout's bounding rectangle of the text; layout asks the same few questions many
    // times over, so the last answers are kept.
    CGRect boundingRect(double width, int lines) const;

    std::string text_;
    std::shared_ptr<UIColor> textColor_;
    std::shared_ptr<UIFont> font_;
    NSTextAlignment textAlignment_ = NSTextAlignment::Natural;
    int numberOfLines_ = 1;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::ByTruncatingTail;
    bool adjustsFontSizeToFitWidth_ = false;
    std::optional<NSMutableAttributedString> attributedText_;
    mutable std::vector<Measure> measures_;
};
