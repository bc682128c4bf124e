#pragma once

#include <memory>

class AVCapturePhoto;
class AVCapturePhotoOutput;
class NSError;

// Hears how a photo capture ended, on the capture system's queue (never the main thread):
// the photo, or an error.
class AVCapturePhotoCaptureDelegate {
public:
    virtual ~AVCapturePhotoCaptureDelegate() = default;

    virtual void captureOutputDidFinishProcessingPhoto(AVCapturePhotoOutput& output,
                                                       const std::shared_ptr<AVCapturePhoto>& photo,
                                                       const NSError* error) = 0;
};
