#pragma once

#include <memory>

class CollectPersonalDetailsBottomView;

// Hears every edit of the names in the personal details form.
class CollectPersonalDetailsBottomViewDelegate {
public:
    virtual ~CollectPersonalDetailsBottomViewDelegate() = default;
    virtual void collectPersonalDetailsBottomViewDidChange(
        const std::shared_ptr<CollectPersonalDetailsBottomView>& view) = 0;
};
