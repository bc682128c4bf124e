/*
 * Builds the shared date formatters and reads a report row's texts. Each text takes two lookups,
 * first data() for the nested dictionary and then the key inside it. The ISO formatter can be
 * replaced, while the other two are fixed once made.
 */
#include "app/lists/BaseReportListItem.h"

#include "app/runtime/ScriptDataReader.h"
#include "platform/foundation/NSDateFormatter.h"

namespace {
// Returns a reference to the one slot, so the getter fills and the setter replaces the same
// formatter.
std::shared_ptr<NSDateFormatter>& isoFormatter() {
    static std::shared_ptr<NSDateFormatter> formatter;
    return formatter;
}

std::shared_ptr<NSDateFormatter> makeEnglishFormatter(const char* pattern) {
    auto formatter = std::make_shared<NSDateFormatter>();
    formatter->setDateFormat(pattern);
    formatter->setLocale(NSLocale("en_US"));
    return formatter;
}
}  // namespace

std::shared_ptr<NSDateFormatter> BaseReportListItem::isoDateTimeFormatter() {
    auto& formatter = isoFormatter();
    // An empty slot is filled here, so setting a null formatter brings the default back on the
    // next read.
    if (!formatter) {
        formatter = std::make_shared<NSDateFormatter>();
        formatter->setDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSS'Z'");
        formatter->setLocale(NSLocale("en_US"));
        // The quoted 'Z' in the pattern is plain text and carries no zone, so the zone is set
        // here; otherwise 10:00 would be read in the device's zone.
        formatter->setTimeZone(NSTimeZone::timeZoneForSecondsFromGMT(0));
    }
    return formatter;
}

void BaseReportListItem::setIsoDateTimeFormatter(std::shared_ptr<NSDateFormatter> formatter) {
    isoFormatter() = std::move(formatter);
}

std::shared_ptr<NSDateFormatter> BaseReportListItem::dayDateFormatter() {
    static const std::shared_ptr<NSDateFormatter> formatter = makeEnglishFormatter("yyyy-MM-dd");
    return formatter;
}

std::shared_ptr<NSDateFormatter> BaseReportListItem::mediumDateFormatter() {
    static const std::shared_ptr<NSDateFormatter> formatter = makeEnglishFormatter("MMM d, yyyy");
    return formatter;
}

std::string BaseReportListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::string BaseReportListItem::amount() const {
    return ScriptDataReader::requiredString(data(), "amount");
}

std::string BaseReportListItem::status() const {
    return ScriptDataReader::requiredString(data(), "status");
}

std::string BaseReportListItem::policyName() const {
    return ScriptDataReader::requiredString(data(), "policyName");
}

std::string BaseReportListItem::numberOfExpenses() const {
    return ScriptDataReader::requiredString(data(), "numberOfExpenses");
}
