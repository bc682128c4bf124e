/*
 * Holds what one tab shows, with its tag and enabled flag, as plain values whose setters notify
 * nobody; UITabBarController finds the controller of a chosen item by comparing pointers, so two
 * items with equal titles are still different tabs.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"

class UIImage;

// What a tab bar shows for one controller: a title, an image, and the image of the selected
// state (the plain image when none is given).
class UITabBarItem : public NSObject {
public:
    UITabBarItem() = default;
    // A literal 0 as the third argument picks this constructor and nullptr picks the other one, as
    // nullptr does not convert to long.
    UITabBarItem(std::string title, std::shared_ptr<UIImage> image, long tag)
        : title_(std::move(title)), image_(std::move(image)), tag_(tag) {}
    UITabBarItem(std::string title, std::shared_ptr<UIImage> image, std::shared_ptr<UIImage> selectedImage)
        : title_(std::move(title)), image_(std::move(image)), selectedImage_(std::move(selectedImage)) {}

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    std::shared_ptr<UIImage> image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image) { image_ = std::move(image); }
    // Null only when neither image is set. Setting a null selected image brings the plain image
    // back.
    std::shared_ptr<UIImage> selectedImage() const { return selectedImage_ ? selectedImage_ : image_; }
    void setSelectedImage(std::shared_ptr<UIImage> image) { selectedImage_ = std::move(image); }
    long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    std::string title_;
    std::shared_ptr<UIImage> image_;
    std::shared_ptr<UIImage> selectedImage_;
    long tag_ = 0;
    bool enabled_ = true;
};
