/*
 * Reads the reading row's fields from the script data on each call, choosing the reader by field:
 * an optional one for the photo path, required ones for the texts and the margin flag, and a
 * function reader for the callbacks.
 */
#include "app/capture/distance/OdometerControllerReadingListItem.h"

#include "app/runtime/ScriptDataReader.h"

// Passed to the cell's setOdometerImage, nullopt clears the photo and brings back the placeholder.
std::optional<std::string> OdometerControllerReadingListItem::imageFilePath() const {
    return ScriptDataReader::optionalString(data(), "imageFilePath");
}

std::string OdometerControllerReadingListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::string OdometerControllerReadingListItem::text() const {
    return ScriptDataReader::requiredString(data(), "text");
}

Value OdometerControllerReadingListItem::onImageSelectedCallback() const {
    return ScriptDataReader::function(data(), "onImageSelectedCallback");
}

Value OdometerControllerReadingListItem::onFocusChangedCallback() const {
    return ScriptDataReader::function(data(), "onFocusChangedCallback");
}

Value OdometerControllerReadingListItem::onTextChangedCallback() const {
    return ScriptDataReader::function(data(), "onTextChangedCallback");
}

bool OdometerControllerReadingListItem::hasExtraBottomMargin() const {
    return ScriptDataReader::requiredBool(data(), "hasExtraBottomMargin");
}
