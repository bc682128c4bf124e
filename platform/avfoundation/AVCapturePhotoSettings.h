/*
 * Holds one photo request's choices, starting with flash off and stabilization on.
 */
#pragma once

enum class AVCaptureFlashMode { Off = 0, On = 1, Auto = 2 };

// How one photo is taken.
struct AVCapturePhotoSettings {
    AVCaptureFlashMode flashMode = AVCaptureFlashMode::Off;
    bool autoStillImageStabilizationEnabled = true;
    bool highResolutionPhotoEnabled = false;
};
