#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"

class NSLayoutConstraint;
class UIImage;
class UIImageView;
class UILabel;

// A selectable option card: a title, a description, an icon and a checkmark. Its owner fills
// it, decides which card is chosen and calls select() or deselect() on each; both animate the
// new look. Made only from the nib of a subclass, which connects the four outlets (the card's
// tree owns their views). Main thread only.
class MultipleChoiceOptionView : public UIView {
public:
    using UIView::UIView;

    // None until the first select() or deselect().
    std::optional<bool> isSelected() const { return isSelected_; }
    void setIsSelected(std::optional<bool> selected) { isSelected_ = selected; }
    const std::shared_ptr<UIImage>& selectedImage() const { return selectedImage_; }
    void setSelectedImage(std::shared_ptr<UIImage> image) { selectedImage_ = std::move(image); }
    const std::shared_ptr<UIImage>& deselectedImage() const { return deselectedImage_; }
    void setDeselectedImage(std::shared_ptr<UIImage> image) { deselectedImage_ = std::move(image); }
    // The card's place in its owner's list; -1 until an owner sets it.
    long index() const { return index_; }
    void setIndex(long index) { index_ = index; }
    std::shared_ptr<UIImageView> checkmarkImageView() const { return checkmarkImageView_.lock(); }
    std::shared_ptr<UILabel> label() const { return label_.lock(); }
    std::shared_ptr<UILabel> subLabel() const { return subLabel_.lock(); }
    std::shared_ptr<UIImageView> imageView() const { return imageView_.lock(); }

    virtual void deselect();
    virtual void select();
    // Icon, icon opacity and text colours of the state, each animated, on every call.
    virtual void updateAppearance(bool isSelected);
    // Grows the checkmark in, or shrinks it away and then hides it.
    virtual void animateCheckmark(bool isSelected);

    // The bordered, shadowed card look, then the texts' and icon's.
    void awakeFromNib() override;

protected:
    // The first object of the named nib as a T; stops the program when there is none, as the
    // nibs are part of the app.
    template <class T>
    static std::shared_ptr<T> loadFromNibNamed(const std::string& name) {
        auto objects = UINib::loadNibNamed(name, nullptr);
        auto card = objects.empty() ? nullptr : std::dynamic_pointer_cast<T>(objects.front());
        if (!card) stopLoading(name);
        return card;
    }
    [[noreturn]] static void stopLoading(const std::string& name);
    // The four outlet views of a nib, for constraint layout, the checkmark hidden.
    struct Parts {
        std::shared_ptr<UIImageView> checkmark;
        std::shared_ptr<UILabel> label;
        std::shared_ptr<UILabel> subLabel;
        std::shared_ptr<UIImageView> imageView;
    };
    static Parts makeParts();
    // The row form of the vertical and welcome nibs: icon on the left, a text container with
    // the title above the description, the checkmark in the top right corner.
    struct RowLayout {
        std::shared_ptr<UIView> textContainerView;
        std::shared_ptr<NSLayoutConstraint> imageViewWidthConstraint;
        std::shared_ptr<NSLayoutConstraint> titleToSubtitleMarginConstraint;
        std::shared_ptr<NSLayoutConstraint> textContainerToImageViewMarginConstraint;
    };
    static RowLayout layOutAsRow(const std::shared_ptr<UIView>& card, const Parts& parts);
    // Nib builders of the subclasses connect the outlets.
    void connectOutlets(const Parts& parts);
    void styleCard();
    void styleContent();

private:
    void apply(bool isSelected);

    std::optional<bool> isSelected_;
    std::shared_ptr<UIImage> selectedImage_;
    std::shared_ptr<UIImage> deselectedImage_;
    long index_ = -1;
    std::weak_ptr<UIImageView> checkmarkImageView_;
    std::weak_ptr<UILabel> label_;
    std::weak_ptr<UILabel> subLabel_;
    std::weak_ptr<UIImageView> imageView_;
};
