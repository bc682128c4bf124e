#pragma once

#include <cstddef>

// What every native implementation behind a hybrid object answers: the extra native memory it
// holds, and an early release of its resources.
class HybridObjectProtocol {
public:
    virtual ~HybridObjectProtocol() = default;
    virtual std::size_t memorySize() = 0;
    virtual void dispose() = 0;
};
