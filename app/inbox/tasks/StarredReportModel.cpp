/*
 * Copies the seven texts of a starred report out of a script dictionary into an object that offers
 * only getters. make tests the dictionary and builds the model only if it passes, while the
 * constructor reads without that test, so data of unknown shape should go through make.
 */
#include "app/inbox/tasks/StarredReportModel.h"

#include "app/inbox/tasks/TaskRowCheck.h"
#include "app/runtime/ScriptDataReader.h"

namespace {
using Holds = TaskRowCheck::Holds;
}  // namespace

StarredReportModel::StarredReportModel(const Value& data)
    : reportID_(ScriptDataReader::requiredString(data, "reportID")),
      avatarURL_(ScriptDataReader::requiredString(data, "avatarURL")),
      submitterName_(ScriptDataReader::requiredString(data, "submitterName")),
      messageAction_(ScriptDataReader::requiredString(data, "messageAction")),
      messageReportName_(ScriptDataReader::requiredString(data, "messageReportName")),
      messageReportTotal_(ScriptDataReader::requiredString(data, "messageReportTotal")),
      buttonText_(ScriptDataReader::requiredString(data, "buttonText")) {}

std::shared_ptr<StarredReportModel> StarredReportModel::make(const Value& data) {
    // These keys are the same seven the constructor reads. A text added there needs an entry here
    // too, or make would accept dictionaries that lack it.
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
