#pragma once

#include "app/elements/DAVOTableCallbackCommand.h"

// davoCall("davoTableSetRowTapCallback", table, function): the function that answers hears a row tapped.
class davoTableSetRowTapCallback : public DAVOTableCallbackCommand<&DAVOTable::setRowTapCallback> {};
