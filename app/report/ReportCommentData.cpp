/*
 * Looks each composer key up in the stored dictionary at the moment of the call and caches
 * nothing. The texts go through requiredString and the callbacks through function, so a caller has
 * to test a callback for null before calling it.
 */
#include "app/report/ReportCommentData.h"

#include "app/runtime/ScriptDataReader.h"

std::string ReportCommentData::avatar() const {
    return ScriptDataReader::requiredString(data_, "avatar");
}

std::string ReportCommentData::commentText() const {
    return ScriptDataReader::requiredString(data_, "commentText");
}

Value ReportCommentData::onCommentSentCallback() const {
    return ScriptDataReader::function(data_, "onCommentSentCallback");
}

Value ReportCommentData::onCommentChangedCallback() const {
    return ScriptDataReader::function(data_, "onCommentChangedCallback");
}

Value ReportCommentData::onUploadAttachmentButtonTappedCallback() const {
    return ScriptDataReader::function(data_, "onUploadAttachmentButtonTappedCallback");
}
