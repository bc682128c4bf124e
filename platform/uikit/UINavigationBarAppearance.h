#pragma once

#include <memory>

class UIColor;
class UIFont;

// The look of a navigation bar: its background, title text and shadow line. Recorded only.
class UINavigationBarAppearance {
public:
    struct TitleTextAttributes {
        std::shared_ptr<UIFont> font;
        std::shared_ptr<UIColor> foregroundColor;
    };

    // An opaque bar: the system background colour and the system shadow line.
    void configureWithOpaqueBackground();
    bool isOpaqueBackground() const { return opaqueBackground_; }

    std::shared_ptr<UIColor> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::shared_ptr<UIColor> color) { backgroundColor_ = std::move(color); }
    const TitleTextAttributes& titleTextAttributes() const { return titleTextAttributes_; }
    void setTitleTextAttributes(TitleTextAttributes attributes) {
        titleTextAttributes_ = std::move(attributes);
    }
    // None: no shadow line under the bar.
    std::shared_ptr<UIColor> shadowColor() const { return shadowColor_; }
    void setShadowColor(std::shared_ptr<UIColor> color) { shadowColor_ = std::move(color); }

private:
    bool opaqueBackground_ = false;
    std::shared_ptr<UIColor> backgroundColor_;
    TitleTextAttributes titleTextAttributes_;
    std::shared_ptr<UIColor> shadowColor_;
};
