/*
 * Gives the footer cell typed access to the row's script data. Each getter reads its key afresh,
 * so nothing is cached between calls.
 */
#include "app/capture/distance/GPSControllerFooterListItem.h"

#include "app/runtime/ScriptDataReader.h"

// The function comes back still wrapped in a Value; the cell unwraps it into a ScriptValue before
// storing it.
Value GPSControllerFooterListItem::onStartTapCallback() const {
    return ScriptDataReader::function(data(), "onStartTapCallback");
}

Value GPSControllerFooterListItem::onStopTapCallback() const {
    return ScriptDataReader::function(data(), "onStopTapCallback");
}

Value GPSControllerFooterListItem::onCancelTapCallback() const {
    return ScriptDataReader::function(data(), "onCancelTapCallback");
}

Value GPSControllerFooterListItem::onUseTapCallback() const {
    return ScriptDataReader::function(data(), "onUseTapCallback");
}

Value GPSControllerFooterListItem::onDiscardTapCallback() const {
    return ScriptDataReader::function(data(), "onDiscardTapCallback");
}

bool GPSControllerFooterListItem::shouldShowSubmittingButtons() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowSubmittingButtons");
}

// The three show flags are read independently and may be true together; their order of precedence
// is applied in the cell's configure.
bool GPSControllerFooterListItem::shouldShowStartButton() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowStartButton");
}

bool GPSControllerFooterListItem::shouldShowStopButton() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowStopButton");
}

bool GPSControllerFooterListItem::shouldShowCancelButton() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowCancelButton");
}

// Matters only while Stop is the button shown; the cell enables Start and Cancel regardless.
bool GPSControllerFooterListItem::isStopButtonEnabled() const {
    return ScriptDataReader::requiredBool(data(), "isStopButtonEnabled");
}
