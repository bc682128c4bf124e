/*
 * Gives typed access to the dictionary of one workspace. isUsable is the gate: make and the list
 * item call it before they build a model, while the constructor takes a dictionary unchecked. The
 * accessors keep no copies of their own, so after setData they answer from the new dictionary.
 */
#include "app/inbox/tasks/CopySubmitPolicySettingsModel.h"

#include "app/inbox/tasks/TaskRowCheck.h"
#include "app/runtime/ScriptDataReader.h"

std::shared_ptr<CopySubmitPolicySettingsModel> CopySubmitPolicySettingsModel::make(const Value& data) {
    if (!isUsable("Workspace", data)) return nullptr;
    return std::make_shared<CopySubmitPolicySettingsModel>(data);
}

// The row name tells the callers apart in the check: make passes "Workspace", the list item
// "Workspace list".
bool CopySubmitPolicySettingsModel::isUsable(const std::string& row, const Value& data) {
    using Holds = TaskRowCheck::Holds;
    return TaskRowCheck::isUsable(row, data,
                                  {{"policyOwner", Holds::Text},
                                   {"policyID", Holds::Text},
                                   {"approver", Holds::Text},
                                   {"approverAvatarURL", Holds::Text},
                                   {"policyOwnersText", Holds::Text},
                                   {"avatarURLs", Holds::Texts},
                                   {"numberOfExtras", Holds::Integer}});
}

std::string CopySubmitPolicySettingsModel::policyOwner() const {
    return ScriptDataReader::requiredString(data_, "policyOwner");
}

std::string CopySubmitPolicySettingsModel::policyID() const {
    return ScriptDataReader::requiredString(data_, "policyID");
}

std::string CopySubmitPolicySettingsModel::approver() const {
    return ScriptDataReader::requiredString(data_, "approver");
}

std::string CopySubmitPolicySettingsModel::approverAvatarURL() const {
    return ScriptDataReader::requiredString(data_, "approverAvatarURL");
}

std::string CopySubmitPolicySettingsModel::policyOwnersText() const {
    return ScriptDataReader::requiredString(data_, "policyOwnersText");
}

std::vector<std::string> CopySubmitPolicySettingsModel::avatarURLs() const {
    std::vector<std::string> urls;
    // Held in a local for the whole loop, so that the array being walked cannot go away with a
    // temporary.
    const Value list = ScriptDataReader::requiredArray(data_, "avatarURLs");
    for (const Value& url : list.asArray()) {
        // Elements of another kind are dropped and the order is kept: "a", 3, "b" gives "a", "b".
        if (url.isString()) urls.push_back(url.asString());
    }
    return urls;
}

std::int64_t CopySubmitPolicySettingsModel::numberOfExtras() const {
    return ScriptDataReader::requiredInteger(data_, "numberOfExtras");
}
