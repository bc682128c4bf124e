#pragma once

#include <string>

#include "app/runtime/ScriptValue.h"

// Elements the scripts load web content into: an address or an HTML string, with an on-load
// function told how the load ended and a before-load function told of every navigation.
class DAVOWebViewProtocol {
public:
    virtual ~DAVOWebViewProtocol() = default;
    virtual void loadUrl(const std::string& url, const ScriptValue& callback,
                         const ScriptValue& beforeCallback) = 0;
    virtual void loadString(const std::string& html, const ScriptValue& callback,
                            const ScriptValue& beforeCallback) = 0;
};
