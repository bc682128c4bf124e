#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/UIView.h"

class TagChipButton;
class UIButton;
class UIColor;
class UIFont;
class UIImage;

// A wrapping row of chips: each chip is a button with a title and an optional image, as wide
// as its text (measured by the text layout engine) plus its padding and image. Chips sit left
// to right in the order added and a chip that does not fit in the rest of a row starts the
// next one. Every add or remove lays the chips out again, so their frames are always current.
// Main thread only. Make it with std::make_shared.
class TagChipView : public UIView {
public:
    using UIView::UIView;
    // The width of one chip; tests inject their own.
    using WidthMeasure = std::function<double(const UIButton& chip)>;

    // Font and colour of every chip's title, the chips shown included.
    std::shared_ptr<UIFont> textFont() const { return textFont_; }
    void setTextFont(std::shared_ptr<UIFont> font);
    std::shared_ptr<UIColor> textColor() const { return textColor_; }
    void setTextColor(std::shared_ptr<UIColor> color);
    // Space between neighbouring chips of a row, and between rows.
    double marginX() const { return marginX_; }
    void setMarginX(double margin);
    double marginY() const { return marginY_; }
    void setMarginY(double margin);
    double chipHeight() const { return chipHeight_; }
    void setChipHeight(double height);
    // Space on either side of a chip's content.
    double paddingX() const { return paddingX_; }
    // The image's side, in points.
    double imageSize() const { return imageSize_; }

    void setWidthMeasure(WidthMeasure measure);

    // In display order; every chip is a TagChipButton.
    const std::vector<std::shared_ptr<UIButton>>& chips() const { return chips_; }
    void removeAllChips();
    // At the end; answers the new chip.
    std::shared_ptr<UIButton> addChip(const std::string& title, std::shared_ptr<UIImage> image = nullptr);
    // Every chip with that title.
    void removeChip(const std::string& title);
    void removeChipView(const std::shared_ptr<UIButton>& chip);

    // The number of rows the chips use, and the height they take.
    std::size_t rowCount() const { return rowCount_; }
    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;

    void setFrame(const CGRect& frame) override;
    void setBounds(const CGRect& bounds) override;
    void layoutSubviews() override;

private:
    double measure(const UIButton& chip) const;
    void styleChip(UIButton& chip) const;
    void remeasureChips();
    void layoutChips();

    std::shared_ptr<UIFont> textFont_;
    std::shared_ptr<UIColor> textColor_;
    double marginX_ = 5;
    double marginY_ = 5;
    double chipHeight_ = 28;
    double paddingX_ = 10;
    double imageSize_ = 20;
    WidthMeasure widthMeasure_;
    std::vector<std::shared_ptr<UIButton>> chips_;
    std::size_t rowCount_ = 0;
};
