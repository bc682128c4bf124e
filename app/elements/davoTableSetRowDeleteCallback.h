#pragma once

#include "app/elements/DAVOTableCallbackCommand.h"

// davoCall("davoTableSetRowDeleteCallback", table, function): the function that answers hears a deletion
// confirmed.
class davoTableSetRowDeleteCallback : public DAVOTableCallbackCommand<&DAVOTable::setRowDeleteCallback> {};
