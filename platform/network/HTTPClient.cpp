/*
 * Turns requests into tasks and hands them to the shared transfer engine, which reports each
 * outcome through a callback. dataTask forwards the outcome to the main queue, where the task is
 * marked completed and the caller's completion runs; sendSynchronousRequest blocks its thread on a
 * promise that the callback fulfils. Both raise the network activity count before submitting and
 * lower it in the callback.
 */
#include "platform/network/HTTPClient.h"

#include <cctype>
#include <future>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"
#include "platform/network/HTTPTransferEngine.h"
#include "platform/network/NetworkActivityIndicatorManager.h"

namespace {
// Shared by all clients, because the engine cancels a transfer by this number alone.
std::atomic<std::uint64_t> nextTaskIdentifier{1};

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, which a plain char can hold for bytes above
        // 127, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> findHeader(const HTTPClient::Fields& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (sameName(key, name)) return value;
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> HTTPClient::Request::header(std::string_view name) const {
    return findHeader(headers, name);
}
std::optional<std::string> HTTPClient::Response::header(std::string_view name) const {
    return findHeader(headers, name);
}

HTTPClient::Task::Task(std::uint64_t identifier, Request request)
    : identifier_(identifier), request_(std::move(request)) {}

void HTTPClient::Task::cancel() {
    State running = State::Running;
    // Only a running task changes to Canceling; a completed one keeps its state.
    state_.compare_exchange_strong(running, State::Canceling);
    // The exchange lets only the first cancel reach the engine, even when several threads call at
    // once.
    if (cancelRequested_.exchange(true)) return;
    HTTPTransferEngine::shared().cancel(identifier_);
}

HTTPClient::HTTPClient() : HTTPClient(Configuration{}) {}

HTTPClient::HTTPClient(Configuration configuration) : configuration_(std::move(configuration)) {}

std::shared_ptr<HTTPClient::Task> HTTPClient::makeTask(Request request) const {
    return std::make_shared<Task>(nextTaskIdentifier++, std::move(request));
}

std::shared_ptr<HTTPClient::Task> HTTPClient::dataTask(Request request, Completion completion) const {
    auto task = makeTask(std::move(request));
    // Begun before submit, so that the matching end in the callback cannot come first, however
    // quickly the transfer finishes.
    RunLoop::main().beginBackgroundWork();
    NetworkActivityIndicatorManager::sharedManager().incrementActivityCount();
    // Shared, so that copies of the callback refer to one completion, which can be moved out for
    // all of them at once.
    auto pending = std::make_shared<Completion>(std::move(completion));
    HTTPTransferEngine::shared().submit(
        task, configuration_, [task, pending](Response response, std::optional<Error> error) {
            // The completion may hold script values: it moves to the main queue and is released
            // there, never on this thread.
            auto completion = std::make_shared<Completion>(std::move(*pending));
            auto outcome = std::make_shared<Result>(Result{std::move(response), std::move(error)});
            DispatchQueue::main().async([task, completion, outcome] {
                // A cancel made on the main queue before this point wins over a late success.
                if (task->cancelRequested_ &&
                    (!outcome->error || outcome->error->code != Error::Code::Cancelled)) {
                    // Only the error is replaced; a response that did arrive is still passed on.
                    outcome->error = Error{Error::Code::Cancelled, "The request was cancelled."};
                }
                task->state_ = Task::State::Completed;
                // The local takes the completion over, so what it captured is released when this
                // block ends, whoever still holds the pointer.
                Completion run = std::move(*completion);
                if (run) run(task, outcome->response, outcome->error);
            });
            NetworkActivityIndicatorManager::sharedManager().decrementActivityCount();
            RunLoop::main().endBackgroundWork();
        });
    return task;
}

HTTPClient::Result HTTPClient::sendSynchronousRequest(Request request) const {
    auto task = makeTask(std::move(request));
    NetworkActivityIndicatorManager::sharedManager().incrementActivityCount();
    std::promise<Result> promise;
    auto outcome = promise.get_future();
    HTTPTransferEngine::shared().submit(
        task, configuration_, [task, &promise](Response response, std::optional<Error> error) {
            task->state_ = Task::State::Completed;
            NetworkActivityIndicatorManager::sharedManager().decrementActivityCount();
            // Comes last because it wakes the caller, who then finds the state and the activity
            // count already updated.
            promise.set_value(Result{std::move(response), std::move(error)});
        });
    // The callback refers to the promise in this frame, so the method must not return before the
    // outcome is set.
    return outcome.get();
}
