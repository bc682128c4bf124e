#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UIStackView.h"

class NSLayoutConstraint;

// A row of overlapping round profile pictures, optionally followed by a "+N" counter bubble.
// Bubbles are made on demand and then kept: showing new pictures reuses hidden bubbles before
// it makes new ones. The sizes are read only when a bubble is built. Main thread only.
class AvatarBubblesView : public UIStackView {
public:
    AvatarBubblesView();
    explicit AvatarBubblesView(const CGRect& frame);

    double iconDiameter() const { return iconDiameter_; }
    void setIconDiameter(double diameter) { iconDiameter_ = diameter; }
    double iconBorder() const { return iconBorder_; }
    void setIconBorder(double border) { iconBorder_ = border; }
    double numberTextSize() const { return numberTextSize_; }
    void setNumberTextSize(double size) { numberTextSize_ = size; }
    // Built on first use.
    std::shared_ptr<UIView> numberBubbleView();
    std::shared_ptr<NSLayoutConstraint> numberViewHorizontalConstraint() const {
        return numberViewHorizontalConstraint_;
    }

    // Takes the counter bubble out and hides every bubble, keeping them for reuse.
    void reset();
    // One bubble per entry, the first leftmost; an absent entry shows the loader's placeholder.
    void setAvatars(const std::vector<std::optional<std::string>>& avatars);
    // Counts below 1 do nothing.
    void setOverflowCount(long count);
    bool isAvatarBubble(const std::shared_ptr<UIView>& view) const;
    // Builds a bubble and inserts it as the first arranged subview.
    std::shared_ptr<UIView> newAvatarBubble();
    bool showsOverflowBubble() const;

private:
    void configureStack();

    double iconDiameter_ = 24;
    double iconBorder_ = 4;
    double numberTextSize_ = 11;
    std::shared_ptr<UIView> numberBubbleView_;
    std::shared_ptr<NSLayoutConstraint> numberViewHorizontalConstraint_;
};
