#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

// The library's own display (so --benchmark_format and the colour flags keep working) and,
// after a console table, one summary line for every benchmark that measured a pair of
// alternatives: the counter "ratio" (measured over floor), against the counter "gate" (the most
// the ratio may be) when the benchmark sets one, with the counter "goal" (what it aims for)
// where that is under its gate, and the same for each further floor it is gated on
// ("<floor>_ratio" against "<floor>_gate"), with the spread of the rounds a gate's median was
// taken on (PairedRounds); one line for every benchmark that failed, with why; and a last line
// that counts the gates met and missed.
class BenchRatios : public benchmark::BenchmarkReporter {
public:
    BenchRatios();
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

    // Whether the run must end in failure: a benchmark measured nothing it can be trusted with,
    // or a gated ratio is over its gate.
    bool anyFailed() const { return !failed_.empty() || aboveGate_ > 0; }

private:
    struct Ratio {
        std::string name;
        double ratio = 0;
        std::optional<double> gate;
        std::optional<double> goal;
        double rounds = 0, lowest = 0, highest = 0, noNumber = 0;
        const char* verdict = "";  // a gate's: "ok", "ABOVE GATE" or "TOO FEW ROUNDS"
    };
    struct Failure {
        std::string name;
        std::string why;
    };
    void addRatio(const Run& run, const std::string& name, const std::string& floor);
    void judge(Ratio& ratio);

    // The library's, made once for the whole process and never freed: not this reporter's own.
    benchmark::BenchmarkReporter* display_;
    std::vector<Ratio> ratios_;
    std::vector<Failure> failed_;
    int gates_ = 0;
    int aboveGate_ = 0;
    int tooFewRounds_ = 0;
};
