/*
 * Keeps the state of a row of step points, works out where they lie and turns taps into
 * selections. The setters here store a value and request a redraw; the draw pass then collects
 * each point's texts from the delegate into a cache that drawnText() reads. Hit testing uses the
 * same centres as the geometry query, so both follow the current width, count and radii. A tap
 * changes the current index only after the delegate has agreed.
 */
#include "platform/components/steppedprogressbar/SteppedProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/UITouch.h"

void SteppedProgressBar::setNumberOfPoints(int points) {
    // A negative count becomes 0, which leaves nothing to draw or tap.
    numberOfPoints_ = std::max(0, points);
    setNeedsDisplay();
}

void SteppedProgressBar::setCurrentIndex(int index) {
    // Stored as given, without a check against the number of points.
    currentIndex_ = index;
    setNeedsDisplay();
}

void SteppedProgressBar::setCompletedTillIndex(int index) {
    completedTillIndex_ = index;
    setNeedsDisplay();
}

void SteppedProgressBar::setCurrentSelectedCenterColor(std::shared_ptr<UIColor> color) {
    currentSelectedCenterColor_ = std::move(color);
    setNeedsDisplay();
}

void SteppedProgressBar::setSelectedOuterCircleStrokeColor(std::shared_ptr<UIColor> color) {
    selectedOuterCircleStrokeColor_ = std::move(color);
    setNeedsDisplay();
}

void SteppedProgressBar::setCurrentSelectedTextColor(std::shared_ptr<UIColor> color) {
    currentSelectedTextColor_ = std::move(color);
    setNeedsDisplay();
}

void SteppedProgressBar::setStepTextColor(std::shared_ptr<UIColor> color) {
    stepTextColor_ = std::move(color);
    setNeedsDisplay();
}

void SteppedProgressBar::setStepTextFont(std::shared_ptr<UIFont> font) {
    stepTextFont_ = std::move(font);
    setNeedsDisplay();
}

void SteppedProgressBar::setProgressColor(std::shared_ptr<UIColor> color) {
    progressColor_ = std::move(color);
    setNeedsDisplay();
}

void SteppedProgressBar::setBackgroundShapeColor(std::shared_ptr<UIColor> color) {
    backgroundShapeColor_ = std::move(color);
    setNeedsDisplay();
}

void SteppedProgressBar::setLineHeight(double height) {
    lineHeight_ = height;
    setNeedsDisplay();
}

void SteppedProgressBar::setProgressLineHeight(double height) {
    progressLineHeight_ = height;
    setNeedsDisplay();
}

void SteppedProgressBar::setCircleRadius(double radius) {
    circleRadius_ = radius;
    setNeedsDisplay();
}

void SteppedProgressBar::setProgressRadius(double radius) {
    progressRadius_ = radius;
    setNeedsDisplay();
}

CGPoint SteppedProgressBar::pointCenter(int index) const {
    // The larger of the two radii is kept free at both ends, so neither circle size crosses the
    // bar's edge.
    double radius = std::max(circleRadius_, progressRadius_);
    double width = bounds().width();
    double y = bounds().height() / 3;
    // One point sits in the middle; returning here also avoids dividing by zero below.
    if (numberOfPoints_ <= 1) return {width / 2, y};
    // With 3 points, a width of 340 and a radius of 20, the step is (340 - 40) / 2 = 150 and the
    // centres are at 20, 170 and 320. A width below 40 gives a step of 0 and stacks the points at
    // 20.
    double step = std::max(0.0, width - 2 * radius) / (numberOfPoints_ - 1);
    return {radius + step * index, y};
}

std::string SteppedProgressBar::drawnText(int index, SteppedProgressBarTextLocation location) const {
    // Checks against the last draw pass, not the current count, so a point added since then reads
    // as empty until the next pass.
    if (index < 0 || static_cast<std::size_t>(index) >= drawnTexts_.size()) return {};
    const PointTexts& texts = drawnTexts_[static_cast<std::size_t>(index)];
    switch (location) {
        case SteppedProgressBarTextLocation::Top:
            return texts.top;
        case SteppedProgressBarTextLocation::Bottom:
            return texts.bottom;
        case SteppedProgressBarTextLocation::Center:
            return texts.center;
    }
    return {};
}

void SteppedProgressBar::drawRect(const CGRect&) {
    drawnTexts_.clear();
    // One strong reference for the whole pass keeps the delegate alive between the questions.
    auto owner = delegate();
    for (int i = 0; i < numberOfPoints_; ++i) {
        PointTexts texts;
        if (owner) {
            texts.top = owner->progressBarTextAt(*this, i, SteppedProgressBarTextLocation::Top);
            texts.bottom = owner->progressBarTextAt(*this, i, SteppedProgressBarTextLocation::Bottom);
            texts.center = owner->progressBarTextAt(*this, i, SteppedProgressBarTextLocation::Center);
        }
        // An entry is added even without a delegate, so the position in the cache is always the
        // point's index.
        drawnTexts_.push_back(std::move(texts));
    }
}

void SteppedProgressBar::layoutSubviews() {
    // The points are spread over the width: a new size is a new drawing.
    setNeedsDisplay();
}

void SteppedProgressBar::didMoveToWindow() {
    // Also called when the bar leaves its window, where there is nothing to redraw for.
    if (window()) setNeedsDisplay();
}

// Returns the lowest index whose circle holds the location, or -1. With a reach of 20, a tap 12
// across and 16 down from a centre is exactly 20 away and still counts. Where circles overlap, the
// earlier point wins.
int SteppedProgressBar::pointAt(CGPoint location) const {
    double reach = std::max(circleRadius_, progressRadius_);
    for (int i = 0; i < numberOfPoints_; ++i) {
        CGPoint center = pointCenter(i);
        if (std::hypot(location.x - center.x, location.y - center.y) <= reach) return i;
    }
    return -1;
}

void SteppedProgressBar::touchesEnded(const Touches& touches, const UIEvent*) {
    // Touches ending together are ignored, as they name no single point.
    if (touches.size() != 1) return;
    int index = pointAt(touches.front()->locationInView(sharedFromThis<UIView>()));
    if (index < 0) return;
    auto owner = delegate();
    // Without a delegate no tap selects anything.
    if (!owner || !owner->progressBarCanSelectStepAt(*this, index)) return;
    setCurrentIndex(index);
}
