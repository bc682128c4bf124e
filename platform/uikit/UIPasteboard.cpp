/*
 * Keeps the items in memory and replaces them as a whole. The string and image readers go through
 * items(), which checks the thread and hides expired contents; their setters go through setItems,
 * which swaps items and options together and counts the change.
 */
#include "platform/uikit/UIPasteboard.h"

#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIKitThread.h"

UIPasteboard& UIPasteboard::generalPasteboard() {
    static UIPasteboard pasteboard;
    return pasteboard;
}

// The deadline itself counts as expired: with an expiry of 100, items are readable at 99.9 and
// gone at 100. Expiry is only tested on reading, so it neither frees the items nor moves
// changeCount.
bool UIPasteboard::expired() const {
    return options_.expirationDate && RunLoop::main().now() >= *options_.expirationDate;
}

std::vector<UIPasteboard::Item> UIPasteboard::items() const {
    UIKIT_ASSERT_MAIN_THREAD();
    if (expired()) return {};
    return items_;
}

std::optional<std::string> UIPasteboard::string() const {
    for (const auto& item : items()) {
        auto text = item.find(UIPasteboardTypePlainText);
        if (text != item.end()) return text->second;
    }
    return std::nullopt;
}

void UIPasteboard::setString(const std::optional<std::string>& text) {
    std::vector<Item> items;
    if (text) items.push_back(Item{{UIPasteboardTypePlainText, *text}});
    // Default options are passed, so an expiry or local-only mark of the earlier contents does not
    // carry over.
    setItems(std::move(items));
}

std::shared_ptr<UIImage> UIPasteboard::image() const {
    for (const auto& item : items()) {
        auto png = item.find(UIPasteboardTypePNG);
        // The first PNG decides the answer; later items are not tried.
        if (png != item.end()) return UIImage::imageWithData(png->second);
    }
    return nullptr;
}

bool UIPasteboard::hasImages() const {
    for (const auto& item : items()) {
        if (item.count(UIPasteboardTypePNG)) return true;
    }
    return false;
}

void UIPasteboard::setImage(const std::shared_ptr<UIImage>& image) {
    std::vector<Item> items;
    if (auto png = UIImagePNGRepresentation(image)) items.push_back(Item{{UIPasteboardTypePNG, *png}});
    setItems(std::move(items));
}

void UIPasteboard::setItems(std::vector<Item> items, UIPasteboardOptions options) {
    UIKIT_ASSERT_MAIN_THREAD();
    items_ = std::move(items);
    options_ = options;
    ++changeCount_;
}

// Unlike setItems with no items, this also starts the change count again from 0.
void UIPasteboard::reset() {
    items_.clear();
    options_ = UIPasteboardOptions();
    changeCount_ = 0;
}
