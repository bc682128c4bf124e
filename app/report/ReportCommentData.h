#pragma once

#include <string>

#include "platform/foundation/Value.h"

// The composer's keys of a comment: the "data" of the report page's comment entry row, and the
// chat input bar's model, where the same keys stand at the top level. Read when asked; texts
// absent or of another type read as "", functions as null.
class ReportCommentData {
public:
    explicit ReportCommentData(Value data) : data_(std::move(data)) {}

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
