#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

class MenuSectionHeaderListItem;
class MenuSectionHeaderViewCell;
class PolicyListItem;
class PolicyViewCell;
class SectionHeaderListItem;
class SectionHeaderViewCell;

// The rows of the workspace lists ("PoliciesController" pages): workspace rows, section headers
// and menu section headers. What the user taps reaches the scripts through the functions in the
// rows and through the list page's row selection. A row type the page does not know is logged
// and kept as an empty row of no height, so the rows after it keep the scripts' indexes.
class PoliciesListViewControllerDelegate : public ListViewControllerDelegate {
public:
    const std::string POLICY_CELL_ID = "policy";
    const std::string SECTION_HEADER = "section_header";
    const std::string MENU_SECTION_HEADER = "menu_section_header";

    // 0: the cards' own margins space them.
    int sectionSpacing() override;
    // No banner. Estimates 80 policy, 60 menu section header, 20 section header, 10 otherwise.
    const ListRowKinds& rowKinds() const override;

    // Sets everything but the arrow and the action title, which the settings page owns.
    virtual void configurePolicyCell(const std::shared_ptr<PolicyViewCell>& cell,
                                     const std::shared_ptr<PolicyListItem>& item);
    virtual void configureSectionHeaderCell(const std::shared_ptr<SectionHeaderViewCell>& cell,
                                            const std::shared_ptr<SectionHeaderListItem>& item);
    // The header's button, and its function, only when "shouldShowActionButton" is true.
    virtual void configureMenuSectionHeaderCell(const std::shared_ptr<MenuSectionHeaderViewCell>& cell,
                                                const std::shared_ptr<MenuSectionHeaderListItem>& item);
};
