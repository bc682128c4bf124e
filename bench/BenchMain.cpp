#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/BenchRatios.h"
#include "platform/uikit/UIFont.h"

namespace {
// The app's faces, as its bundle's font map names them. Without them every text drawn or
// measured logs that its font is missing: thousands of kept log lines, each strewn through
// the memory a benchmark frees, which keep it in pieces for every benchmark after.
constexpr const char* kAppFaces[][2] = {
    {"TallyvaneNeue-Regular", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"TallyvaneNeue-Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const auto& [name, file] : kAppFaces) {
        if (!UIFont::registerFont(name, file)) {
            std::fprintf(stderr, "the app's face %s is missing: %s\n", name, file);
            return 1;
        }
    }
    BenchRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
