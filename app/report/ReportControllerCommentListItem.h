#pragma once

#include <string>

#include "app/lists/BaseListItem.h"
#include "app/report/ReportCommentData.h"

// The comment entry row of the report page ("report_comment_entry"): the composer's data under
// "data", read once into `dataModel` when the row is made.
class ReportControllerCommentListItem : public BaseListItem {
public:
    explicit ReportControllerCommentListItem(Value model);

    const Value& model() const override { return model_; }
    // The stored "data": an empty dictionary when the row has none or it is no dictionary.
    Value data() const override { return data_; }
    const ReportCommentData& dataModel() const { return dataModel_; }

private:
    Value model_;
    Value data_;
    ReportCommentData dataModel_;
};
