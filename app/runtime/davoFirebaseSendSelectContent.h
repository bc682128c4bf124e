#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoFirebaseSendSelectContent", contentType, itemID): a "select_content" event.
class davoFirebaseSendSelectContent : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
