#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

class AccountHeaderListItem;
class AccountHeaderViewCell;
class GenericToggleListItem;
class GenericToggleViewCell;
class MenuActionRowListItem;
class MenuActionRowViewCell;
class MenuRowListItem;
class MenuRowViewCell;
class MenuSectionDetailedHeaderListItem;
class MenuSectionDetailedHeaderViewCell;
class PolicyListItem;
class PolicyViewCell;
class SectionHeaderListItem;
class SectionHeaderViewCell;

// The account settings page ("SettingsController" list pages): the account header, section
// headers, menu, switch and action rows, workspace rows and detailed headers. Every fill sets
// every field the page manages, since cells are reused. A row of a type the page does not know,
// or without one of its required keys, is logged and left out. A view one screen high sits
// above the table's content, below every row.
class SettingsListViewControllerDelegate : public ListViewControllerDelegate {
public:
    // The row types; each cell's nib has the cell's name.
    struct ITEMS {
        static inline const std::string ACCOUNT_HEADER = "account_header";
        static inline const std::string SECTION_HEADER = "generic_section_header";
        static inline const std::string MENU_ITEM = "generic_menu_item";
        static inline const std::string TOGGLE_MENU_ITEM = "generic_toggle_menu_item";
        static inline const std::string ACTION_MENU_ITEM = "action_menu_item";
        static inline const std::string POLICY_ITEM = "policy_item";
        static inline const std::string DETAILS_ITEM = "details_item";
    };

    std::shared_ptr<UITableView> tableView() const { return tableView_; }
    void setTableView(std::shared_ptr<UITableView> tableView) { tableView_ = std::move(tableView); }
    std::shared_ptr<UIView> backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<UIView> view) { backgroundView_ = std::move(view); }

    // Estimates 190, 40, 65, 65, 88, 80 and 105 in the order of ITEMS; an unknown type is logged
    // (0). A row of an unknown type or without a required key is logged and left out. No banner.
    const ListRowKinds& rowKinds() const override;
    // 0: rows touch; the row styles' margins space the groups.
    int sectionSpacing() override;
    // The background view follows the table's width and the screen's height.
    void viewDidLayoutSubviews() override;
    // Keeps the table and puts the background view under every row.
    void didCreateTableView(const std::shared_ptr<UITableView>& tableView) override;

    virtual void configureAccountHeaderCell(const std::shared_ptr<AccountHeaderViewCell>& cell,
                                            const std::shared_ptr<AccountHeaderListItem>& item);
    // "version" rows are centred with 15 below; the others left-aligned with 0.
    virtual void configureSettingsSectionHeaderCell(const std::shared_ptr<SectionHeaderViewCell>& cell,
                                                    const std::shared_ptr<SectionHeaderListItem>& item);
    virtual void configureMenuRowCell(const std::shared_ptr<MenuRowViewCell>& cell,
                                      const std::shared_ptr<MenuRowListItem>& item);
    virtual void configureToggleRowCell(const std::shared_ptr<GenericToggleViewCell>& cell,
                                        const std::shared_ptr<GenericToggleListItem>& item);
    virtual void configureActionRowCell(const std::shared_ptr<MenuActionRowViewCell>& cell,
                                        const std::shared_ptr<MenuActionRowListItem>& item);
    virtual void configurePolicyCell(const std::shared_ptr<PolicyViewCell>& cell,
                                     const std::shared_ptr<PolicyListItem>& item);
    virtual void configureDetailsCell(const std::shared_ptr<MenuSectionDetailedHeaderViewCell>& cell,
                                      const std::shared_ptr<MenuSectionDetailedHeaderListItem>& item);

private:
    void layOutBackgroundView();

    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<UIView> backgroundView_;
};
