#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoKeyChainGetStoreName", keyChainID): the item's store name.
class davoKeyChainGetStoreName : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
