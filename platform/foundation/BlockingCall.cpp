/*
 * Turns an asynchronous hand-over into a wait: a promise set after the task releases the caller.
 */
#include "platform/foundation/BlockingCall.h"

#include <future>

void BlockingCall::run(const std::function<void(Task)>& post, const Task& task) {
    std::promise<void> done;
    auto finished = done.get_future();
    post([&] {
        task();
        done.set_value();
    });
    finished.wait();
}
