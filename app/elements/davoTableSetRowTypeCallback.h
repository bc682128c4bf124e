#pragma once

#include "app/elements/DAVOTableCallbackCommand.h"

// davoCall("davoTableSetRowTypeCallback", table, function): the function that answers a row's row type.
class davoTableSetRowTypeCallback : public DAVOTableCallbackCommand<&DAVOTable::setRowTypeCallback> {};
