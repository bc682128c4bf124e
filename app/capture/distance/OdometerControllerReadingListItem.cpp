#include "app/capture/distance/OdometerControllerReadingListItem.h"

#include "app/lists/ListItemReader.h"

std::optional<std::string> OdometerControllerReadingListItem::imageFilePath() const {
    return ListItemReader::optionalString(data(), "imageFilePath");
}

std::string OdometerControllerReadingListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

std::string OdometerControllerReadingListItem::text() const {
    return ListItemReader::requiredString(data(), "text");
}

Value OdometerControllerReadingListItem::onImageSelectedCallback() const {
    return ListItemReader::function(data(), "onImageSelectedCallback");
}

Value OdometerControllerReadingListItem::onFocusChangedCallback() const {
    return ListItemReader::function(data(), "onFocusChangedCallback");
}

Value OdometerControllerReadingListItem::onTextChangedCallback() const {
    return ListItemReader::function(data(), "onTextChangedCallback");
}

bool OdometerControllerReadingListItem::hasExtraBottomMargin() const {
    return ListItemReader::requiredBool(data(), "hasExtraBottomMargin");
}
