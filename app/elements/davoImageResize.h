#pragma once

#include <memory>

#include "app/runtime/DAVOCommandHandler.h"

class OperationQueue;

// davoCall("davoImageResize", path, maxWidth, maxHeight, callback): shrinks the image to fit
// and saves it as a new JPEG in the documents folder; the callback gets the new path, or ""
// on failure. Jobs run one at a time, in call order, off the main thread.
class davoImageResize : public DAVOCommandHandler {
public:
    davoImageResize();
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

    const std::shared_ptr<OperationQueue>& queue() const { return queue_; }

private:
    std::shared_ptr<OperationQueue> queue_;
};
