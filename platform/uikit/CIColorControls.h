#pragma once

#include "platform/engines/imaging/ImageBitmap.h"

// The colour-controls filter: saturation, then brightness, then contrast, applied per pixel in
// linear light (the sRGB pixels are decoded first and encoded again after), on colours not
// premultiplied; alpha is kept. Saturation mixes each pixel with its luminance (Rec. 709 weights):
// 0 gives grey, 1 leaves the colour. Brightness is added; contrast scales the distance from 0.5.
struct CIColorControls {
    double inputSaturation = 1;
    double inputBrightness = 0;
    double inputContrast = 1;

    // A new bitmap of the same size.
    ImageBitmap outputImage(const ImageBitmap& input) const;
};
