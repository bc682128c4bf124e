#pragma once

#include <memory>
#include <string>

#include "app/pagecore/BaseViewController.h"
#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIDevice.h"

class DAVOContainer;

// A page the scripts build entirely from elements (the scene "FullPageViewController" of the
// storyboard "Storyboard"). Once its view has loaded it makes one root container below the top
// safe-area edge and hands its identifier to the page's "onCreate"; then it reports each change of
// the container's size ("onContainerResize") and, on tablets, each turn of the device
// ("onRotate"). It has no controls, models or operations of its own.
//
// Main thread only. The container lives as long as the page.
class FullPageViewController : public BaseViewController {
public:
    bool isJavascriptUI() const { return true; }
    // The properties' "name", else "unknown".
    std::string name() const override;
    // A full page has no operations: every name is logged and answered false.
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;

    void loadView() override;
    void viewDidLayoutSubviews() override;
    // Registers the page, makes the container, calls "onCreate" with the container's identifier
    // and the page's, and starts listening to the device's orientation.
    void postViewDidLoad() override;
    // Does nothing once the container exists.
    void createDAVOContainer(bool shouldScroll);
    void deviceDidRotate();

    const std::shared_ptr<DAVOContainer>& rootContainer() const { return rootContainer_; }
    void setRootContainer(std::shared_ptr<DAVOContainer> container) { rootContainer_ = std::move(container); }
    const std::shared_ptr<UIView>& nonScrollingView() const { return nonScrollingView_; }
    void setNonScrollingView(std::shared_ptr<UIView> view) { nonScrollingView_ = std::move(view); }
    CGSize previousSize() const { return previousSize_; }
    void setPreviousSize(CGSize size) { previousSize_ = size; }
    double previousSafeAreaTop() const { return previousSafeAreaTop_; }
    void setPreviousSafeAreaTop(double top) { previousSafeAreaTop_ = top; }
    UIDeviceOrientation orientation() const { return orientation_; }
    void setOrientation(UIDeviceOrientation orientation) { orientation_ = orientation; }

private:
    std::shared_ptr<DAVOContainer> rootContainer_;
    std::shared_ptr<UIView> nonScrollingView_;
    CGSize previousSize_;
    double previousSafeAreaTop_ = -1;
    UIDeviceOrientation orientation_ = UIDeviceOrientation::Unknown;
};
