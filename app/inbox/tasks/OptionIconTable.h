#pragma once

#include <string>
#include <utility>
#include <vector>

// The icon names of a task's option values, looked up by exact value in table order. A value
// without an icon is logged as an alert and gets the empty name, so its option shows no icon.
class OptionIconTable {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    explicit OptionIconTable(Entries entries) : entries_(std::move(entries)) {}

    std::string iconName(const std::string& optionValue) const;

private:
    Entries entries_;
};
