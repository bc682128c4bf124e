#include "app/expense/rows/ExpenseControllerCapturelyListItem.h"

#include "app/lists/ListItemReader.h"

Value ExpenseControllerCapturelyListItem::onManualEntryButtonTappedCallback() const {
    return ListItemReader::function(data(), "onManualEntryButtonTappedCallback");
}
