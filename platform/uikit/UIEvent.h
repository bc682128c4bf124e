#pragma once

#include <memory>
#include <vector>

#include "platform/foundation/NSObject.h"

class UITouch;

// A touch event: the touches that changed, each in its current phase.
class UIEvent : public NSObject {
public:
    UIEvent(std::vector<std::shared_ptr<UITouch>> touches, double timestamp)
        : touches_(std::move(touches)), timestamp_(timestamp) {}

    const std::vector<std::shared_ptr<UITouch>>& allTouches() const { return touches_; }
    double timestamp() const { return timestamp_; }

private:
    std::vector<std::shared_ptr<UITouch>> touches_;
    double timestamp_;
};
