#pragma once

#include <memory>
#include <string>

#include "app/expense/page/RowTableShownOnExpensePage.h"
#include "app/lists/ListViewControllerDelegate.h"

// The row table of the GPS distance page, shown on the expense page (page name
// "GPSController"): the expense header card, the distance travelled, information and option
// rows and the footer with the action button and the Use / Discard choice. Each type is also
// its cell's reuse identifier. It keeps no state and logs only rows it cannot show: those
// become inert rows of no height, so the rows keep the scripts' indexes.
class GPSListViewControllerDelegate : public ListViewControllerDelegate, public RowTableShownOnExpensePage {
public:
    std::string expensePageName() const override { return "GPSController"; }

    struct ITEMS {
        struct GPS {
            static inline const std::string header = "expense.header";
            static inline const std::string distance = "gps.distance";
            static inline const std::string footer = "gps.footer";
        };
        struct GENERIC {
            static inline const std::string labelField = "generic.label_field";
            static inline const std::string picker = "generic.picker";
        };
    };

    // No control banner; an estimate of 0 for a type the table does not list.
    const ListRowKinds& rowKinds() const override;
    // 0: the rows sit flush, one card.
    int sectionSpacing() override;
};
