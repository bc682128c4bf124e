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
    // No control banner: height 0.
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    void registerCells(const std::shared_ptr<UITableView>& tableView) override;
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override;
    // 80 for workspaces, 60 for menu section headers, 20 for section headers, 10 otherwise.
    int estimatedRowHeight(const std::string& type) override;
    void configure(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
                   bool isNewCell) override;

    // Sets everything but the arrow and the action title, which the settings page owns.
    virtual void configurePolicyCell(const std::shared_ptr<PolicyViewCell>& cell,
                                     const std::shared_ptr<PolicyListItem>& item);
    virtual void configureSectionHeaderCell(const std::shared_ptr<SectionHeaderViewCell>& cell,
                                            const std::shared_ptr<SectionHeaderListItem>& item);
    // The header's button, and its function, only when "shouldShowActionButton" is true.
    virtual void configureMenuSectionHeaderCell(const std::shared_ptr<MenuSectionHeaderViewCell>& cell,
                                                const std::shared_ptr<MenuSectionHeaderListItem>& item);
};
