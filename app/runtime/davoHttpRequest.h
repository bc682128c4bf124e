#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoHttpRequest", method, url, paramsJSON, filesJSON, handleHtmlResponse, callback,
// secureParamsJSON): starts a web-service request and answers its number (0 when an upload file
// could not be read; null when too few arguments were given).
class davoHttpRequest : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
