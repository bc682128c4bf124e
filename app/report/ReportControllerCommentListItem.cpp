#include "app/report/ReportControllerCommentListItem.h"

#include "app/runtime/ScriptDataReader.h"

ReportControllerCommentListItem::ReportControllerCommentListItem(Value model)
    : model_(std::move(model)),
      data_(ScriptDataReader::requiredDictionary(model_, "data")),
      dataModel_(data_) {}

std::string ReportControllerCommentListItem::Data::avatar() const {
    return ScriptDataReader::requiredString(data_, "avatar");
}

std::string ReportControllerCommentListItem::Data::commentText() const {
    return ScriptDataReader::requiredString(data_, "commentText");
}

Value ReportControllerCommentListItem::Data::onCommentSentCallback() const {
    return ScriptDataReader::function(data_, "onCommentSentCallback");
}

Value ReportControllerCommentListItem::Data::onCommentChangedCallback() const {
    return ScriptDataReader::function(data_, "onCommentChangedCallback");
}

Value ReportControllerCommentListItem::Data::onUploadAttachmentButtonTappedCallback() const {
    return ScriptDataReader::function(data_, "onUploadAttachmentButtonTappedCallback");
}
