#pragma once

// Root of every class that can be created by name through the class registry.
class NSObject {
public:
    virtual ~NSObject() = default;
};
