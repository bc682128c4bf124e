/*
 * Places chips in wrapping rows and keeps their frames, widths and row count in step. What can
 * change a chip's width goes through remeasureChips, which stores a new width in each button;
 * spacing, height and removals go straight to layoutChips, which reads the stored widths.
 * layoutChips also sets rowCount_, from which intrinsicContentSize works out the height, so that
 * height is that of the last layout.
 */
#include "platform/components/tagchips/TagChipView.h"

#include <algorithm>
#include <cmath>

#include "platform/components/tagchips/TagChipButton.h"
#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

void TagChipView::setTextFont(std::shared_ptr<UIFont> font) {
    textFont_ = std::move(font);
    for (const auto& chip : chips_) styleChip(*chip);
    remeasureChips();
}

void TagChipView::setTextColor(std::shared_ptr<UIColor> color) {
    textColor_ = std::move(color);
    for (const auto& chip : chips_) styleChip(*chip);
}

void TagChipView::setMarginX(double margin) {
    marginX_ = margin;
    layoutChips();
}

void TagChipView::setMarginY(double margin) {
    marginY_ = margin;
    layoutChips();
}

void TagChipView::setChipHeight(double height) {
    chipHeight_ = height;
    layoutChips();
}

void TagChipView::setWidthMeasure(WidthMeasure measure) {
    // An empty function brings back the built-in measuring in measure().
    widthMeasure_ = std::move(measure);
    remeasureChips();
}

void TagChipView::remeasureChips() {
    // The unchecked cast relies on addChip, the one place that fills chips_, making nothing but
    // TagChipButtons.
    for (const auto& chip : chips_)
        std::static_pointer_cast<TagChipButton>(chip)->setMeasuredWidth(measure(*chip));
    layoutChips();
}

void TagChipView::styleChip(UIButton& chip) const {
    if (textFont_) chip.titleLabel()->setFont(textFont_);
    if (textColor_) chip.setTitleColor(textColor_, UIControlStateNormal);
}

double TagChipView::measure(const UIButton& chip) const {
    if (widthMeasure_) return widthMeasure_(chip);
    double width = 2 * paddingX_;
    std::string title = chip.titleForState(UIControlStateNormal);
    auto font = textFont_ ? textFont_ : UIFont::systemFontOfSize(12);
    width += TextLayout().boundingRect(title, font->textFont(), 0).width();
    // With the default sizes, a text 33.4 wide and an image give 20 + 33.4 + 20 + 5 = 78.4,
    // rounded up to 79 so that the text is not cut short.
    if (chip.currentImage()) width += imageSize_ + paddingX_ / 2;
    return std::ceil(width);
}

void TagChipView::removeAllChips() {
    for (const auto& chip : chips_) chip->removeFromSuperview();
    chips_.clear();
    layoutChips();
}

std::shared_ptr<UIButton> TagChipView::addChip(const std::string& title, std::shared_ptr<UIImage> image) {
    auto chip = std::make_shared<TagChipButton>();
    chip->setPaddingX(paddingX_);
    chip->setImageSize(imageSize_);
    chip->setTitle(title, UIControlStateNormal);
    if (image) chip->setImage(std::move(image), UIControlStateNormal);
    styleChip(*chip);
    // An injected measure is handed the chip itself, so title, image and style must be set before
    // this; layoutChips below then needs the stored width.
    chip->setMeasuredWidth(measure(*chip));
    chip->layer()->setCornerRadius(chipHeight_ / 2);
    addSubview(chip);
    chips_.push_back(chip);
    layoutChips();
    return chip;
}

void TagChipView::removeChip(const std::string& title) {
    std::erase_if(chips_, [&title](const std::shared_ptr<UIButton>& chip) {
        if (chip->titleForState(UIControlStateNormal) != title) return false;
        chip->removeFromSuperview();
        return true;
    });
    layoutChips();
}

void TagChipView::removeChipView(const std::shared_ptr<UIButton>& chip) {
    auto found = std::find(chips_.begin(), chips_.end(), chip);
    if (found == chips_.end()) return;
    // The argument may refer to an element of chips_ itself, as in
    // removeChipView(view.chips()[0]), so it is used before erase shifts the elements.
    chip->removeFromSuperview();
    chips_.erase(found);
    layoutChips();
}

void TagChipView::layoutChips() {
    double width = bounds().width();
    double x = 0;
    double y = 0;
    std::size_t oldRowCount = rowCount_;
    rowCount_ = chips_.empty() ? 0 : 1;
    for (const auto& chip : chips_) {
        // Measured once, when added: a relayout after each removal stays cheap.
        double chipWidth = std::static_pointer_cast<TagChipButton>(chip)->measuredWidth();
        // The x > 0 test lets a chip wider than the view stand alone in its row without leaving an
        // empty row before it. In a width of 100 with margins of 5, chips of 40, 50 and 30 go to x
        // 0, x 45 and, as 100 + 30 is too much, to x 0 of a second row at y 28 + 5 = 33.
        if (x > 0 && x + chipWidth > width) {
            x = 0;
            y += chipHeight_ + marginY_;
            ++rowCount_;
        }
        chip->setFrame(CGRect(x, y, chipWidth, chipHeight_));
        chip->layoutSubviews();
        x += chipWidth + marginX_;
    }
    // Only a change of height concerns the views around; a layout pass lays the chips out
    // again without asking for another.
    if (rowCount_ != oldRowCount) invalidateIntrinsicContentSize();
}

CGSize TagChipView::intrinsicContentSize() const {
    // rowCount_ is unsigned, so zero rows must be handled apart: 0 - 1 would wrap to a huge
    // number. Two rows give 2 * 28 + 5 = 61.
    double height = rowCount_ == 0 ? 0 : rowCount_ * chipHeight_ + (rowCount_ - 1) * marginY_;
    return {bounds().width(), height};
}

CGSize TagChipView::sizeThatFits(CGSize) const {
    return intrinsicContentSize();
}

void TagChipView::setFrame(const CGRect& frame) {
    double oldWidth = bounds().width();
    UIView::setFrame(frame);
    // Row breaks depend on the width alone, so a move or a change of height needs no new layout.
    if (bounds().width() != oldWidth) layoutChips();
}

void TagChipView::setBounds(const CGRect& bounds) {
    double oldWidth = this->bounds().width();
    UIView::setBounds(bounds);
    if (this->bounds().width() != oldWidth) layoutChips();
}

void TagChipView::layoutSubviews() {
    layoutChips();
}
