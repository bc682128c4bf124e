// The personal details task's crop result for a 12-megapixel photo (JPEG at quality 1.0, Base64,
// handed to a script function as a string) against the JPEG encoding alone of the same picture:
// time, and the peak growth of the resident size of each.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <memory>

#include "app/inbox/tasks/CollectPersonalDetailsInboxTaskViewController.h"
#include "app/runtime/ScriptValue.h"
#include "app/runtime/VAVIVE.h"
#include "bench/BenchGates.h"
#include "bench/BenchRuntime.h"
#include "bench/PairedRounds.h"
#include "bench/PeakResidentSize.h"
#include "platform/components/cropscreen/ImageCropViewController.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/UIImage.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kWidth = 4000, kHeight = 3000;

template <class Work>
double measure(Work work, double& peakKiB) {
    malloc_trim(0);
    bool peakKnown = PeakResidentSize::reset();
    long before = PeakResidentSize::statusKilobytes("VmRSS").value_or(0);
    auto start = Clock::now();
    work();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (peakKnown)
        peakKiB = std::max(peakKiB, double(PeakResidentSize::statusKilobytes("VmHWM").value_or(0) - before));
    return seconds;
}

void BM_CropResultVsJPEGEncoding(benchmark::State& state) {
    BenchRuntime::shared();
    ImageBitmap pixels(kWidth, kHeight);
    for (std::size_t i = 0; i < pixels.rgba.size(); ++i) pixels.rgba[i] = static_cast<std::uint8_t>(i * 7);
    auto image = UIImage::imageWithBitmap(pixels);

    Value receiver =
        VAVIVE::evaluateScript("(function (text) { globalThis.croppedLength = text.length; })", "bench")
            .toWrappedValue();
    Value::Dictionary data;
    data.set("onImageCropped", receiver);
    Value::Dictionary task;
    task.set("taskID", "CollectPersonalDetails");
    task.set("data", data);
    auto screen = std::make_shared<CollectPersonalDetailsInboxTaskViewController>();
    screen->setTask(Value(task));
    auto crop = std::make_shared<ImageCropViewController>(ImageCropCroppingStyle::Circular, image);

    double resultSeconds = 0, encodeSeconds = 0, resultPeakKiB = 0, encodePeakKiB = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        double result = measure(
            [&] {
                screen->imageCropViewControllerDidCropImage(*crop, image, CGRect(0, 0, kWidth, kHeight), 0);
            },
            resultPeakKiB);
        double encode =
            measure([&] { benchmark::DoNotOptimize(UIImageJPEGRepresentation(image, 1.0)); }, encodePeakKiB);
        rounds.add(result, encode);
        resultSeconds += result;
        encodeSeconds += encode;
    }
    if (VAVIVE::evaluateScript("croppedLength", "bench").toDouble() <= 0) {
        state.SkipWithError("the script received no photo");
        return;
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["crop_result_ms"] = resultSeconds * 1e3 / n;
    state.counters["jpeg_encode_ms"] = encodeSeconds * 1e3 / n;
    state.counters["crop_result_peak_KiB"] = resultPeakKiB;
    state.counters["jpeg_encode_peak_KiB"] = encodePeakKiB;
    // Base64 and the script's two-byte string add about two encodings' worth of passes over the
    // (large, quality 1.0) bytes; measured near 3x on a loaded machine.
    rounds.report(state, BenchGates::cropResult);
}
}  // namespace

BENCHMARK(BM_CropResultVsJPEGEncoding)->Iterations(PairedRounds::kFewest)->Unit(benchmark::kMillisecond);
