/*
 * Simulates taking a photo from one sensor shared by all outputs. A capture copies the sensor's
 * picture and error under its mutex, then reports to the delegate from a global queue, so changing
 * the sensor afterwards does not alter a capture already asked for.
 */
#include "platform/avfoundation/AVCapturePhotoOutput.h"

#include <mutex>

#include "platform/avfoundation/AVCapturePhoto.h"
#include "platform/avfoundation/AVCapturePhotoCaptureDelegate.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/DispatchQueue.h"

namespace {
// A 64 x 48 picture with a gradient, so that every pixel differs from its neighbours.
std::optional<std::string> defaultPicture() {
    ImageBitmap bitmap(64, 48);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint8_t* pixel = bitmap.rgba.data() + (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
            // The factors keep the gradient within a byte: at most 63 * 4 = 252 across and 47 * 5
            // = 235 down.
            pixel[0] = static_cast<std::uint8_t>(x * 4);
            pixel[1] = static_cast<std::uint8_t>(y * 5);
            pixel[2] = 128;
            pixel[3] = 255;
        }
    }
    return ImageCodec::encodeJPEG(bitmap, 0.9);
}

struct Sensor {
    std::mutex mutex;
    std::optional<std::string> picture = defaultPicture();
    std::optional<NSError> error;
};

Sensor& sensor() {
    static Sensor s;
    return s;
}
}  // namespace

void AVCapturePhotoOutput::capturePhotoWithSettings(const AVCapturePhotoSettings& settings,
                                                    std::shared_ptr<AVCapturePhotoCaptureDelegate> delegate) {
    // Recorded first, so a request without a delegate still counts.
    requestedSettings_.push_back(settings);
    if (!delegate) return;
    std::optional<std::string> picture;
    std::optional<NSError> error;
    {
        std::lock_guard lock(sensor().mutex);
        picture = sensor().picture;
        error = sensor().error;
    }
    // The output outlives its captures: the session and the engine that asked hold it.
    DispatchQueue::global().async(
        [this, delegate = std::move(delegate), picture = std::move(picture), error = std::move(error)] {
            // An error wins over a picture. Without either, the delegate gets a photo that has no
            // data. The error pointer refers to this closure's copy and is valid only during the
            // call.
            auto photo = error ? nullptr : std::make_shared<AVCapturePhoto>(picture);
            delegate->captureOutputDidFinishProcessingPhoto(*this, photo, error ? &*error : nullptr);
        });
}

void AVCapturePhotoOutput::setSensorPicture(std::optional<std::string> encodedPicture) {
    std::lock_guard lock(sensor().mutex);
    sensor().picture = std::move(encodedPicture);
}

void AVCapturePhotoOutput::setSensorError(std::optional<NSError> error) {
    std::lock_guard lock(sensor().mutex);
    sensor().error = std::move(error);
}

void AVCapturePhotoOutput::resetSensor() {
    // Encoded before locking, so captures do not wait for the JPEG work.
    auto picture = defaultPicture();
    std::lock_guard lock(sensor().mutex);
    sensor().picture = std::move(picture);
    sensor().error.reset();
}
