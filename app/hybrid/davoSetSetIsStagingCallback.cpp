#include "app/hybrid/davoSetSetIsStagingCallback.h"

#include "platform/foundation/ClassRegistry.h"

// The scripts know this class by its run-time name.
[[maybe_unused]] static const bool davoSetSetIsStagingCallback_isRegistered =
    ClassRegistry::shared().registerClass("davoSetShouldUseStagingCallback", [] {
        return std::static_pointer_cast<NSObject>(std::make_shared<davoSetSetIsStagingCallback>());
    });
