// The receipt camera's photo result for a 12-megapixel photo taken upside down on a tablet
// (decode, upright redraw, JPEG at 0.85, atomic write into Documents), run off the main thread
// as the capture system runs it, against a plain JPEG encode of the same pixels at the same
// quality; and the photo path's peak growth of the resident size against the full-size bitmap.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "app/capture/Camera.h"
#include "bench/BenchGates.h"
#include "bench/BenchRuntime.h"
#include "bench/PairedRounds.h"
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

// The photo the sensor hands over, with the device set as the benchmarks take it.
class UpsideDownTabletPhoto {
public:
    UpsideDownTabletPhoto() : pixels(kWidth, kHeight) {
        BenchRuntime::shared();
        for (std::size_t i = 0; i < pixels.rgba.size(); ++i)
            pixels.rgba[i] = static_cast<std::uint8_t>(i * 7);
        // Stored upside down (EXIF 3), as the sensor hands a photo taken with the tablet turned.
        photo =
            std::make_shared<AVCapturePhoto>(withExifOrientation(*ImageCodec::encodeJPEG(pixels, 0.9), 3));
        UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
        UIApplication::sharedApplication().setStatusBarOrientation(
            UIInterfaceOrientation::PortraitUpsideDown);
        AVCaptureDevice::setAuthorizationStatus(AVMediaTypeVideo, AVAuthorizationStatus::Authorized);
        camera = Camera::make(std::make_shared<UIView>(CGRect(0, 0, 390, 844)));
        camera->setOnPictureTakenCallback([this](const std::string& saved) { path = saved; });
    }
    ~UpsideDownTabletPhoto() {
        UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Phone);
        UIApplication::sharedApplication().setStatusBarOrientation(UIInterfaceOrientation::Portrait);
    }

    // The photo result off the main thread: its seconds, and the growth of the peak resident size
    // while it ran (KiB; nothing where the kernel cannot reset the peak). False, with the
    // benchmark skipped, when no file came.
    bool take(benchmark::State& state, double& seconds, std::optional<double>& peakKiB) {
        malloc_trim(0);
        bool peakKnown = PeakResidentSize::reset();
        long before = PeakResidentSize::statusKilobytes("VmRSS").value_or(0);
        seconds = secondsOnAnotherThread([&] {
            camera->captureOutputDidFinishProcessingPhoto(*camera->capturePhotoOutput(), photo, nullptr);
        });
        peakKiB.reset();
        if (peakKnown) peakKiB = double(PeakResidentSize::statusKilobytes("VmHWM").value_or(0) - before);
        RunLoop::main().runUntilIdle();
        if (path.empty()) {
            state.SkipWithError("the photo was not saved");
            return false;
        }
        std::error_code ec;
        std::filesystem::remove(path, ec);
        path.clear();
        return true;
    }

    ImageBitmap pixels;

private:
    std::shared_ptr<AVCapturePhoto> photo;
    std::shared_ptr<Camera> camera;
    std::string path;
};

constexpr double kFullPixelsKiB = double(kWidth) * kHeight * 4 / 1024;

// The two take turns, each round a photo and an encode, and each side also shows its fastest
// run, which others' load on a shared machine has not slowed.
void BM_ReceiptPhotoResultVsPlainEncode(benchmark::State& state) {
    UpsideDownTabletPhoto photo;
    double photoSeconds = 1e9, encodeSeconds = 1e9, peakKiB = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        double seconds = 0;
        std::optional<double> peak;
        if (!photo.take(state, seconds, peak)) return;
        photoSeconds = std::min(photoSeconds, seconds);
        peakKiB = std::max(peakKiB, peak.value_or(0));
        double encode = secondsOnAnotherThread(
            [&] { benchmark::DoNotOptimize(ImageCodec::encodeJPEG(photo.pixels, kReceiptQuality)); });
        encodeSeconds = std::min(encodeSeconds, encode);
        rounds.add(seconds, encode);
    }
    state.counters["photo_result_best_ms"] = photoSeconds * 1e3;
    state.counters["plain_encode_best_ms"] = encodeSeconds * 1e3;
    state.counters["photo_peak_KiB"] = peakKiB;
    state.counters["full_pixels_KiB"] = kFullPixelsKiB;
    // Decoding costs about as much as encoding; turning the photo and writing it must add little.
    rounds.report(state, BenchGates::receiptPhotoResult);
}

// The photo path's peak growth of the resident size against its full-size bitmap: one full-size
// picture at a time, the encoded data beside it.
void BM_ReceiptPhotoPeakVsBitmap(benchmark::State& state) {
    UpsideDownTabletPhoto photo;
    double peakKiB = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        double seconds = 0;
        std::optional<double> peak;
        if (!photo.take(state, seconds, peak)) return;
        if (!peak) {
            state.SkipWithError("the kernel does not let the peak resident size be reset");
            return;
        }
        peakKiB = std::max(peakKiB, *peak);
        rounds.add(*peak, kFullPixelsKiB);
    }
    state.counters["photo_peak_KiB"] = peakKiB;
    state.counters["full_pixels_KiB"] = kFullPixelsKiB;
    rounds.report(state, BenchGates::receiptPhotoPeak);
}
}  // namespace

BENCHMARK(BM_ReceiptPhotoResultVsPlainEncode)
    ->Iterations(PairedRounds::kFewest)
    ->Unit(benchmark::kMillisecond);
// Resident sizes hardly vary between runs: the fewest rounds a median is taken on.
BENCHMARK(BM_ReceiptPhotoPeakVsBitmap)->Iterations(PairedRounds::kFewest)->Unit(benchmark::kMillisecond);
