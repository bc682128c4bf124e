#pragma once

// Stateless helpers shared by the runtime, the elements and the pages.
class DAVOUtils {
public:
    // The device's interface idiom is the tablet idiom.
    static bool isIpad();
};
