/*
 * Fills the members in declaration order, since data_ reads model_ and dataModel_ wraps data_.
 */
#include "app/report/ReportControllerCommentListItem.h"

#include "app/runtime/ScriptDataReader.h"

ReportControllerCommentListItem::ReportControllerCommentListItem(Value model)
    : model_(std::move(model)),
      data_(ScriptDataReader::requiredDictionary(model_, "data")),
      dataModel_(data_) {}
