#pragma once

// Horizontal alignment of text in its box.
enum class NSTextAlignment {
    Left = 0,
    Center = 1,
    Right = 2,
    Justified = 3,
    Natural = 4,
};
