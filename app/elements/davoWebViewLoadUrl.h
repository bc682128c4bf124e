#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoWebViewLoadUrl", id, URL text, onLoad, beforeLoad): loads into a web view
// element; true once the arguments are there, also when the id names no web view.
class davoWebViewLoadUrl : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
