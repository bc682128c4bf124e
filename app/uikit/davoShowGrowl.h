#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoShowGrowl", message, durationMs): a whisper banner at the bottom of the screen
// for the whole seconds of the duration, queued behind any banner showing. False before the
// first native page has appeared. The queue is dropped when "ClearQueuedGrowls" is posted.
class davoShowGrowl : public DAVOCommandHandler {
public:
    // Observes "ClearQueuedGrowls" for the life of the process.
    davoShowGrowl();
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

    void clearQueuedGrowls();
};
