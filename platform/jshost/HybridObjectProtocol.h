#pragma once

#include <cstddef>

// What every native implementation behind a hybrid object answers: the size of the object
// itself, the extra native memory it holds, and an early release of its resources.
class HybridObjectProtocol {
public:
    virtual ~HybridObjectProtocol() = default;
    // The implementation answers for its own size: how it was allocated (alone, or inside a
    // shared block with its count) is not known from a pointer to it.
    virtual std::size_t instanceSize() const = 0;
    virtual std::size_t memorySize() = 0;
    virtual void dispose() = 0;
};
