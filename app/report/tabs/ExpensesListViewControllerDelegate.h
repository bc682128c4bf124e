#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

class ExpensesControllerExpenseListItem;
class ExpensesControllerExpenseViewCell;
class GenericPlaceholderListItem;
class GenericPlaceholderViewCell;
class SectionHeaderListItem;
class SectionHeaderViewCell;

// The rows of the expenses tab ("ExpensesController" pages): expense cards under section
// headers, an empty-state placeholder and a loading row while the scripts fetch more. It keeps no
// data. It is also the base of the expense pages' merge and attach tables, so every operation is
// virtual and configure reaches the per-row operations through their overrides. A row type the
// tab does not know is logged and kept as an empty row of no height.
class ExpensesListViewControllerDelegate : public ListViewControllerDelegate {
public:
    const std::string EXPENSE_CELL_ID = "expense";
    const std::string PLACEHOLDER = "generic_placeholder";
    const std::string SECTION_HEADER_CELL_ID = "sectionHeader";
    const std::string LOADING_MORE_ID = "loadingMore";

    int sectionSpacing() override;
    // No banner. Rows read only "type" when made; heights 112 expense, 350 placeholder, 50 section
    // header, 400 loading row (and any other type).
    const ListRowKinds& rowKinds() const override;

    virtual void configureExpenseCell(const std::shared_ptr<ExpensesControllerExpenseViewCell>& cell,
                                      const std::shared_ptr<ExpensesControllerExpenseListItem>& item);
    virtual void configureSectionHeaderCell(const std::shared_ptr<SectionHeaderViewCell>& cell,
                                            const std::shared_ptr<SectionHeaderListItem>& item);
    // Texts, the button's title (none without "buttonLabelText") and function, "empty-receipt".
    virtual void configurePlaceholderCell(const std::shared_ptr<GenericPlaceholderViewCell>& cell,
                                          const std::shared_ptr<GenericPlaceholderListItem>& item);
};
