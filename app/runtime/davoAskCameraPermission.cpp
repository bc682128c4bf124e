#include "app/runtime/davoAskCameraPermission.h"

#include "app/runtime/VAVIVE.h"
#include "platform/avfoundation/AVCaptureDevice.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"

TALLYVANE_REGISTER_CLASS(davoAskCameraPermission);

ScriptValue davoAskCameraPermission::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoAskCameraPermission")) return VAVIVE::jsFalse();
    AVCaptureDevice::requestAccessForMediaType(
        AVMediaTypeVideo, [callback = arguments[1]](bool granted) mutable {
            // The answer comes on a system thread; the callback is used and released on the main one.
            DispatchQueue::main().async([callback = std::move(callback), granted] {
                VAVIVE::callFunction(callback, {Value(granted)});
            });
        });
    return VAVIVE::jsTrue();
}
