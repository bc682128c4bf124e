#pragma once

#include "app/elements/DAVOTableCallbackCommand.h"

// davoCall("davoTableSetSectionTitleCallback", table, function): the function that answers a section's title.
class davoTableSetSectionTitleCallback
    : public DAVOTableCallbackCommand<&DAVOTable::setSectionTitleCallback> {};
