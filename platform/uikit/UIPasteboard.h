#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UIPasteboardOptions.h"

class UIImage;

// Type identifiers of plain text and of a PNG image on the pasteboard.
inline constexpr const char* UIPasteboardTypePlainText = "public.utf8-plain-text";
inline constexpr const char* UIPasteboardTypePNG = "public.png";

// The in-memory pasteboard the edit actions copy to and paste from. Main thread only.
class UIPasteboard {
public:
    // One item: representations keyed by type identifier.
    using Item = std::map<std::string, std::string>;

    static UIPasteboard& generalPasteboard();

    // The plain text of the first item that has one; none when there is none.
    std::optional<std::string> string() const;
    // Replaces every item with one plain-text item; none empties the pasteboard.
    void setString(const std::optional<std::string>& text);
    bool hasStrings() const { return string().has_value(); }
    // The image of the first item that has a PNG one; none when there is none.
    std::shared_ptr<UIImage> image() const;
    // Replaces every item with one PNG item (an image that cannot be encoded empties it).
    void setImage(const std::shared_ptr<UIImage>& image);
    bool hasImages() const;

    std::vector<Item> items() const;
    void setItems(std::vector<Item> items, UIPasteboardOptions options = {});
    // The options the current items were placed with.
    const UIPasteboardOptions& options() const { return options_; }
    // Grows with every change of the contents.
    long changeCount() const { return changeCount_; }

    // An empty pasteboard (tests).
    void reset();

private:
    bool expired() const;

    std::vector<Item> items_;
    UIPasteboardOptions options_;
    long changeCount_ = 0;
};
