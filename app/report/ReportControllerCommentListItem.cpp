#include "app/report/ReportControllerCommentListItem.h"

#include "app/lists/ListItemReader.h"

ReportControllerCommentListItem::ReportControllerCommentListItem(Value model)
    : model_(std::move(model)),
      data_(ListItemReader::requiredDictionary(model_, "data")),
      dataModel_(data_) {}

std::string ReportControllerCommentListItem::Data::avatar() const {
    return ListItemReader::requiredString(data_, "avatar");
}

std::string ReportControllerCommentListItem::Data::commentText() const {
    return ListItemReader::requiredString(data_, "commentText");
}

Value ReportControllerCommentListItem::Data::onCommentSentCallback() const {
    return ListItemReader::function(data_, "onCommentSentCallback");
}

Value ReportControllerCommentListItem::Data::onCommentChangedCallback() const {
    return ListItemReader::function(data_, "onCommentChangedCallback");
}

Value ReportControllerCommentListItem::Data::onUploadAttachmentButtonTappedCallback() const {
    return ListItemReader::function(data_, "onUploadAttachmentButtonTappedCallback");
}
