#pragma once

#include <string>

#include "app/lists/ListViewControllerDelegate.h"

// The row table of the GPS distance page, shown on the expense page (page name
// "GPSController"). The expense page reads its footer's type to leave that row unstyled.
class GPSListViewControllerDelegate : public ListViewControllerDelegate {
public:
    struct ITEMS {
        struct GPS {
            static inline const std::string footer = "gps.footer";
        };
    };
};
