/*
 * Turns a script row into a list item in two checked steps, first the row's own keys and then the
 * report under "data", and gives null if either step fails. The accessors later read from the kept
 * row.
 */
#include "app/inbox/tasks/StarredReportListItem.h"

#include "app/inbox/tasks/StarredReportModel.h"
#include "app/inbox/tasks/TaskRowCheck.h"
#include "app/runtime/ScriptDataReader.h"

StarredReportListItem::StarredReportListItem(Value model,
                                             std::shared_ptr<StarredReportModel> starredReportModel)
    : model_(std::move(model)), starredReportModel_(std::move(starredReportModel)) {}

std::shared_ptr<StarredReportListItem> StarredReportListItem::make(const Value& model) {
    using Holds = TaskRowCheck::Holds;
    if (!TaskRowCheck::isUsableListRow(
            "Starred report list", model,
            {{"hideDivider", Holds::Flag}, {"onActionButtonTapped", Holds::Function}}))
        return nullptr;
    // The row check has to come first, because the pointer from find is dereferenced here with no
    // test of its own.
    auto report = StarredReportModel::make(*model.find("data"));
    if (!report) return nullptr;
    return std::make_shared<StarredReportListItem>(model, std::move(report));
}

bool StarredReportListItem::hideDivider() const {
    return ScriptDataReader::requiredBool(data(), "hideDivider");
}

Value StarredReportListItem::onActionButtonTapped() const {
    return ScriptDataReader::function(data(), "onActionButtonTapped");
}
