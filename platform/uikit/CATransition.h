#pragma once

#include <string>
#include <utility>

#include "platform/uikit/CAAnimation.h"

// Transition types, and the key under which a layer keeps its transition.
inline constexpr const char* kCATransitionFade = "fade";
inline constexpr const char* kCATransitionMoveIn = "moveIn";
inline constexpr const char* kCATransitionPush = "push";
inline constexpr const char* kCATransitionReveal = "reveal";
inline constexpr const char* kCATransition = "transition";

// An animation of a layer's change of content as a whole (a fade, a push). Recorded only.
class CATransition : public CAAnimation {
public:
    const std::string& type() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }

private:
    std::string type_ = kCATransitionFade;
};
