#pragma once

#include "app/elements/DAVOTableCallbackCommand.h"

// davoCall("davoTableSetRowHeightCallback", table, function): the function that answers a row's height.
class davoTableSetRowHeightCallback : public DAVOTableCallbackCommand<&DAVOTable::setRowHeightCallback> {};
