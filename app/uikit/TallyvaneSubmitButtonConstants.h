#pragma once

// Layout numbers of the submit button for pages that place it themselves, in points.
struct TallyvaneSubmitButtonConstants {
    TallyvaneSubmitButtonConstants() = delete;
    static constexpr double sideMargin = 20;
    static constexpr double height = 50;
};
