#pragma once

#include <memory>

#include "app/lists/BaseListItem.h"
#include "platform/foundation/Value.h"

class CopySubmitPolicySettingsModel;

// A workspace row of a list page: the row dictionary, and the workspace model made once from
// its "data".
class CopySubmitPolicySettingsListItem : public BaseListItem {
public:
    explicit CopySubmitPolicySettingsListItem(Value model);

    // The item of a row holding every key it needs; else nothing, with an info line.
    static std::shared_ptr<CopySubmitPolicySettingsListItem> make(const Value& model);

    const Value& model() const override { return model_; }
    void setModel(Value model) { model_ = std::move(model); }
    const std::shared_ptr<CopySubmitPolicySettingsModel>& copySubmitPolicySettingsModel() const {
        return copySubmitPolicySettingsModel_;
    }

private:
    Value model_;
    const std::shared_ptr<CopySubmitPolicySettingsModel> copySubmitPolicySettingsModel_;
};
