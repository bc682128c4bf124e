#pragma once

#include <memory>

class JSRuntime;
class Serializable;
class WorkletRuntime;

// The process-wide markdown state: the worklet runtime that runs every parser, and the parser
// worklets by id. Any thread.
namespace tallyvane::livemarkdown {

void setMarkdownRuntime(std::shared_ptr<WorkletRuntime> runtime);
// The runtime for the caller's use, or nullptr while none is set.
std::shared_ptr<WorkletRuntime> getMarkdownRuntime();

// Ids start at 1 and are never reused.
int registerMarkdownWorklet(std::shared_ptr<Serializable> worklet);
void unregisterMarkdownWorklet(int parserId);
// Throws std::out_of_range for an id that is not registered.
std::shared_ptr<Serializable> getMarkdownWorklet(int parserId);

// Forgets the runtime and every parser, ids starting at 1 again: for tests, each of which
// starts the new app afresh in one process.
void resetMarkdownState();

// Defines "jsi_setMarkdownRuntime", "jsi_registerMarkdownWorklet" and
// "jsi_unregisterMarkdownWorklet" on the runtime's global object (JS thread).
void injectJSIBindings(JSRuntime& runtime);

}  // namespace tallyvane::livemarkdown
