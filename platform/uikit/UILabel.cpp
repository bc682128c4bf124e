#include "platform/uikit/UILabel.h"

std::optional<std::string> UILabel::viewTreeDumpText() const {
    if (!text_.empty()) return text_;
    return std::nullopt;
}
