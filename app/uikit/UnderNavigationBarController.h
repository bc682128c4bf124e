#pragma once

// A controller whose view starts under its navigation bar (the list page): a child view made to
// match it is moved below the bar and lengthened by the bar's height. Implemented by the library
// that owns such a controller.
class UnderNavigationBarController {
public:
    virtual ~UnderNavigationBarController() = default;
};
