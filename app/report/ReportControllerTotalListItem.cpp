#include "app/report/ReportControllerTotalListItem.h"

#include "app/lists/ListItemReader.h"

std::string ReportControllerTotalListItem::total() const {
    return ListItemReader::requiredString(data(), "total");
}

bool ReportControllerTotalListItem::isReportTotalAccurate() const {
    return ListItemReader::requiredBool(data(), "isReportTotalAccurate");
}

std::optional<std::string> ReportControllerTotalListItem::subtotal() const {
    return ListItemReader::optionalString(data(), "subtotal");
}

std::optional<std::string> ReportControllerTotalListItem::discount() const {
    return ListItemReader::optionalString(data(), "discount");
}

std::optional<std::string> ReportControllerTotalListItem::reimbursableTotal() const {
    return ListItemReader::optionalString(data(), "reimbursableTotal");
}

std::optional<std::string> ReportControllerTotalListItem::billableTotal() const {
    return ListItemReader::optionalString(data(), "billableTotal");
}

std::optional<std::string> ReportControllerTotalListItem::taxName() const {
    return ListItemReader::optionalString(data(), "taxName");
}

std::optional<std::string> ReportControllerTotalListItem::taxTotal() const {
    return ListItemReader::optionalString(data(), "taxTotal");
}

std::optional<std::string> ReportControllerTotalListItem::rewardTotal() const {
    return ListItemReader::optionalString(data(), "rewardTotal");
}
