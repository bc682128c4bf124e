// Shrinking a 12-megapixel photo while decoding it: the peak growth of the resident size
// against the size of the photo's full RGBA pixels, which a decode that never holds them all
// must stay well below.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <optional>
#include <string>

#include "bench/BenchGates.h"
#include "bench/PairedRounds.h"
#include "bench/PeakResidentSize.h"
#include "platform/engines/imaging/ImageCodec.h"

namespace {
void BM_ShrinkPhotoPeakMemory(benchmark::State& state) {
    constexpr int kWidth = 3000, kHeight = 4000;
    std::string jpeg;
    {
        ImageBitmap photo(kWidth, kHeight);
        for (std::size_t i = 0; i < photo.rgba.size(); ++i) photo.rgba[i] = static_cast<std::uint8_t>(i * 7);
        jpeg = *ImageCodec::encodeJPEG(photo, 0.9);
    }
    const double fullPixelsKiB = double(kWidth) * kHeight * 4 / 1024;
    double peakKiB = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        malloc_trim(0);
        if (!PeakResidentSize::reset()) {
            state.SkipWithError("the kernel does not let the peak resident size be reset");
            return;
        }
        long before = PeakResidentSize::statusKilobytes("VmRSS").value_or(0);
        auto bitmap = ImageCodec::decode(jpeg, 750, 1000);
        benchmark::DoNotOptimize(bitmap);
        double peak = double(PeakResidentSize::statusKilobytes("VmHWM").value_or(0) - before);
        rounds.add(peak, fullPixelsKiB);
        peakKiB = std::max(peakKiB, peak);
    }
    state.counters["peak_KiB"] = peakKiB;
    state.counters["full_pixels_KiB"] = fullPixelsKiB;
    rounds.report(state, BenchGates::imageShrinkMemory);
}
}  // namespace

BENCHMARK(BM_ShrinkPhotoPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(PairedRounds::kFewest);
