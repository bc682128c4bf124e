#pragma once

#include "app/report/ReportListViewControllerDelegate.h"

// The report page of a report the user does not own: the report page as it is.
class NonOwnedReportListViewControllerDelegate : public ReportListViewControllerDelegate {};
