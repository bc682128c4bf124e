#pragma once

#include <compare>
#include <cstddef>

// A row's place in a table: its section and its row within the section.
struct NSIndexPath {
    std::size_t section = 0;
    std::size_t row = 0;

    static NSIndexPath indexPathForRow(std::size_t row, std::size_t section) { return {section, row}; }
    auto operator<=>(const NSIndexPath&) const = default;
};
