#pragma once

#include <memory>
#include <string>

#include "app/account/settings/SettingsListViewControllerDelegate.h"
#include "app/account/settings/UserDetailsFormViewController.h"
#include "app/expense/attendees/AttendeeTrackingListViewControllerDelegate.h"
#include "app/workspaces/PoliciesListViewControllerDelegate.h"
#include "app/workspaces/PolicyEditorListViewControllerDelegate.h"

// The list page delegate of the menu, header, contact and avatar row tests (page name
// "SettingsRowsController"): the settings page's row table (menu, action and detailed header
// rows), with the workspace editor's subicon rows, the workspace list's menu section headers,
// the attendee picker's contacts and the profile form's avatar row added, each filled by its
// production page.
class SettingsRowsListViewControllerDelegate : public SettingsListViewControllerDelegate {
public:
    const ListRowKinds& rowKinds() const override;
    int estimatedRowHeight(const std::string& type) override { return 56; }

private:
    PolicyEditorListViewControllerDelegate workspaceEditorRows_;
    PoliciesListViewControllerDelegate workspaceListRows_;
    std::shared_ptr<AttendeeTrackingListViewControllerDelegate> attendeeRows_ =
        std::make_shared<AttendeeTrackingListViewControllerDelegate>();
    std::shared_ptr<UserDetailsFormViewController> profileForm_ =
        std::make_shared<UserDetailsFormViewController>();
};
