/*
 * Frees an object's associated values on destruction, without taking the shared lock when it has
 * none.
 */
#include "platform/foundation/NSObject.h"

#include "platform/foundation/NSObjectAssociations.h"

NSObject::~NSObject() {
    if (associations_.load(std::memory_order_acquire)) NSObjectAssociations::removeAll(*this);
}
