#pragma once

#include "app/elements/DAVOTableCallbackCommand.h"

// davoCall("davoTableSetRowIsDeletableCallback", table, function): the function that answers whether a row
// offers swipe-to-delete.
class davoTableSetRowIsDeletableCallback
    : public DAVOTableCallbackCommand<&DAVOTable::setRowIsDeletableCallback> {};
