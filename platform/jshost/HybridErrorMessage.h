/*
 * Turns an exception pointer into text by rethrowing it and letting the handlers sort it: what()
 * for a standard exception, the demangled type name for the rest.
 */
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

// The text form of an error: a standard error's message, else its type's name.
inline std::string hybridErrorTypeName(const std::type_info* type) {
    if (!type) return "unknown";
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free; the returned string copies the
    // characters before that runs.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type->name();
}

inline std::string hybridErrorMessage(const std::exception_ptr& error) {
    if (!error) return "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        // A thrown int gives "unknown int error".
        return "unknown " + hybridErrorTypeName(abi::__cxa_current_exception_type()) + " error";
    }
}
