#pragma once

#include <memory>

class UIViewController;

// A container that can show a new page on top of what it shows and take the top page away
// again. The navigation manager pushes and pops only on controllers that adopt this.
//
// The push carries the rest of its name because navigation controllers already have a
// pushViewController(controller, animated) of the same shape, and a container that is also a
// navigation controller must keep both apart.
class PushableViewController {
public:
    virtual ~PushableViewController() = default;

    // On tablets `isRootPageOfDetail` asks for the page to become the root of a new detail
    // column; containers without such a column ignore it.
    virtual void pushViewControllerIsRootPageOfDetail(const std::shared_ptr<UIViewController>& page,
                                                      bool isRootPageOfDetail) = 0;
    virtual void popViewController(bool animated) = 0;
};
