#pragma once

#include "app/elements/DAVOTableCallbackCommand.h"

// davoCall("davoTableSetLoadRowCallback", table, function): the function that answers fills the elements of
// each row shown.
class davoTableSetLoadRowCallback : public DAVOTableCallbackCommand<&DAVOTable::setLoadRowCallback> {};
