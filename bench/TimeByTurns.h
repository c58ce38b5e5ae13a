#pragma once

#include <algorithm>
#include <chrono>

// The best time per call, in nanoseconds, of a subject and of its baseline, each called as
// f(i) for i = 0 to calls - 1. They are timed by turns over seven rounds, so machine load
// hits both alike and their ratio stays meaningful on a busy machine.
struct TimesPerCall {
    double subject = 1e300;
    double baseline = 1e300;
};

template <typename F> double NanosPerCall(F f, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) {
        f(i);
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
               .count() /
           calls;
}

template <typename Subject, typename Baseline>
TimesPerCall TimeByTurns(Subject subject, Baseline baseline, int calls) {
    TimesPerCall best;
    for (int round = 0; round < 7; ++round) {
        best.baseline = std::min(best.baseline, NanosPerCall(baseline, calls));
        best.subject = std::min(best.subject, NanosPerCall(subject, calls));
    }
    return best;
}
