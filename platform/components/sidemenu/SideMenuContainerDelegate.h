#pragma once

// Events of a sliding side-menu container, all on the main thread. "Will" events come before
// the panel moves; "did" events when its animation has ended. An interrupted move sends no
// "did" event.
class SideMenuContainerDelegate {
public:
    virtual ~SideMenuContainerDelegate() = default;

    virtual void leftWillOpen() {}
    virtual void leftDidOpen() {}
    virtual void leftWillClose() {}
    virtual void leftDidClose() {}
};
