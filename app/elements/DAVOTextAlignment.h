#pragma once

#include <optional>
#include <string_view>

// The alignment codes the scripts name by text; elements receive the number.
enum DAVOTextAlignment : int {
    DAVOTextAlignmentTop = 0,
    DAVOTextAlignmentRight = 1,
    DAVOTextAlignmentBottom = 2,
    DAVOTextAlignmentLeft = 3,
    DAVOTextAlignmentCenterHorizontal = 4,
    DAVOTextAlignmentCenterVertical = 5,
    DAVOTextAlignmentJustify = 6,
};

// "top", "right", "bottom", "left" (or "topleft"), "center_horizontal" (or "center"),
// "center_vertical" (or "vcenter") and "justify", exactly; nothing for any other text.
std::optional<DAVOTextAlignment> DAVOTextAlignmentFromString(std::string_view text);
