#pragma once

#include <string>

// A presented controller whose buttons a person taps by their titles, whether or not they are
// views the driver can find (an alert's actions, a sheet's buttons, a browser's Done). The
// driver asks the front-most presented controller that is one; each says for itself which
// titles it takes, so the driver needs to know none of their classes.
class TitledActionTarget {
public:
    virtual ~TitledActionTarget() = default;
    // Taps the button of that title as the user does; false when none has it.
    virtual bool tapActionTitled(const std::string& title) = 0;
};
