#pragma once

// The URL loading system's error domain and the codes read here.
inline constexpr const char* NSURLErrorDomain = "NSURLErrorDomain";
// The load was stopped (a new load replaced it).
inline constexpr long NSURLErrorCancelled = -999;
inline constexpr long NSURLErrorTimedOut = -1001;
inline constexpr long NSURLErrorCannotFindHost = -1003;
