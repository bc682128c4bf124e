#pragma once

#include <memory>

#include "app/lists/BaseListItem.h"
#include "platform/foundation/Value.h"

class StarredReportModel;

// A starred report row of a list page: the row dictionary, and the report model made once
// from its "data". The divider flag and the button's function are read from "data" on each
// access.
class StarredReportListItem : public BaseListItem {
public:
    StarredReportListItem(Value model, std::shared_ptr<StarredReportModel> starredReportModel);

    // The item of a row holding every key it needs; else nothing, with an info line.
    static std::shared_ptr<StarredReportListItem> make(const Value& model);

    const Value& model() const override { return model_; }
    const std::shared_ptr<StarredReportModel>& starredReportModel() const { return starredReportModel_; }
    bool hideDivider() const;
    // The script function, wrapped.
    Value onActionButtonTapped() const;

private:
    Value model_;
    std::shared_ptr<StarredReportModel> starredReportModel_;
};
