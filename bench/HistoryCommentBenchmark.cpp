// Configuring 100 report history comment cells from HTML comments (conversion, line height,
// layout, link buttons and image views) against rendering the same 100 HTML texts with the HTML
// renderer alone, in one run; the ratio is the cells' cost over the bare rendering.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/report/ReportControllerHistoryCommentCell.h"
#include "platform/foundation/RunLoop.h"
#include "platform/html/HTMLAttributedStringRenderer.h"
#include "platform/uikit/UINib.h"

namespace {
// Compares two ways of handling the same HTML texts, one after the other in every iteration:
// configuring a cell for each text, then calling the renderer directly. Texts and cells are
// created once before the loop, so loading the nibs is not measured. A cell keeps its text from
// one iteration to the next, which means that later iterations configure cells that are already
// filled.
constexpr int kComments = 100;

// Numbers in the text and links make every comment different. An image is added when i % 4 is 0,
// so 25 of the 100 comments carry one.
std::vector<std::string> comments() {
    std::vector<std::string> texts;
    for (int i = 0; i < kComments; ++i) {
        texts.push_back("<p>Comment " + std::to_string(i) +
                        ": the <b>hotel</b> receipt is attached, see <a href=\"https://example.invalid/r/" +
                        std::to_string(i) + "\">the report</a> and the <i>policy</i> notes.</p>" +
                        (i % 4 == 0 ? "<img src=\"https://example.invalid/i/" + std::to_string(i) +
                                          ".png\" data-tallyvane-source=\"https://example.invalid/s\">"
                                    : "") +
                        "<ul><li>Lodging</li><li>Meals and <code>tips</code></li></ul>");
    }
    return texts;
}

// The cell is taken as the nib's first top-level object, so it has to stay first there.
std::shared_ptr<ReportControllerHistoryCommentCell> loadCell() {
    auto objects = UINib::loadNibNamed("ReportControllerHistoryCommentCell", nullptr);
    return std::dynamic_pointer_cast<ReportControllerHistoryCommentCell>(objects.front());
}

void BM_HistoryCommentCellsAgainstRenderingAlone(benchmark::State& state) {
    const std::vector<std::string> texts = comments();
    std::vector<std::shared_ptr<ReportControllerHistoryCommentCell>> cells;
    for (int i = 0; i < kComments; ++i) cells.push_back(loadCell());
    const Value::Array person{Value(Value::Dictionary{{"text", "Ann"}})};
    // These options reach only the direct rendering; the cells are not given them. Changing the
    // font or image size here therefore moves the ratio without any change in the cells.
    HTMLRenderingOptions options;
    options.defaultFontFamily = "TallyvaneNeue";
    options.defaultFontSize = 14;
    options.maxImageSize = {175, 130};
    double cellSeconds = 0, renderSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kComments; ++i) {
            cells[i]->configure({Value(Value::Dictionary{{"html", texts[i]}})}, person, Value(), false,
                                Value());
        }
        // Still inside the cells' time, so whatever configuring leaves on the main loop is charged
        // to the cells and does not spill into the rendering phase.
        RunLoop::main().runUntilIdle();
        auto middle = std::chrono::steady_clock::now();
        for (int i = 0; i < kComments; ++i) {
            auto rendered = HTMLAttributedStringRenderer::attributedStringWithHTMLData(texts[i], options);
            benchmark::DoNotOptimize(rendered);
        }
        auto end = std::chrono::steady_clock::now();
        cellSeconds += std::chrono::duration<double>(middle - start).count();
        renderSeconds += std::chrono::duration<double>(end - middle).count();
    }
    auto iterations = static_cast<double>(state.iterations());
    state.counters["cells_ms"] = cellSeconds * 1e3 / iterations;
    state.counters["render_ms"] = renderSeconds * 1e3 / iterations;
    // Taken from the totals, so 90 ms of cells over 30 ms of rendering reads 3.
    state.counters["ratio"] = cellSeconds / renderSeconds;
}
}  // namespace

// With no fixed iteration count the library may call the function several times while it settles
// on one, and each call builds its own texts and cells.
BENCHMARK(BM_HistoryCommentCellsAgainstRenderingAlone)->Unit(benchmark::kMillisecond);
