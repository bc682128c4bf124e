#pragma once

#include <optional>

// Processor time, which others' load moves far less than wall time: a benchmark that meets a
// busy machine waits for a core, and the wait counts only on the wall clock. Benchmarks gate on
// it where it measures the same work, and keep wall time beside it as a figure.
class ProcessorTime {
public:
    // Seconds the calling thread has run.
    static double ofThisThread();
    // Seconds a process has run so far, all its threads together (ended ones too), to the
    // nanosecond; nothing once it has gone (a child not yet reaped still answers).
    static std::optional<double> ofProcess(long processID);
};
