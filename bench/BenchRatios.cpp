#include "bench/BenchRatios.h"

#include <cstdio>
#include <string_view>

#include "bench/PairedRounds.h"

BenchRatios::BenchRatios() : display_(benchmark::CreateDefaultDisplayReporter()) {}

bool BenchRatios::ReportContext(const Context& context) {
    return display_->ReportContext(context);
}

void BenchRatios::ReportRuns(const std::vector<Run>& reports) {
    display_->ReportRuns(reports);
    for (const Run& run : reports) {
        // The means and deviations of repetitions are no runs of their own to gate.
        if (run.run_type != Run::RT_Iteration) continue;
        if (run.error_occurred) {
            failed_.push_back({run.benchmark_name(), run.error_message});
            continue;
        }
        if (!run.counters.count("ratio")) continue;
        // "ratio" first, then each further floor "<floor>_ratio" that has a "<floor>_gate" (one
        // without is a figure shown beside the pair, not a gate).
        addRatio(run, run.benchmark_name(), "");
        for (const auto& [counter, value] : run.counters) {
            std::string_view key = counter;
            if (key == "ratio" || !key.ends_with("_ratio")) continue;
            std::string floor(key.substr(0, key.size() - std::string_view("ratio").size()));
            if (run.counters.count(floor + "gate"))
                addRatio(run, run.benchmark_name() + " (" + floor.substr(0, floor.size() - 1) + " floor)",
                         floor);
        }
    }
}

void BenchRatios::addRatio(const Run& run, const std::string& name, const std::string& floor) {
    auto counter = [&](const std::string& key) -> std::optional<double> {
        auto found = run.counters.find(floor + key);
        if (found == run.counters.end()) return std::nullopt;
        return found->second.value;
    };
    Ratio ratio{name, *counter("ratio"), counter("gate"), counter("goal")};
    ratio.rounds = counter("rounds").value_or(0);
    ratio.noNumber = counter("rounds_no_number").value_or(0);
    ratio.lowest = counter("ratio_lowest").value_or(ratio.ratio);
    ratio.highest = counter("ratio_highest").value_or(ratio.ratio);
    if (ratio.gate) judge(ratio);
    ratios_.push_back(ratio);
}

void BenchRatios::judge(Ratio& ratio) {
    ++gates_;
    // A gate on one pair, or a few, would let a burst of load decide it either way.
    if (ratio.rounds < PairedRounds::kFewest) {
        ++tooFewRounds_;
        ratio.verdict = "TOO FEW ROUNDS";
        std::string why = "gated on " + std::to_string(static_cast<int>(ratio.rounds)) +
                          " rounds, fewer than the " + std::to_string(PairedRounds::kFewest) +
                          " a median needs";
        if (ratio.noNumber > 0)
            why += " (" + std::to_string(static_cast<int>(ratio.noNumber)) + " gave no number)";
        failed_.push_back({ratio.name, why});
    } else if (!(ratio.ratio <= *ratio.gate)) {
        // A ratio that is no number is over any gate.
        ++aboveGate_;
        ratio.verdict = "ABOVE GATE";
    } else {
        ratio.verdict = "ok";
    }
}

void BenchRatios::Finalize() {
    display_->Finalize();
    // Machine-readable formats stay as the library writes them.
    if (!dynamic_cast<benchmark::ConsoleReporter*>(display_)) return;
    std::fflush(stdout);
    for (const Failure& failure : failed_)
        std::printf("FAILED %-40s %s\n", failure.name.c_str(), failure.why.c_str());
    for (const Ratio& ratio : ratios_) {
        std::printf("RATIO %-40s %.2fx", ratio.name.c_str(), ratio.ratio);
        if (ratio.gate && ratio.goal)
            std::printf(" (gate <= %.2fx, goal %.2fx) %s", *ratio.gate, *ratio.goal, ratio.verdict);
        else if (ratio.gate)
            std::printf(" (gate <= %.2fx) %s", *ratio.gate, ratio.verdict);
        if (ratio.rounds > 0)
            std::printf(", median of %d rounds, %.2fx to %.2fx", static_cast<int>(ratio.rounds), ratio.lowest,
                        ratio.highest);
        if (ratio.noNumber > 0 && ratio.rounds > 0)
            std::printf(" (%d more gave no number)", static_cast<int>(ratio.noNumber));
        std::printf("\n");
    }
    // A gate on too few rounds is among the benchmarks that could not measure.
    std::printf("GATES %d of %d met, %d above their gate; %zu could not measure\n",
                gates_ - aboveGate_ - tooFewRounds_, gates_, aboveGate_, failed_.size());
    std::fflush(stdout);
}
