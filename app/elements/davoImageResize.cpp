/*
 * Turns each call into an operation on the handler's own queue, which reads, shrinks, encodes and
 * saves one image. Each failing stage logs its own reason and ends in an empty path, so the
 * callback is called with a text either way. Only that callback returns to the main thread; the
 * answer true tells the script no more than that the job was queued.
 */
#include "app/elements/davoImageResize.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "app/elements/UIImageTools.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/Operation.h"
#include "platform/foundation/OperationQueue.h"
#include "platform/uikit/UIImage.h"

TALLYVANE_REGISTER_CLASS(davoImageResize);

namespace {
constexpr double kResizedJPEGQuality = 0.35;

// A number cut to a whole one, as the log lines show it.
long long whole(double value) {
    // Infinity and NaN become 0 because casting them to an integer is undefined. Finite values are
    // clamped, then cut towards zero: 2.9 gives 2, -2.9 gives -2, and 1e12 gives 2147483647.
    if (!std::isfinite(value)) return 0;
    constexpr double limit = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<long long>(std::trunc(std::clamp(value, -limit, limit)));
}

// One resize job. It owns copies of its inputs, so it does not depend on the script call that made
// it, and it can run only once because main() gives the callback away.
class ResizeOperation : public Operation {
public:
    ResizeOperation(std::string path, double maxWidth, double maxHeight,
                    std::shared_ptr<ScriptValue> callback)
        : path_(std::move(path)),
          maxWidth_(maxWidth),
          maxHeight_(maxHeight),
          callback_(std::move(callback)) {}

    void main() override {
        // The result is complete before the callback is moved, so each outcome of resize() reaches
        // the script by the same route.
        std::string result = resize();
        // The callback is a script value: it travels back to the main thread and is dropped there.
        DispatchQueue::main().async([callback = std::move(callback_), result = std::move(result)] {
            VAVIVE::callFunction(*callback, {Value(result)});
        });
    }

private:
    // Runs the stages in order and returns the new file's path, or an empty text at the first
    // stage that fails.
    std::string resize() const {
        DAVOLogManager::logInfo(DAVOLogManager::logMessage("Resizing image at path %@, maxSize: %dx%d",
                                                           {path_, whole(maxWidth_), whole(maxHeight_)}));
        // The clock starts before the read and stops after the save, so the logged time covers
        // file access as well as scaling.
        auto started = std::chrono::steady_clock::now();
        auto data = DAVOFileOperations::readDataOfFile(path_);
        if (!data) {
            DAVOLogManager::logInfo("Couldn't get the data from the file path");
            return "";
        }
        // Taken now because the next line moves the data away, and the log line below still needs
        // its size.
        std::size_t sourceBytes = data->size();
        auto image = UIImage::imageWithData(std::move(*data));
        if (!image) {
            DAVOLogManager::logInfo("Couldn't create an image with the given data");
            return "";
        }
        auto resized = image->resizedImageToFitInSize(CGSize{maxWidth_, maxHeight_});
        if (!resized) {
            DAVOLogManager::logInfo("Couldn't resize the image");
            return "";
        }
        auto jpeg = UIImageJPEGRepresentation(resized, kResizedJPEGQuality);
        if (!jpeg) {
            DAVOLogManager::logInfo("Couldn't convert the image to a jpeg");
            return "";
        }
        auto path = UIImageTools::saveJPGDataToPhotosDirectory(*jpeg);
        double elapsed =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        CGSize before = image->size();
        CGSize after = resized->size();
        DAVOLogManager::logInfo(DAVOLogManager::logMessage(
            "Resized image in %fms, %dx%d => %dx%d, %d => %d bytes",
            {std::to_string(elapsed), whole(before.width), whole(before.height), whole(after.width),
             whole(after.height), static_cast<unsigned long>(sourceBytes),
             static_cast<unsigned long>(jpeg->size())}));
        // A failed save, already logged by the saving function, becomes the same empty text as the
        // earlier failures.
        return path.value_or("");
    }

    std::string path_;
    double maxWidth_;
    double maxHeight_;
    std::shared_ptr<ScriptValue> callback_;
};
}  // namespace

davoImageResize::davoImageResize() : queue_(std::make_shared<OperationQueue>()) {
    // One operation at a time keeps the jobs in order and only one image being decoded and scaled
    // by this queue.
    queue_->setMaxConcurrentOperationCount(1);
}

ScriptValue davoImageResize::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 5, "davoImageResize")) return VAVIVE::jsFalse();
    std::string path = VAVIVE::NSStringWithJSValue(arguments[1]);
    // A script null arrives here as the text "null". The callback then runs at once, before this
    // call returns, unlike the queued case where it comes later.
    if (path == "null") {
        VAVIVE::callFunction(arguments[4], {Value("")});
        return VAVIVE::jsFalse();
    }
    double maxWidth = VAVIVE::doubleWithJSValue(arguments[2]);
    double maxHeight = VAVIVE::doubleWithJSValue(arguments[3]);
    // The callback is wrapped in a shared pointer here, so the operation can pass it between
    // threads without copying the script value.
    queue_->addOperation(std::make_shared<ResizeOperation>(std::move(path), maxWidth, maxHeight,
                                                           std::make_shared<ScriptValue>(arguments[4])));
    return VAVIVE::jsTrue();
}
