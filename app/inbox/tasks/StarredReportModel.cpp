#include "app/inbox/tasks/StarredReportModel.h"

#include "app/inbox/tasks/TaskRowCheck.h"
#include "app/lists/ListItemReader.h"

namespace {
using Holds = TaskRowCheck::Holds;
}  // namespace

StarredReportModel::StarredReportModel(const Value& data)
    : reportID_(ListItemReader::requiredString(data, "reportID")),
      avatarURL_(ListItemReader::requiredString(data, "avatarURL")),
      submitterName_(ListItemReader::requiredString(data, "submitterName")),
      messageAction_(ListItemReader::requiredString(data, "messageAction")),
      messageReportName_(ListItemReader::requiredString(data, "messageReportName")),
      messageReportTotal_(ListItemReader::requiredString(data, "messageReportTotal")),
      buttonText_(ListItemReader::requiredString(data, "buttonText")) {}

std::shared_ptr<StarredReportModel> StarredReportModel::make(const Value& data) {
    if (!TaskRowCheck::isUsable("Starred report", data,
                                {{"reportID", Holds::Text},
                                 {"avatarURL", Holds::Text},
                                 {"submitterName", Holds::Text},
                                 {"messageAction", Holds::Text},
                                 {"messageReportName", Holds::Text},
                                 {"messageReportTotal", Holds::Text},
                                 {"buttonText", Holds::Text}}))
        return nullptr;
    return std::make_shared<StarredReportModel>(data);
}
