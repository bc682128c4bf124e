#pragma once

#include "app/elements/DAVOTableCallbackCommand.h"

// davoCall("davoTableSetRowIsSelectableCallback", table, function): the function that answers whether a row
// is selectable.
class davoTableSetRowIsSelectableCallback
    : public DAVOTableCallbackCommand<&DAVOTable::setRowIsSelectableCallback> {};
