#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/CAAnimation.h"

class UIImage;

// How a key-frame animation moves between its values.
inline constexpr const char* kCAAnimationLinear = "linear";
inline constexpr const char* kCAAnimationDiscrete = "discrete";

// An animation of one layer property through a list of values at given key times (fractions of
// the duration). The layers here only animate their "contents", so the values are pictures.
// Recorded: a layer keeps it for whoever reads it back (CALayer::animationForKey).
class CAKeyframeAnimation : public CAAnimation {
public:
    explicit CAKeyframeAnimation(std::string keyPath) : keyPath_(std::move(keyPath)) {}

    const std::string& keyPath() const { return keyPath_; }
    const std::string& calculationMode() const { return calculationMode_; }
    void setCalculationMode(std::string mode) { calculationMode_ = std::move(mode); }
    const std::vector<std::shared_ptr<UIImage>>& values() const { return values_; }
    void setValues(std::vector<std::shared_ptr<UIImage>> values) { values_ = std::move(values); }
    const std::vector<float>& keyTimes() const { return keyTimes_; }
    void setKeyTimes(std::vector<float> keyTimes) { keyTimes_ = std::move(keyTimes); }

private:
    std::string keyPath_;
    std::string calculationMode_ = kCAAnimationLinear;
    std::vector<std::shared_ptr<UIImage>> values_;
    std::vector<float> keyTimes_;
};
