#pragma once

#include "app/runtime/DAVOEnhancedCommandHandler.h"

// davoCall("davoViewManagerBridge", parcel): the header's "commandName" names what the page
// manager does; "setTitleModel" restyles every page's navigation bar.
class davoViewManagerBridge : public DAVOEnhancedCommandHandler {
public:
    ScriptValue handle(const Value& header, const Value& parcel) override;
};
