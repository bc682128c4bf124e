#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UIPasteboardOptions.h"

// Type identifier of plain text on the pasteboard.
inline constexpr const char* UIPasteboardTypePlainText = "public.utf8-plain-text";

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
