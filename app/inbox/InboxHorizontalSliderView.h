#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/CustomOnPressViewDelegate.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIScrollView.h"

class HorizontalSliderDelegate;
class NSLayoutConstraint;

// A sideways scrolling row of equally wide option cards ("HorizontalSliderOptionView"), the
// first one vertically centred, a short row standing near the middle. A tap on a card chooses
// it, greys the others and tells the delegate; a tap on the chosen card only tells the
// delegate again. The strip is never lower than `minimumOptionViewHeight` and grows with its
// tallest card after each layout pass. Main thread only.
class InboxHorizontalSliderView : public UIScrollView, public CustomOnPressViewDelegate {
public:
    // A strip with its content view and height constraint. Make strips only through make: the
    // content view needs the strip to be owned already.
    static std::shared_ptr<InboxHorizontalSliderView> make(const CGRect& frame = CGRect());
    using UIScrollView::UIScrollView;

    const std::shared_ptr<UIView>& internalView() const { return internalView_; }
    const std::vector<std::shared_ptr<UIView>>& arrayOfViews() const { return arrayOfViews_; }
    double optionWidth() const { return optionWidth_; }
    double optionMargin() const { return optionMargin_; }
    double minimumOptionViewHeight() const { return minimumOptionViewHeight_; }

    // -1 while no card is chosen.
    virtual long selectedSliderOptionIndex() const { return selectedSliderOptionIndex_; }
    virtual void setSelectedSliderOptionIndex(long index) { selectedSliderOptionIndex_ = index; }
    virtual std::shared_ptr<HorizontalSliderDelegate> sliderDelegate() const {
        return sliderDelegate_.lock();
    }
    virtual void setSliderDelegate(const std::shared_ptr<HorizontalSliderDelegate>& delegate) {
        sliderDelegate_ = delegate;
    }
    virtual std::shared_ptr<NSLayoutConstraint> heightConstraint() const { return heightConstraint_; }
    virtual void setHeightConstraint(std::shared_ptr<NSLayoutConstraint> constraint) {
        heightConstraint_ = std::move(constraint);
    }

    // The larger of the subviews' extent and the minimum height.
    virtual void updateHeight();
    // Builds one card per choice into an empty strip; `images` holds one name per choice.
    virtual void setUpOptions(const Value::Array& choices,
                              const std::optional<std::vector<std::string>>& images,
                              const std::optional<std::string>& selectedValue, bool flexibleLabelSpacing);
    virtual void addOption(const Value::Array& choices, const std::optional<std::vector<std::string>>& images,
                           std::size_t index, const std::optional<std::string>& selectedValue,
                           bool flexibleLabelSpacing);
    // Removes the cards, the choice and the inset, for new choices.
    void removeOptions();

    void customViewPressed(const std::shared_ptr<UIView>& view) override;
    // Follows its tallest card (updateHeight).
    void layoutSubviews() override;

private:
    void setUp();

    std::shared_ptr<UIView> internalView_;
    std::vector<std::shared_ptr<UIView>> arrayOfViews_;
    long selectedSliderOptionIndex_ = -1;
    std::weak_ptr<HorizontalSliderDelegate> sliderDelegate_;
    std::shared_ptr<NSLayoutConstraint> heightConstraint_;
    double optionWidth_ = 139;
    double optionMargin_ = 5;
    double minimumOptionViewHeight_ = 144;
};
