#pragma once

#include "app/runtime/DAVOEnhancedCommandHandler.h"

// davoCall("davoControllerToViewControllerBridge", parcel, functions...): hands the parcel to
// the live page whose identity is the header's "viewHostID", as a model (setViewModel) or,
// with "isInvokeMethod" true and a "methodName", as the arguments of that page operation.
class davoControllerToViewControllerBridge : public DAVOEnhancedCommandHandler {
public:
    ScriptValue handle(const Value& header, const Value& parcel) override;
};
