#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The comment entry row of the report page ("report_comment_entry"): the composer's data under
// "data", read once into `dataModel` when the row is made.
class ReportControllerCommentListItem : public BaseListItem {
public:
    // The composer's keys, read when asked; also the chat input bar's model, where the same keys
    // stand at the top level. Texts absent or of another type read as "", functions as null.
    class Data {
    public:
        explicit Data(Value data) : data_(std::move(data)) {}

        const Value& data() const { return data_; }
        std::string avatar() const;
        std::string commentText() const;
        // Script functions, or null.
        Value onCommentSentCallback() const;
        Value onCommentChangedCallback() const;
        Value onUploadAttachmentButtonTappedCallback() const;

    private:
        Value data_;
    };

    explicit ReportControllerCommentListItem(Value model);

    const Value& model() const override { return model_; }
    // The stored "data": an empty dictionary when the row has none or it is no dictionary.
    Value data() const override { return data_; }
    const Data& dataModel() const { return dataModel_; }

private:
    Value model_;
    Value data_;
    Data dataModel_;
};
