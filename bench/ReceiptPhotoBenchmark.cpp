// The receipt camera's photo result for a 12-megapixel photo taken upside down on a tablet
// (decode, upright redraw, JPEG at 0.85, atomic write into Documents), run off the main thread
// as the capture system runs it, against a plain JPEG encode of the same pixels at the same
// quality: time, and the photo path's peak growth of the resident size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "app/capture/Camera.h"
#include "bench/BenchRuntime.h"
#include "bench/PeakResidentSize.h"
#include "platform/avfoundation/AVCaptureDevice.h"
#include "platform/avfoundation/AVCapturePhoto.h"
#include "platform/avfoundation/AVCapturePhotoOutput.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIView.h"
#include "tests/support/ExifOrientation.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kWidth = 4000, kHeight = 3000;
constexpr double kReceiptQuality = 0.85;

template <class Work>
double secondsOnAnotherThread(Work work) {
    auto start = Clock::now();
    std::thread thread(work);
    thread.join();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ReceiptPhotoResultVsPlainEncode(benchmark::State& state) {
    BenchRuntime::shared();
    ImageBitmap pixels(kWidth, kHeight);
    for (std::size_t i = 0; i < pixels.rgba.size(); ++i) pixels.rgba[i] = static_cast<std::uint8_t>(i * 7);
    // Stored upside down (EXIF 3), as the sensor hands a photo taken with the tablet turned.
    auto photo =
        std::make_shared<AVCapturePhoto>(withExifOrientation(*ImageCodec::encodeJPEG(pixels, 0.9), 3));

    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    UIApplication::sharedApplication().setStatusBarOrientation(UIInterfaceOrientation::PortraitUpsideDown);
    AVCaptureDevice::setAuthorizationStatus(AVMediaTypeVideo, AVAuthorizationStatus::Authorized);
    auto camera = Camera::make(std::make_shared<UIView>(CGRect(0, 0, 390, 844)));
    std::string path;
    camera->setOnPictureTakenCallback([&path](const std::string& saved) { path = saved; });

    double photoSeconds = 0, encodeSeconds = 0, peakKiB = 0;
    for (auto _ : state) {
        malloc_trim(0);
        bool peakKnown = PeakResidentSize::reset();
        long before = PeakResidentSize::statusKilobytes("VmRSS").value_or(0);
        photoSeconds += secondsOnAnotherThread([&] {
            camera->captureOutputDidFinishProcessingPhoto(*camera->capturePhotoOutput(), photo, nullptr);
        });
        if (peakKnown)
            peakKiB =
                std::max(peakKiB, double(PeakResidentSize::statusKilobytes("VmHWM").value_or(0) - before));
        RunLoop::main().runUntilIdle();
        if (path.empty()) {
            state.SkipWithError("the photo was not saved");
            return;
        }
        std::error_code ec;
        std::filesystem::remove(path, ec);
        path.clear();
        encodeSeconds += secondsOnAnotherThread(
            [&] { benchmark::DoNotOptimize(ImageCodec::encodeJPEG(pixels, kReceiptQuality)); });
    }
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Phone);
    UIApplication::sharedApplication().setStatusBarOrientation(UIInterfaceOrientation::Portrait);

    auto n = static_cast<double>(state.iterations());
    state.counters["photo_result_ms"] = photoSeconds * 1e3 / n;
    state.counters["plain_encode_ms"] = encodeSeconds * 1e3 / n;
    state.counters["photo_peak_KiB"] = peakKiB;
    state.counters["full_pixels_KiB"] = double(kWidth) * kHeight * 4 / 1024;
    state.counters["ratio"] = photoSeconds / encodeSeconds;
    // Decoding and turning the photo cost about as much again as encoding it.
    state.counters["goal"] = 8.0;
}
}  // namespace

BENCHMARK(BM_ReceiptPhotoResultVsPlainEncode)->Iterations(3)->Unit(benchmark::kMillisecond);
