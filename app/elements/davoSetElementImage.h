#pragma once

#include "app/elements/DAVOElementCommand.h"

// davoCall("davoSetElementImage", id, path, (ignored), fail path?): the element's picture; paths
// into an older documents folder are moved into the current one. True.
class davoSetElementImage : public DAVOElementCommand {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
