#pragma once

#include <vector>

#include "platform/jshost/RCTViewManager.h"

// The decorator as the host's older view registry knows it: "MarkdownTextInputDecoratorView"
// with the properties markdownStyle and parserId, on the host's default view.
class MarkdownTextInputDecoratorViewManager : public RCTViewManager {
public:
    static std::vector<RCTViewManagerProperty> propConfig();
};
