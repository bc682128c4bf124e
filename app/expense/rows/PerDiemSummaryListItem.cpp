#include "app/expense/rows/PerDiemSummaryListItem.h"

#include "app/lists/ListItemReader.h"

Value::Array PerDiemSummaryListItem::firstDayText() const {
    return ListItemReader::requiredArray(data(), "firstDayText").asArray();
}

Value::Array PerDiemSummaryListItem::tripText() const {
    return ListItemReader::requiredArray(data(), "tripText").asArray();
}

Value::Array PerDiemSummaryListItem::lastDayText() const {
    return ListItemReader::requiredArray(data(), "lastDayText").asArray();
}
