#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

class MenuActionRowListItem;
class MenuActionRowViewCell;
class MenuRowListItem;
class MenuRowViewCell;
class MenuSubIconRowListItem;
class MenuSubIconRowViewCell;
class SectionHeaderListItem;
class SectionHeaderViewCell;

// The workspace editor ("PolicyEditorController"): a menu page of section headers, menu rows,
// menu rows with a second icon and action rows. No row carries a function: taps reach the
// scripts through the list page's row selection. Rows take the height of their content.
class PolicyEditorListViewControllerDelegate : public ListViewControllerDelegate {
public:
    // The page's row types, made on first use.
    struct ITEMS {
        static const std::string& GENERIC_SECTION_HEADER() {
            static const std::string type = "generic_section_header";
            return type;
        }
        static const std::string& GENERIC_MENU_ITEM() {
            static const std::string type = "generic_menu_item";
            return type;
        }
        static const std::string& ACTION_MENU_ITEM() {
            static const std::string type = "action_menu_item";
            return type;
        }
        static const std::string& SUBICON_MENU_ITEM() {
            static const std::string type = "subicon_menu_item";
            return type;
        }
    };

    // No banner; every estimate is 200.
    const ListRowKinds& rowKinds() const override;
    // The page's table from didCreateTableView on; none before.
    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    void setTableView(std::shared_ptr<UITableView> tableView) { tableView_ = std::move(tableView); }
    int sectionSpacing() override;
    // Keeps the table and sizes its rows by their content.
    void didCreateTableView(const std::shared_ptr<UITableView>& tableView) override;

    virtual void configureSectionHeaderCell(const std::shared_ptr<SectionHeaderViewCell>& cell,
                                            const std::shared_ptr<SectionHeaderListItem>& item);
    // Texts, the arrow, the separator (not under a section footer) and the card segment.
    virtual void configureMenuRowCell(const std::shared_ptr<MenuRowViewCell>& cell,
                                      const std::shared_ptr<MenuRowListItem>& item);
    virtual void configureActionRowCell(const std::shared_ptr<MenuActionRowViewCell>& cell,
                                        const std::shared_ptr<MenuActionRowListItem>& item);
    // A menu row that also shows its second image.
    virtual void configureSubIconRowCell(const std::shared_ptr<MenuSubIconRowViewCell>& cell,
                                         const std::shared_ptr<MenuSubIconRowListItem>& item);

private:
    std::shared_ptr<UITableView> tableView_;
};
