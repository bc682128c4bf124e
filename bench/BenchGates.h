#pragma once

// Every gated ratio's numbers, in one place, so that they are set again from a quiet machine's
// readings here and nowhere else. A ratio's gate is the most it may read before `make bench`
// fails; its goal is what it aims for. A gate sits where the code stands on a quiet machine with
// room for that machine's spread, so that it is red only on a regression: where the code meets
// its goal with that room, goal and gate are one number; where it does not yet, the gate is what
// it reads with about a sixth of room, above the goal. The README's benchmark table gives each
// with its floor and its last quiet readings.
class BenchGates {
public:
    struct Gate {
        double gate;
        double goal;  // what it aims for: the gate, or under it
    };

    // Start-up and memory, each child process against a bare engine host evaluating the same
    // three scripts: processor time to the first view tree (a quiet machine's wall clock read
    // 1.4x to 1.8x against the same 1.5x goal), and peak resident size after the run scenario.
    static constexpr Gate coldStart{.gate = 1.9, .goal = 1.5};
    static constexpr Gate residentMemory{.gate = 1.3, .goal = 1.3};
    // The large share against a copy of the same file that syncs as the share does.
    static constexpr Gate shareLargeFile{.gate = 3.0, .goal = 3.0};

    // Script bridges, each against a bare engine or a command that does nothing.
    static constexpr Gate davoCall{.gate = 1.3, .goal = 1.3};
    // About one and a half times what 50 and 500 siblings read (6.5x and 30x): each layout
    // recomputes the container's content from every sibling.
    static constexpr Gate elementLayout50{.gate = 10, .goal = 10};
    static constexpr Gate elementLayout500{.gate = 46, .goal = 46};
    // A guard: the native model no slower than the engine's own parse.
    static constexpr Gate pageModel{.gate = 1.0, .goal = 1.0};
    static constexpr Gate wideDictionary{.gate = 2.0, .goal = 2.0};
    // The log path, about one and a half times a quiet machine's 16x to 27x (every message is
    // scanned for secrets to mask).
    static constexpr Gate logPath{.gate = 29, .goal = 29};

    // Growth with size: ten times the input against the smaller one.
    static constexpr Gate emailBolding{.gate = 12, .goal = 12};
    static constexpr Gate expensePage{.gate = 11, .goal = 11};
    static constexpr Gate listPage{.gate = 11, .goal = 11};
    static constexpr Gate styleSheetScaling{.gate = 20, .goal = 20};  // linear is 10; quadratic would be 100

    // The layout engine: a 400-row column against placing its rows by their frames (a quiet
    // machine read 8x to 9.5x), the 4,000-row column against the 400-row one in processor time
    // (ten times the instructions; the rest is memory), and one row's height changed against the
    // first solve.
    static constexpr Gate layoutColumnVsFrames{.gate = 13, .goal = 13};
    static constexpr Gate layoutColumn4000Vs400{.gate = 13, .goal = 12};
    static constexpr Gate layoutOneHeightChanged{.gate = 0.1, .goal = 0.1};
    // 1,000 self-sizing rows against the same rows at fixed heights.
    static constexpr Gate selfSizingRows{.gate = 3, .goal = 3};

    // Photos: time against a plain JPEG encode of the same pixels, and peak growth against the
    // full-size bitmap.
    static constexpr Gate cropResult{.gate = 5.0, .goal = 5.0};
    static constexpr Gate receiptPhotoResult{.gate = 3.0, .goal = 3.0};
    static constexpr Gate receiptPhotoPeak{.gate = 2.0, .goal = 2.0};
    static constexpr Gate imageShrinkMemory{.gate = 0.5, .goal = 0.5};

    // Threads and the network. A promise round trip against the host's own queues and against two
    // standard threads (a quiet machine reads about 2x against the threads, and its goal is one
    // and a half times that); a request round trip against a kept libcurl handle, a guard against
    // the client's own share growing; a realtime event against a bare reader of the same frames.
    static constexpr Gate promiseQueueFloor{.gate = 1.5, .goal = 1.5};
    static constexpr Gate promiseThreadFloor{.gate = 3.0, .goal = 3.0};
    static constexpr Gate httpRoundTrip{.gate = 2.0, .goal = 2.0};
    static constexpr Gate realtimeEvent{.gate = 1.75, .goal = 1.5};
};
