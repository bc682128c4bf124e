/*
 * Reads a sub-rate line's texts, quantity, delete flag and callbacks by key from the row
 * dictionary. The quantity is the one field checked before it is read; the other plain values go
 * straight to the required readers.
 */
#include "app/expense/rows/PerDiemSubRateSelectorListItem.h"

#include "app/runtime/ScriptDataReader.h"

using Reader = ScriptDataReader;

std::string PerDiemSubRateSelectorListItem::selectorTitle() const {
    return Reader::requiredString(data(), "selectorTitle");
}

std::string PerDiemSubRateSelectorListItem::quantityTitle() const {
    return Reader::requiredString(data(), "quantityTitle");
}

std::string PerDiemSubRateSelectorListItem::subRateText() const {
    return Reader::requiredString(data(), "subRateText");
}

std::int64_t PerDiemSubRateSelectorListItem::quantity() const {
    // Fetched once, so that the check and the read see the same dictionary. The check guards
    // requiredInteger: 3 passes and is returned, while 2.5 fails it and gives 0 without the
    // required read being tried.
    Value row = data();
    return Reader::holds(row.find("quantity"), Reader::Kind::Integer)
               ? Reader::requiredInteger(row, "quantity")
               : 0;
}

bool PerDiemSubRateSelectorListItem::showDeleteButton() const {
    return Reader::requiredBool(data(), "showDeleteButton");
}

Value PerDiemSubRateSelectorListItem::onDeleteTapCallback() const {
    return Reader::function(data(), "onDeleteTapCallback");
}

Value PerDiemSubRateSelectorListItem::onQuantityFocusChangedCallback() const {
    return Reader::function(data(), "onQuantityFocusChangedCallback");
}

Value PerDiemSubRateSelectorListItem::onQuantityAmountChangedCallback() const {
    return Reader::function(data(), "onQuantityAmountChangedCallback");
}

Value PerDiemSubRateSelectorListItem::onSubRateSelectorTapCallback() const {
    return Reader::function(data(), "onSubRateSelectorTapCallback");
}
