#pragma once

#include <string>

// A failure reported by a platform service: its domain, code and a sentence for people.
class NSError {
public:
    NSError(std::string domain, long code, std::string localizedDescription = "")
        : domain_(std::move(domain)), code_(code), localizedDescription_(std::move(localizedDescription)) {}

    const std::string& domain() const { return domain_; }
    long code() const { return code_; }
    const std::string& localizedDescription() const { return localizedDescription_; }
    // "Error Domain=<domain> Code=<code> "<description>"".
    std::string description() const {
        return "Error Domain=" + domain_ + " Code=" + std::to_string(code_) + " \"" + localizedDescription_ +
               "\"";
    }

private:
    std::string domain_;
    long code_;
    std::string localizedDescription_;
};
