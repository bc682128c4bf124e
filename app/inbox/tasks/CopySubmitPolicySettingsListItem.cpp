/*
 * Turns a list row into an item that carries its workspace model, after checking both the row and
 * its "data".
 */
#include "app/inbox/tasks/CopySubmitPolicySettingsListItem.h"

#include "app/inbox/tasks/CopySubmitPolicySettingsModel.h"
#include "app/inbox/tasks/TaskRowCheck.h"
#include "app/runtime/ScriptDataReader.h"

CopySubmitPolicySettingsListItem::CopySubmitPolicySettingsListItem(Value model)
    : model_(std::move(model)),
      copySubmitPolicySettingsModel_(std::make_shared<CopySubmitPolicySettingsModel>(
          ScriptDataReader::requiredDictionary(model_, "data"))) {}

std::shared_ptr<CopySubmitPolicySettingsListItem> CopySubmitPolicySettingsListItem::make(const Value& model) {
    const std::string row = "Workspace list";
    // The second test dereferences "data", so it must stay behind the row check.
    if (!TaskRowCheck::isUsableListRow(row, model, {}) ||
        !CopySubmitPolicySettingsModel::isUsable(row, *model.find("data")))
        return nullptr;
    return std::make_shared<CopySubmitPolicySettingsListItem>(model);
}
