/*
 * Passes one native result or error to the listeners waiting for it. The variant is the whole
 * state: it starts at monostate and moves once, under the lock, to a T or an exception pointer.
 * Until then listeners queue in two lists; settling takes the matching list, empties the other and
 * calls out after unlocking. As the state is final from then on, the value can be read without the
 * lock.
 */
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

// A native promise of a hybrid object's method: settled once, from any thread. Listeners run on
// the settling thread (at once on the adding thread when already settled); they are called
// outside the promise's lock. A promise destroyed while pending rejects first.
template <typename T>
class HybridPromise {
public:
    using OnResolved = std::function<void(const T& value)>;
    using OnRejected = std::function<void(const std::exception_ptr& error)>;

    static std::shared_ptr<HybridPromise> create() { return std::make_shared<HybridPromise>(); }

    HybridPromise() = default;
    HybridPromise(const HybridPromise&) = delete;
    HybridPromise& operator=(const HybridPromise&) = delete;
    ~HybridPromise() {
        // Waiting listeners run inside the destructor here, so an exception leaving one of them
        // ends the program.
        if (isPending())
            reject(std::make_exception_ptr(
                std::runtime_error("Promise was destroyed before it was resolved or rejected!")));
    }

    // A second settling is ignored.
    void resolve(T value) {
        std::vector<OnResolved> listeners;
        {
            std::lock_guard lock(mutex_);
            if (!std::holds_alternative<std::monostate>(state_)) return;
            state_ = std::move(value);
            listeners = std::move(onResolved_);
            onResolved_.clear();
            onRejected_.clear();
        }
        // This refers into state_, so the promise must stay alive until the last listener returns.
        const T& result = std::get<T>(state_);
        for (auto& listener : listeners) listener(result);
    }
    void reject(std::exception_ptr error) {
        std::vector<OnRejected> listeners;
        {
            std::lock_guard lock(mutex_);
            if (!std::holds_alternative<std::monostate>(state_)) return;
            // Even a null pointer counts as a rejection, because the checks ask which alternative
            // is held, not what it contains.
            state_ = error;
            listeners = std::move(onRejected_);
            onResolved_.clear();
            onRejected_.clear();
        }
        for (auto& listener : listeners) listener(error);
    }

    void addOnResolvedListener(OnResolved listener) {
        std::unique_lock lock(mutex_);
        if (std::holds_alternative<std::monostate>(state_)) {
            onResolved_.push_back(std::move(listener));
        } else if (std::holds_alternative<T>(state_)) {
            // The mutex is not recursive: a listener that queried this promise while it was locked
            // would deadlock. One added now may run before queued ones the settling thread has yet
            // to reach.
            lock.unlock();
            listener(std::get<T>(state_));
        }
    }
    void addOnRejectedListener(OnRejected listener) {
        std::unique_lock lock(mutex_);
        if (std::holds_alternative<std::monostate>(state_)) {
            onRejected_.push_back(std::move(listener));
        } else if (std::holds_alternative<std::exception_ptr>(state_)) {
            std::exception_ptr error = std::get<std::exception_ptr>(state_);
            lock.unlock();
            listener(error);
        }
    }

    bool isPending() const {
        std::lock_guard lock(mutex_);
        return std::holds_alternative<std::monostate>(state_);
    }
    bool isResolved() const {
        std::lock_guard lock(mutex_);
        return std::holds_alternative<T>(state_);
    }
    bool isRejected() const {
        std::lock_guard lock(mutex_);
        return std::holds_alternative<std::exception_ptr>(state_);
    }
    // Once resolved, the value never changes again.
    const T& result() const {
        std::lock_guard lock(mutex_);
        // Throws std::bad_variant_access unless resolved; the reference lasts only as long as the
        // promise.
        return std::get<T>(state_);
    }
    std::exception_ptr error() const {
        std::lock_guard lock(mutex_);
        return std::get<std::exception_ptr>(state_);
    }

private:
    mutable std::mutex mutex_;
    std::variant<std::monostate, T, std::exception_ptr> state_;
    std::vector<OnResolved> onResolved_;
    std::vector<OnRejected> onRejected_;
};
