#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/components/steppedprogressbar/SteppedProgressBarDelegate.h"
#include "platform/uikit/UIView.h"

class UIColor;
class UIFont;

// The stepped progress bar kit: a row of points joined by a track, the points up to
// `completedTillIndex()` filled, the point at `currentIndex()` marked as the current one, and
// texts above, inside and below each point that the delegate supplies. Headless: a draw pass
// asks the delegate for every text and keeps them (`drawnText`). A tap on a point selects it
// when the delegate agrees.
//
// Main thread only. The delegate is held weakly.
class SteppedProgressBar : public UIView {
public:
    using UIView::UIView;

    int numberOfPoints() const { return numberOfPoints_; }
    void setNumberOfPoints(int points);
    int currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index);
    // -1: nothing completed yet.
    int completedTillIndex() const { return completedTillIndex_; }
    void setCompletedTillIndex(int index);

    std::shared_ptr<SteppedProgressBarDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SteppedProgressBarDelegate>& delegate) { delegate_ = delegate; }

    // Settings; colours and font left unset are drawn in the kit's own defaults.
    double stepAnimationDuration() const { return stepAnimationDuration_; }
    void setStepAnimationDuration(double seconds) { stepAnimationDuration_ = seconds; }
    std::shared_ptr<UIColor> currentSelectedCenterColor() const { return currentSelectedCenterColor_; }
    void setCurrentSelectedCenterColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIColor> selectedOuterCircleStrokeColor() const {
        return selectedOuterCircleStrokeColor_;
    }
    void setSelectedOuterCircleStrokeColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIColor> currentSelectedTextColor() const { return currentSelectedTextColor_; }
    void setCurrentSelectedTextColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIColor> stepTextColor() const { return stepTextColor_; }
    void setStepTextColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIFont> stepTextFont() const { return stepTextFont_; }
    void setStepTextFont(std::shared_ptr<UIFont> font);
    // Fill of the points and the line reached.
    std::shared_ptr<UIColor> progressColor() const { return progressColor_; }
    void setProgressColor(std::shared_ptr<UIColor> color);
    // Fill of the whole track of points and line behind the progress.
    std::shared_ptr<UIColor> backgroundShapeColor() const { return backgroundShapeColor_; }
    void setBackgroundShapeColor(std::shared_ptr<UIColor> color);
    double lineHeight() const { return lineHeight_; }
    void setLineHeight(double height);
    double progressLineHeight() const { return progressLineHeight_; }
    void setProgressLineHeight(double height);
    double circleRadius() const { return circleRadius_; }
    void setCircleRadius(double radius);
    double progressRadius() const { return progressRadius_; }
    void setProgressRadius(double radius);

    // Centre of a point in the bar's coordinates: the points are spread evenly across the width,
    // on the line a third of the height down, leaving room for the texts below.
    CGPoint pointCenter(int index) const;
    // The text the last draw pass placed there; empty before the first pass.
    std::string drawnText(int index, SteppedProgressBarTextLocation location) const;

    void drawRect(const CGRect& rect) override;
    void layoutSubviews() override;
    void didMoveToWindow() override;
    void touchesBegan(const Touches& touches, const UIEvent* event) override {}
    void touchesEnded(const Touches& touches, const UIEvent* event) override;

private:
    struct PointTexts {
        std::string top;
        std::string bottom;
        std::string center;
    };
    int pointAt(CGPoint location) const;

    int numberOfPoints_ = 3;
    int currentIndex_ = 0;
    int completedTillIndex_ = -1;
    std::weak_ptr<SteppedProgressBarDelegate> delegate_;
    double stepAnimationDuration_ = 0.4;
    std::shared_ptr<UIColor> currentSelectedCenterColor_;
    std::shared_ptr<UIColor> selectedOuterCircleStrokeColor_;
    std::shared_ptr<UIColor> currentSelectedTextColor_;
    std::shared_ptr<UIColor> stepTextColor_;
    std::shared_ptr<UIFont> stepTextFont_;
    std::shared_ptr<UIColor> progressColor_;
    std::shared_ptr<UIColor> backgroundShapeColor_;
    double lineHeight_ = 8;
    double progressLineHeight_ = 8;
    double circleRadius_ = 20;
    double progressRadius_ = 14;
    std::vector<PointTexts> drawnTexts_;
};
