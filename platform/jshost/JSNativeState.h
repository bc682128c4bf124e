#pragma once

// A native value owned by a script object of a JSRuntime (JSRuntime::makeObject): the object
// keeps it alive and releases it when the engine collects the object. Derive a class per kind of
// state and find it again with JSRuntime::nativeState and a dynamic cast.
class JSNativeState {
public:
    virtual ~JSNativeState() = default;
};
