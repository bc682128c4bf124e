#pragma once

#include <string>

// One text of a contact's list (a phone number, an e-mail address), as the scripts get it:
// an object with the single property "value".
struct StringHolder {
    std::string value;
};
