#pragma once

#include <string>

#include "platform/foundation/Value.h"

// What every row of the drop-down menu answers. These rows read all their keys, "type"
// included, at the top level of the row dictionary and have no "data".
class DropDownMenuBaseListItem {
public:
    virtual ~DropDownMenuBaseListItem() = default;

    virtual const Value& model() const = 0;
    virtual std::string type() const = 0;
};
