/*
 * Reads the manual entry button's script function from the row's model on each call.
 */
#include "app/expense/rows/ExpenseControllerCapturelyListItem.h"

#include "app/runtime/ScriptDataReader.h"

Value ExpenseControllerCapturelyListItem::onManualEntryButtonTappedCallback() const {
    return ScriptDataReader::function(data(), "onManualEntryButtonTappedCallback");
}
