#pragma once

#include <string>

// One tab of the main tab bar as the libraries below the shell see it; the shell's tab page
// implements it.
class TabPage {
public:
    virtual ~TabPage() = default;

    // The name the tab was given ("inbox", "reports", …).
    virtual const std::string& tabName() const = 0;
};
