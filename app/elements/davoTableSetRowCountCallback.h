#pragma once

#include "app/elements/DAVOTableCallbackCommand.h"

// davoCall("davoTableSetRowCountCallback", table, function): the function that answers how many rows a
// section has.
class davoTableSetRowCountCallback : public DAVOTableCallbackCommand<&DAVOTable::setRowCountCallback> {};
