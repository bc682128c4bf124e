#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/ProgramFault.h"

// How a lower library (or a lower folder of the platform) calls up: it declares an interface deriving from
// SharedImplementation<Interface>, the library above implements it and sets its implementation
// as the shared one when it loads (setSharedAtLoad), and the lower one calls through
// callShared() (or shared()).
//
// Until an implementation is set there is nothing to call: shared() answers nothing and the
// caller goes on without an answer (callShared's is an empty one). That only happens when the library that
// implements the interface is not linked, so the first such call after the interface was unset is reported as
// a fault.
//
// Set at load, read on the main thread; the pointer is atomic so that a program that sets it late
// (tests swap in their own) never tears it.
template <class Interface>
class SharedImplementation {
public:
    // The implementation in use; nothing while none is set.
    static Interface* shared() {
        Interface* implementation = current_.load(std::memory_order_acquire);
        if (!implementation && !unsetReported_.exchange(true, std::memory_order_relaxed)) {
            ProgramFault::report("Nothing implements " + NSStringFromClass(typeid(Interface)) +
                                 ": the library that sets it is not loaded, so its callers get no answer");
        }
        return implementation;
    }

    // The implementation in use, or nothing without a word: only for what a program may well do
    // without, where having none is no fault (ProgramFaultLog, ViewControllerWillAppearHook).
    static Interface* sharedIfSet() { return current_.load(std::memory_order_acquire); }

    // The shared implementation's answer to the operation (a member function of the interface)
    // with the arguments; without one, the answer's empty value (nothing), and a void operation
    // does nothing.
    template <class Operation, class... Arguments>
    static auto callShared(Operation operation, Arguments&&... arguments) {
        using Answer = std::invoke_result_t<Operation, Interface&, Arguments...>;
        Interface* implementation = shared();
        if constexpr (std::is_void_v<Answer>) {
            if (implementation)
                std::invoke(operation, *implementation, std::forward<Arguments>(arguments)...);
        } else {
            if (!implementation) return Answer{};
            return std::invoke(operation, *implementation, std::forward<Arguments>(arguments)...);
        }
    }

    // Puts the implementation in place of the one in use (nothing: none) and answers the one it
    // replaced. The implementation must outlive its time as the shared one.
    static Interface* setShared(Interface* implementation) {
        unsetReported_.store(false, std::memory_order_relaxed);
        return current_.exchange(implementation, std::memory_order_acq_rel);
    }

    // Makes the one Implementation of the program and sets it as the shared one; answers true so
    // that it can fill a constant of the implementing library, which sets it when it loads.
    template <class Implementation>
    static bool setSharedAtLoad() {
        static Implementation implementation;
        setShared(&implementation);
        return true;
    }

protected:
    SharedImplementation() = default;
    ~SharedImplementation() = default;

private:
    static inline std::atomic<Interface*> current_{nullptr};
    static inline std::atomic<bool> unsetReported_{false};
};
