#pragma once

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class UIImage;

// A repeat count that never runs out.
inline constexpr float CAAnimationRepeatForever = std::numeric_limits<float>::infinity();

// How a key-frame animation moves between its values.
inline constexpr const char* kCAAnimationLinear = "linear";
inline constexpr const char* kCAAnimationDiscrete = "discrete";

// An animation of one layer property through a list of values at given key times (fractions of
// the duration). The layers here only animate their "contents", so the values are pictures.
// Recorded: a layer keeps it for whoever reads it back (CALayer::animationForKey).
class CAKeyframeAnimation {
public:
    explicit CAKeyframeAnimation(std::string keyPath) : keyPath_(std::move(keyPath)) {}

    const std::string& keyPath() const { return keyPath_; }
    const std::string& calculationMode() const { return calculationMode_; }
    void setCalculationMode(std::string mode) { calculationMode_ = std::move(mode); }
    const std::vector<std::shared_ptr<UIImage>>& values() const { return values_; }
    void setValues(std::vector<std::shared_ptr<UIImage>> values) { values_ = std::move(values); }
    const std::vector<float>& keyTimes() const { return keyTimes_; }
    void setKeyTimes(std::vector<float> keyTimes) { keyTimes_ = std::move(keyTimes); }
    // Seconds of one run.
    double duration() const { return duration_; }
    void setDuration(double duration) { duration_ = duration; }
    float repeatCount() const { return repeatCount_; }
    void setRepeatCount(float count) { repeatCount_ = count; }
    bool isRemovedOnCompletion() const { return removedOnCompletion_; }
    void setRemovedOnCompletion(bool removed) { removedOnCompletion_ = removed; }

private:
    std::string keyPath_;
    std::string calculationMode_ = kCAAnimationLinear;
    std::vector<std::shared_ptr<UIImage>> values_;
    std::vector<float> keyTimes_;
    double duration_ = 0;
    float repeatCount_ = 0;
    bool removedOnCompletion_ = true;
};
