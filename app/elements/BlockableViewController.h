#pragma once

#include <memory>

class UIView;

// A container that can lay a view (a progress overlay, for example) over everything it shows.
class BlockableViewController {
public:
    virtual ~BlockableViewController() = default;

    virtual void blockWithView(const std::shared_ptr<UIView>& view) = 0;
    // The view that receives such overlays.
    virtual std::shared_ptr<UIView> blockedView() = 0;
};
