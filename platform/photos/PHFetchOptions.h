#pragma once

#include <memory>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/NSPredicate.h"

// Narrows a fetch: only the objects the predicate accepts.
class PHFetchOptions : public NSObject {
public:
    std::shared_ptr<NSPredicate> predicate() const { return predicate_; }
    void setPredicate(std::shared_ptr<NSPredicate> predicate) { predicate_ = std::move(predicate); }

private:
    std::shared_ptr<NSPredicate> predicate_;
};
