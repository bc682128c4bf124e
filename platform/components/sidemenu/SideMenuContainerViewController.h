#pragma once

#include <cstdint>
#include <memory>

#include "platform/components/sidemenu/SideMenuSettings.h"
#include "platform/uikit/OutsideTapTarget.h"
#include "platform/uikit/UIViewController.h"

class SideMenuContainerDelegate;
class UIGestureRecognizer;
class UITapGestureRecognizer;
class UIView;

// The sliding side-menu kit: a centre controller filling the container and a left panel that
// slides in over it from the left edge, with the centre dimmed behind it. A tap on the dimmed
// centre closes the panel. Both controllers are children of the container; their views load
// when the container's view loads.
//
// Settings are copied from SideMenuSettings::shared() when the container is made. Moves are
// animated through UIView's animations, so they end on the run loop's clock.
//
// Main thread only. Make it with std::make_shared.
class SideMenuContainerViewController : public UIViewController, public OutsideTapTarget {
public:
    enum class State { Closed, Opening, Open, Closing };

    SideMenuContainerViewController(std::shared_ptr<UIViewController> mainViewController,
                                    std::shared_ptr<UIViewController> leftViewController);
    ~SideMenuContainerViewController() override;

    std::shared_ptr<UIViewController> mainViewController() const { return mainViewController_; }
    std::shared_ptr<UIViewController> leftViewController() const { return leftViewController_; }
    const SideMenuSettings& settings() const { return settings_; }

    std::shared_ptr<SideMenuContainerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SideMenuContainerDelegate>& delegate) { delegate_ = delegate; }

    // Nothing when the panel is already open or opening (closing ones turn back).
    void openLeft();
    // Nothing when the panel is already closed or closing.
    void closeLeft();
    void toggleLeft();
    // The panel is open or on its way there.
    bool isLeftOpen() const { return state_ == State::Open || state_ == State::Opening; }
    State state() const { return state_; }

    // Loaded with the container's view.
    std::shared_ptr<UIView> mainContainerView() const { return mainContainerView_; }
    std::shared_ptr<UIView> leftContainerView() const { return leftContainerView_; }
    std::shared_ptr<UIView> opacityView() const { return opacityView_; }
    // A tap beside the open panel, on the dimmed centre, closes it; closed, the panel lies beside
    // the screen.
    std::shared_ptr<UIView> outsideTapContent() const override { return leftContainerView_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void onOpacityViewTapped(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void placePanel(bool open);
    CGRect leftFrame(bool open) const;

    std::shared_ptr<UIViewController> mainViewController_;
    std::shared_ptr<UIViewController> leftViewController_;
    SideMenuSettings settings_;
    std::weak_ptr<SideMenuContainerDelegate> delegate_;
    State state_ = State::Closed;
    // Tells a finished animation whether a later move has replaced it.
    std::uint64_t move_ = 0;

    std::shared_ptr<UIView> mainContainerView_;
    std::shared_ptr<UIView> opacityView_;
    std::shared_ptr<UIView> leftContainerView_;
};
