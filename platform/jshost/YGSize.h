#pragma once

// A measured size; NaN in a dimension means undefined.
struct YGSize {
    float width = 0;
    float height = 0;
};
