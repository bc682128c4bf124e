#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"
#include "app/runtime/ScriptValue.h"

class ContactListItem;
class ContactViewCell;
class GenericSingleTextFieldListItem;
class GenericSingleTextFieldViewCell;
class SearchBarPanel;
class SectionHeaderListItem;
class SectionHeaderViewCell;
class Timer;
class UITextField;

// The attendee picker's rows and search ("AttendeeTrackingController" pages). The scripts keep
// the contacts and do the searching: the page reports the search text 0.3 s after the last edit
// and the empty text when editing ends, and runs the add row's function when it is tapped;
// the scripts answer with new rows. Contact taps are the list page's row selections.
//
// A pending filter timer holds the delegate, so a report can still reach the scripts up to
// 0.3 s after the page has closed. Main thread only.
class AttendeeTrackingListViewControllerDelegate
    : public ListViewControllerDelegate,
      public std::enable_shared_from_this<AttendeeTrackingListViewControllerDelegate> {
public:
    const std::string CONTACT_CELL_ID = "contact";
    const std::string ADD_CONTACT_CELL_ID = "add_contact";
    const std::string SINGLE_TEXT_FIELD = "generic.single.text.field";
    const std::string SECTION_HEADER = "sectionHeader";

    const std::shared_ptr<SearchBarPanel>& searchBarPanel() const { return searchBarPanel_; }
    const std::shared_ptr<UITextField>& searchBar() const { return searchBar_; }
    const ScriptValue& searchFilterCallback() const { return searchFilterCallback_; }
    const std::shared_ptr<Timer>& textChangedTimer() const { return textChangedTimer_; }
    const ScriptValue& onAddManualAttendeeCallback() const { return onAddManualAttendeeCallback_; }

    // 0: no gap above a row and no table footer.
    int sectionSpacing() override;
    // Builds the search panel into the banner once and answers its height, 60.
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    // Shows "filterText" in the search field (no report follows) and answers 60.
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    // A white table.
    void didCreateTableView(const std::shared_ptr<UITableView>& tableView) override;
    // A type the page does not list is logged and kept as an empty row of no height; a row
    // lacking a key it needs is logged key by key and shown. Estimates 44 for contacts, 58 for
    // every other type.
    const ListRowKinds& rowKinds() const override;

    virtual void configureContactCell(const std::shared_ptr<ContactViewCell>& cell,
                                      const std::shared_ptr<ContactListItem>& item);
    // The add row configured last decides what a tap on any add row runs.
    virtual void configureAddContactCell(const std::shared_ptr<GenericSingleTextFieldViewCell>& cell,
                                         const std::shared_ptr<GenericSingleTextFieldListItem>& item);
    virtual void configureSingleTextFieldCell(const std::shared_ptr<GenericSingleTextFieldViewCell>& cell,
                                              const std::shared_ptr<GenericSingleTextFieldListItem>& item);
    virtual void configureSectionHeaderCell(const std::shared_ptr<SectionHeaderViewCell>& cell,
                                            const std::shared_ptr<SectionHeaderListItem>& item);

    // Each edit of the search text replaces the pending filter timer.
    virtual void onQueryTextChange();
    // Reports the field's text, "" when there is none.
    virtual void runFilterCallback();
    // Empties the field and reports it; a pending timer still fires and reports again.
    virtual void onEditingDidEnd();
    // Runs the last add row's function, then empties the field without a report.
    virtual void onAddManualAttendee();

private:
    std::string searchText() const;

    std::shared_ptr<SearchBarPanel> searchBarPanel_;
    std::shared_ptr<UITextField> searchBar_;
    ScriptValue searchFilterCallback_;
    std::shared_ptr<Timer> textChangedTimer_;
    ScriptValue onAddManualAttendeeCallback_;
};
