// Shrinking a 12-megapixel photo while decoding it: the peak growth of the resident size
// against the size of the photo's full RGBA pixels, which a decode that never holds them all
// must stay well below.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/uikit/ImageCodec.h"

namespace {
std::optional<long> statusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    }
    return std::nullopt;
}

// Resets the peak resident size to the current one; false where the kernel does not allow it.
bool resetPeakResidentSize() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    return clear.good();
}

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
    for (auto _ : state) {
        malloc_trim(0);
        if (!resetPeakResidentSize()) {
            state.SkipWithError("the kernel does not let the peak resident size be reset");
            return;
        }
        long before = statusKilobytes("VmRSS").value_or(0);
        auto bitmap = ImageCodec::decode(jpeg, 750, 1000);
        benchmark::DoNotOptimize(bitmap);
        peakKiB = std::max(peakKiB, double(statusKilobytes("VmHWM").value_or(0) - before));
    }
    state.counters["peak_KiB"] = peakKiB;
    state.counters["full_pixels_KiB"] = fullPixelsKiB;
    state.counters["ratio"] = peakKiB / fullPixelsKiB;
    state.counters["goal"] = 0.5;
}
}  // namespace

BENCHMARK(BM_ShrinkPhotoPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
