#pragma once

#include <exception>
#include <string>

// The failure of a look-up: nothing of the wanted type is registered under the key.
class ServiceLocatorError : public std::exception {
public:
    enum Case { noServiceRegistered };
    ServiceLocatorError(Case value, std::string key) : value_(value), key_(std::move(key)) {}

    Case value() const { return value_; }
    const std::string& key() const { return key_; }
    const char* what() const noexcept override { return "noServiceRegistered"; }

private:
    Case value_;
    std::string key_;
};
