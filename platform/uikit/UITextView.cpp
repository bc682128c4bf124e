#include "platform/uikit/UITextView.h"

std::optional<std::string> UITextView::viewTreeDumpText() const {
    if (!text_.empty()) return text_;
    return std::nullopt;
}
