/*
 * Maps alignment names to codes through a fixed table in which several names may share one code.
 */
#include "app/elements/DAVOTextAlignment.h"

#include <array>
#include <utility>

std::optional<DAVOTextAlignment> DAVOTextAlignmentFromString(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, DAVOTextAlignment>, 10> kNames{{
        {"top", DAVOTextAlignmentTop},
        {"right", DAVOTextAlignmentRight},
        {"bottom", DAVOTextAlignmentBottom},
        {"left", DAVOTextAlignmentLeft},
        {"topleft", DAVOTextAlignmentLeft},
        {"center_horizontal", DAVOTextAlignmentCenterHorizontal},
        {"center", DAVOTextAlignmentCenterHorizontal},
        {"center_vertical", DAVOTextAlignmentCenterVertical},
        {"vcenter", DAVOTextAlignmentCenterVertical},
        {"justify", DAVOTextAlignmentJustify},
    }};
    // The comparison is exact, so "Center" or a name with a trailing space finds nothing. The
    // names are distinct, so their order in the table does not affect the result.
    for (const auto& [name, alignment] : kNames) {
        if (name == text) return alignment;
    }
    return std::nullopt;
}
