/*
 * Reads the three pill texts from the row's data on each call, keeping no copy; each key is asked
 * for as a required array.
 */
#include "app/expense/rows/PerDiemSummaryListItem.h"

#include "app/runtime/ScriptDataReader.h"

Value::Array PerDiemSummaryListItem::firstDayText() const {
    return ScriptDataReader::requiredArray(data(), "firstDayText").asArray();
}

Value::Array PerDiemSummaryListItem::tripText() const {
    return ScriptDataReader::requiredArray(data(), "tripText").asArray();
}

Value::Array PerDiemSummaryListItem::lastDayText() const {
    return ScriptDataReader::requiredArray(data(), "lastDayText").asArray();
}
