/*
 * Holds plain values and notifies nobody: a changed title shows once the bar next restyles its
 * buttons, and the bar tells items apart by pointer, not by title or tag.
 */
#pragma once

#include <memory>
#include <string>

class UIImage;

// One tab of a top tab bar: its title, image and tag.
class TopTabBarItem {
public:
    TopTabBarItem() = default;
    TopTabBarItem(std::string title, std::shared_ptr<UIImage> image, long tag)
        : title_(std::move(title)), image_(std::move(image)), tag_(tag) {}

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    std::shared_ptr<UIImage> image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image) { image_ = std::move(image); }
    long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }

private:
    std::string title_;
    std::shared_ptr<UIImage> image_;
    long tag_ = 0;
};
