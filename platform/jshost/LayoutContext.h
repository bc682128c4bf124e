#pragma once

// What a measurement or layout pass knows of the screen and the user's text size.
struct LayoutContext {
    double pointScaleFactor = 1.0;
    double fontSizeMultiplier = 1.0;
};
