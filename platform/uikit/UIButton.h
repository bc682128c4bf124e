#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIEdgeInsets.h"

class UIColor;
class UIFont;
class UIImage;
class UIImageView;
class UILabel;

// A push button: title, title colour, image and background image per control state. The image
// view shows the image of the state the button is in.
class UIButton : public UIControl {
public:
    using UIControl::UIControl;

    // A button that shows `title` and runs `tap` when a touch lifts inside it: the one way the
    // system's own screens (browser, share sheet, alerts, menus, pickers) make their buttons.
    static std::shared_ptr<UIButton> buttonWithTitle(const std::string& title, std::function<void()> tap,
                                                     CGRect frame = CGRect());

    // The title for the state, else the normal state's.
    std::string titleForState(UIControlState state) const;
    void setTitle(std::string title, UIControlState state);
    // The colour for the state, else the normal state's.
    std::shared_ptr<UIColor> titleColorForState(UIControlState state) const;
    void setTitleColor(std::shared_ptr<UIColor> color, UIControlState state) {
        titleColors_[state] = std::move(color);
    }
    // Font, lines and alignment of the title; made on first use.
    std::shared_ptr<UILabel> titleLabel() const;
    // The image for the state, else the normal state's.
    std::shared_ptr<UIImage> imageForState(UIControlState state) const;
    virtual void setImage(std::shared_ptr<UIImage> image, UIControlState state);
    // The image of the current state, else the normal state's.
    std::shared_ptr<UIImage> currentImage() const { return imageForState(state()); }
    // Shows currentImage(); made on first use.
    std::shared_ptr<UIImageView> imageView() const;
    // The background image for the state, else the normal state's.
    std::shared_ptr<UIImage> backgroundImageForState(UIControlState state) const;
    void setBackgroundImage(std::shared_ptr<UIImage> image, UIControlState state) {
        backgroundImages_[state] = std::move(image);
    }
    // Whether the image darkens while highlighted; recorded only.
    bool adjustsImageWhenHighlighted() const { return adjustsImageWhenHighlighted_; }
    void setAdjustsImageWhenHighlighted(bool adjusts) { adjustsImageWhenHighlighted_ = adjusts; }
    UIEdgeInsets contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(const UIEdgeInsets& insets);
    // Image and title insets move the image and the title; as on the platform, the intrinsic
    // size leaves them out.
    UIEdgeInsets imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(const UIEdgeInsets& insets);
    UIEdgeInsets titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(const UIEdgeInsets& insets);

    // The current title on one line in the title label's font (the 15-point system font until
    // one is set) beside the current image at its point size, inside the content insets; with
    // no content insets, a title keeps 6 points above and below it.
    CGSize intrinsicContentSize() const override;

    std::optional<std::string> viewTreeDumpText() const override;
    // An enabled button keeps single taps from the tap recognisers of the views around it.
    bool keepsTouchFromAncestorRecognizer(const UIGestureRecognizer& recognizer) const override;

    // The title fills the content rectangle (the bounds less the content insets); with an image,
    // the image takes its own width at the left of it and the title the rest.
    void layoutSubviews() override;

    // Touch tracking: highlighted while the finger is down; lifting inside sends touch-up-inside,
    // lifting elsewhere touch-up-outside, and a cancelled touch touch-cancel.
    void touchesBegan(const Touches& touches, const UIEvent* event) override;
    void touchesEnded(const Touches& touches, const UIEvent* event) override;
    void touchesCancelled(const Touches& touches, const UIEvent* event) override;

protected:
    // The title of the state the button is in; with none, the name of the image it shows.
    std::string defaultAccessibilityLabel() const override;

private:
    // The size of a title in a font, as the text backend laid it out on one line; layout asks for
    // the intrinsic size many times over with the same title. Fonts never change, so the font
    // kept is the same font as long as it is the same object.
    struct TitleMeasure {
        std::string title;
        std::shared_ptr<UIFont> font;
        int backend = -1;
        CGSize size;
    };
    CGSize titleSize(const std::string& title, const std::shared_ptr<UIFont>& font) const;

    mutable std::optional<TitleMeasure> titleMeasure_;
    std::map<unsigned, std::string> titles_;
    std::map<unsigned, std::shared_ptr<UIColor>> titleColors_;
    std::map<unsigned, std::shared_ptr<UIImage>> images_;
    std::map<unsigned, std::shared_ptr<UIImage>> backgroundImages_;
    mutable std::shared_ptr<UILabel> titleLabel_;
    mutable std::shared_ptr<UIImageView> imageView_;
    UIEdgeInsets contentEdgeInsets_;
    UIEdgeInsets imageEdgeInsets_;
    UIEdgeInsets titleEdgeInsets_;
    bool adjustsImageWhenHighlighted_ = true;
};
