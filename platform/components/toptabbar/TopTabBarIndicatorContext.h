#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"

class TopTabBarItem;

// What an indicator template is told about the item it draws under: the item, the item
// view's bounds and whether the item is the selected one.
struct TopTabBarIndicatorContext {
    std::shared_ptr<TopTabBarItem> item;
    CGRect bounds;
    bool selected = false;
};
