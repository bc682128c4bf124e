/*
 * Supplies the texts of the totals row straight from its script data, without doing arithmetic or
 * formatting on the amounts. The total and its accuracy flag are read as required values; the
 * other lines are optional, and an absent one comes back as nothing rather than as an empty text,
 * so that a caller can tell a line to leave out from one to show.
 */
#include "app/report/ReportControllerTotalListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string ReportControllerTotalListItem::total() const {
    return ScriptDataReader::requiredString(data(), "total");
}

bool ReportControllerTotalListItem::isReportTotalAccurate() const {
    return ScriptDataReader::requiredBool(data(), "isReportTotalAccurate");
}

std::optional<std::string> ReportControllerTotalListItem::subtotal() const {
    return ScriptDataReader::optionalString(data(), "subtotal");
}

std::optional<std::string> ReportControllerTotalListItem::discount() const {
    return ScriptDataReader::optionalString(data(), "discount");
}

std::optional<std::string> ReportControllerTotalListItem::reimbursableTotal() const {
    return ScriptDataReader::optionalString(data(), "reimbursableTotal");
}

std::optional<std::string> ReportControllerTotalListItem::billableTotal() const {
    return ScriptDataReader::optionalString(data(), "billableTotal");
}

// Read independently of taxTotal, so either can be present without the other.
std::optional<std::string> ReportControllerTotalListItem::taxName() const {
    return ScriptDataReader::optionalString(data(), "taxName");
}

std::optional<std::string> ReportControllerTotalListItem::taxTotal() const {
    return ScriptDataReader::optionalString(data(), "taxTotal");
}

std::optional<std::string> ReportControllerTotalListItem::rewardTotal() const {
    return ScriptDataReader::optionalString(data(), "rewardTotal");
}
