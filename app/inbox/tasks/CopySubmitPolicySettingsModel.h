#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

// One workspace whose submit settings can be copied, as the scripts sent it. Every property is
// read from `data` at each access; a key that is missing or of another kind reads as empty
// (`isUsable` tells such a dictionary apart before a screen shows it).
class CopySubmitPolicySettingsModel {
public:
    explicit CopySubmitPolicySettingsModel(Value data) : data_(std::move(data)) {}

    // The model of a dictionary holding all seven keys; else nothing, with an info line.
    static std::shared_ptr<CopySubmitPolicySettingsModel> make(const Value& data);
    static bool isUsable(const std::string& row, const Value& data);

    const Value& data() const { return data_; }
    void setData(Value data) { data_ = std::move(data); }

    std::string policyOwner() const;
    std::string policyID() const;
    std::string approver() const;
    std::string approverAvatarURL() const;
    std::string policyOwnersText() const;
    std::vector<std::string> avatarURLs() const;
    std::int64_t numberOfExtras() const;

private:
    Value data_;
};
