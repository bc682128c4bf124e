#pragma once

#include "platform/photos/PHObject.h"

// Stands for an object a change block creates: its local identifier is the created object's.
class PHObjectPlaceholder : public PHObject {
public:
    using PHObject::PHObject;
};
