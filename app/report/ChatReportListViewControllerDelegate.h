#pragma once

#include "app/report/NonOwnedReportListViewControllerDelegate.h"

// The page of a chat report: the non-owned report page as it is, chat input bar included.
class ChatReportListViewControllerDelegate : public NonOwnedReportListViewControllerDelegate {};
