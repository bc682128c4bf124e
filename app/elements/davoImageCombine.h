#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoImageCombine", upperPath, lowerPath, callback): stacks the two images into a
// new JPEG in the documents folder; the callback gets its path, or null on failure. The images
// load on the main thread; drawing and saving run on a serial queue of the call's own.
class davoImageCombine : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
