#include "app/capture/distance/GPSControllerFooterListItem.h"

#include "app/lists/ListItemReader.h"

Value GPSControllerFooterListItem::onStartTapCallback() const {
    return ListItemReader::function(data(), "onStartTapCallback");
}

Value GPSControllerFooterListItem::onStopTapCallback() const {
    return ListItemReader::function(data(), "onStopTapCallback");
}

Value GPSControllerFooterListItem::onCancelTapCallback() const {
    return ListItemReader::function(data(), "onCancelTapCallback");
}

Value GPSControllerFooterListItem::onUseTapCallback() const {
    return ListItemReader::function(data(), "onUseTapCallback");
}

Value GPSControllerFooterListItem::onDiscardTapCallback() const {
    return ListItemReader::function(data(), "onDiscardTapCallback");
}

bool GPSControllerFooterListItem::shouldShowSubmittingButtons() const {
    return ListItemReader::requiredBool(data(), "shouldShowSubmittingButtons");
}

bool GPSControllerFooterListItem::shouldShowStartButton() const {
    return ListItemReader::requiredBool(data(), "shouldShowStartButton");
}

bool GPSControllerFooterListItem::shouldShowStopButton() const {
    return ListItemReader::requiredBool(data(), "shouldShowStopButton");
}

bool GPSControllerFooterListItem::shouldShowCancelButton() const {
    return ListItemReader::requiredBool(data(), "shouldShowCancelButton");
}

bool GPSControllerFooterListItem::isStopButtonEnabled() const {
    return ListItemReader::requiredBool(data(), "isStopButtonEnabled");
}
