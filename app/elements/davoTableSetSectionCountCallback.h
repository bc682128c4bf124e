#pragma once

#include "app/elements/DAVOTableCallbackCommand.h"

// davoCall("davoTableSetSectionCountCallback", table, function): the function that answers how many sections
// there are.
class davoTableSetSectionCountCallback
    : public DAVOTableCallbackCommand<&DAVOTable::setSectionCountCallback> {};
