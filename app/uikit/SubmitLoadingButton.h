#pragma once

#include <memory>

#include "platform/uikit/UIButton.h"

class UIActivityIndicatorView;

// A green pill button that can switch into a loading state: no title, no taps, an activity
// indicator turning in its middle. Main thread only.
class SubmitLoadingButton : public UIButton {
public:
    SubmitLoadingButton();
    explicit SubmitLoadingButton(const CGRect& frame);

    std::shared_ptr<UIActivityIndicatorView> loadingSpinner() const { return loadingSpinner_; }
    static constexpr double buttonMinWidth = 88;

    virtual void commonInit();
    virtual bool isLoading() const { return isLoading_; }
    virtual void startLoading();
    virtual void stopLoading();

    void layoutSubviews() override;
    void didMoveToSuperview() override { installSpinner(); }

private:
    // Views join the tree only once they are shared, so the indicator made in the initialiser is
    // added at the first chance after it.
    void installSpinner();

    bool isLoading_ = false;
    std::shared_ptr<UIActivityIndicatorView> loadingSpinner_;
};
