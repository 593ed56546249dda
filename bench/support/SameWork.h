#pragma once
// Engine-versus-bare-Bullet pairs of benchmarks. A ratio of their times means something only when both
// sides did the same work, so each side reports its touching pairs and contact points per step; the
// second side of a pair to finish fails when either differs from its twin's by more than 5 %, and the
// pair gets no ratio. When the program ends, a closing note prints each pair's median CPU time per step
// over its repetitions and the ratio of the medians; repetitions may come in any order (random
// interleaving), which is why no ratio is taken from one case to the next.
// A pair may also have yardsticks: cases that do other work by design (the same scene left to Bullet's
// defaults, say). They report their work but are never checked against the pair; the closing note
// gives the engine side's median over each yardstick's.
// Header only: every benchmark program that includes it gets the registry and the note.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// CPU time of this thread: the ratio must not move with other programs' load on the machine.
inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Contact points Bullet keeps when it refreshes a persistent manifold (sphere against box and the
/// like: sphere pairs rebuild theirs and are counted among the pairs instead), counted through its
/// global processed-contact hook: Bullet's own count, one extra call per point on both sides alike.
inline int64_t& ContactPointsSeen() {
    static int64_t count = 0;
    return count;
}
inline bool CountContactPoint(btManifoldPoint&, void*, void*) {
    ++ContactPointsSeen();
    return false;
}
inline void CountContactPoints() {
    gContactProcessedCallback = &CountContactPoint;
}

/// What one side did per step over the timed window.
struct StepWork {
    double pairs = 0.0, contacts = 0.0;
};

enum class Side : int { Engine = 0, Bare = 1 };

class SameWork {
public:
    static SameWork& Get() {
        static SameWork registry;
        return registry;
    }
    SameWork(const SameWork&) = delete;
    SameWork& operator=(const SameWork&) = delete;

    static constexpr double Tolerance = 0.05;

    /// Records one repetition of `side` of the pair named `pair`, sets its counters, and fails the case
    /// when its work differs from the twin's.
    void Record(benchmark::State& state, const std::string& pair, Side side, double secondsPerStep,
                StepWork work) {
        Entry& e = entries[pair];
        Half& mine = e.sides[static_cast<int>(side)];
        const Half& twin = e.sides[1 - static_cast<int>(side)];
        mine.seconds.push_back(secondsPerStep);
        mine.work = work;
        mine.seen = true;
        state.counters["pairs_per_step"] = work.pairs;
        state.counters["contacts_per_step"] = work.contacts;
        if (!twin.seen) return;
        if (Differs(work.pairs, twin.work.pairs) || Differs(work.contacts, twin.work.contacts)) {
            e.mismatch = true;
            char message[256];
            std::snprintf(message, sizeof message,
                          "%s: not the same work as its twin (pairs/step %.1f vs %.1f, contacts/step %.1f vs "
                          "%.1f): no ratio",
                          pair.c_str(), work.pairs, twin.work.pairs, work.contacts, twin.work.contacts);
            state.SkipWithError(message);
        }
    }

    /// Records one repetition of a case that steps both sides of `pair` in turn: its two halves at once,
    /// failing the case when their work differs.
    void RecordInTurn(benchmark::State& state, const std::string& pair, double engineSecondsPerStep,
                      double bareSecondsPerStep, StepWork engineWork, StepWork bareWork) {
        Entry& e = entries[pair];
        for (int side = 0; side < 2; ++side) {
            Half& half = e.sides[side];
            half.seconds.push_back(side == 0 ? engineSecondsPerStep : bareSecondsPerStep);
            half.work = side == 0 ? engineWork : bareWork;
            half.seen = true;
        }
        state.counters["pairs_per_step"] = engineWork.pairs;
        state.counters["contacts_per_step"] = engineWork.contacts;
        state.counters["bare_pairs_per_step"] = bareWork.pairs;
        state.counters["bare_contacts_per_step"] = bareWork.contacts;
        if (Differs(engineWork.pairs, bareWork.pairs) || Differs(engineWork.contacts, bareWork.contacts)) {
            e.mismatch = true;
            state.SkipWithError((pair + ": the two sides did not do the same work: no ratio").c_str());
        }
    }

    /// Records one repetition of the yardstick `name` of the pair `pair` and sets its work counters;
    /// its work is not checked against the pair's.
    void RecordYardstick(benchmark::State& state, const std::string& pair, const std::string& name,
                         double secondsPerStep, StepWork work) {
        yardsticks[{pair, name}].push_back(secondsPerStep);
        state.counters["pairs_per_step"] = work.pairs;
        state.counters["contacts_per_step"] = work.contacts;
    }

    ~SameWork() {
        if (!entries.empty()) PrintPairs();
        if (!yardsticks.empty()) PrintYardsticks();
        std::fflush(stdout);
    }

private:
    SameWork() = default;

    void PrintYardsticks() const {
        std::printf("\nEngine over its yardsticks, median CPU time per step over the repetitions:\n");
        for (const auto& [key, seconds] : yardsticks) {
            const auto& [pair, name] = key;
            const auto found = entries.find(pair);
            if (found == entries.end() || !found->second.sides[0].seen) {
                std::printf("%s over %s: the engine side did not run\n", pair.c_str(), name.c_str());
                continue;
            }
            const double a = Median(found->second.sides[0].seconds), b = Median(seconds);
            std::printf("%s over %s: %.3f ms / %.3f ms = %.3f\n", pair.c_str(), name.c_str(), a * 1e3,
                        b * 1e3, b > 0.0 ? a / b : 0.0);
        }
    }

    void PrintPairs() const {
        std::printf("\nEngine over bare Bullet, median CPU time per step over the repetitions:\n");
        for (const auto& [name, e] : entries) {
            const Half &engine = e.sides[0], &bare = e.sides[1];
            if (!engine.seen || !bare.seen) {
                std::printf("  %-28s only one side ran\n", name.c_str());
                continue;
            }
            if (e.mismatch) {
                std::printf(
                    "  %-28s NOT THE SAME WORK (pairs/step %.1f vs %.1f, contacts/step %.1f vs %.1f)\n",
                    name.c_str(), engine.work.pairs, bare.work.pairs, engine.work.contacts,
                    bare.work.contacts);
                continue;
            }
            const double a = Median(engine.seconds), b = Median(bare.seconds);
            // Other programs' load only ever slows a repetition down: the fastest ones are the
            // figure to trust on a busy machine.
            const double fa = *std::min_element(engine.seconds.begin(), engine.seconds.end());
            const double fb = *std::min_element(bare.seconds.begin(), bare.seconds.end());
            std::printf(
                "  %-28s %9.3f ms / %9.3f ms = %.3f  (%zu/%zu repetitions; fastest %.3f / %.3f = %.3f; "
                "pairs/step %.1f vs %.1f, contacts/step %.1f vs %.1f)\n",
                name.c_str(), a * 1e3, b * 1e3, a / b, engine.seconds.size(), bare.seconds.size(), fa * 1e3,
                fb * 1e3, fa / fb, engine.work.pairs, bare.work.pairs, engine.work.contacts,
                bare.work.contacts);
        }
    }

    struct Half {
        std::vector<double> seconds;
        StepWork work;
        bool seen = false;
    };
    struct Entry {
        Half sides[2];
        bool mismatch = false;
    };

    static bool Differs(double a, double b) {
        const double scale = std::max(std::fabs(a), std::fabs(b));
        return scale > 0.0 && std::fabs(a - b) > Tolerance * scale;
    }
    static double Median(std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
    }

    std::map<std::string, Entry> entries;
    std::map<std::pair<std::string, std::string>, std::vector<double>> yardsticks;
};

/// Runs `step` once per benchmark iteration (a fixed count: the window) and returns CPU seconds per
/// step; the contact points seen in the window go to `contacts`.
template <class Step> double TimedWindow(benchmark::State& state, Step&& step, int64_t& contacts) {
    const int64_t contactsBefore = ContactPointsSeen();
    const double start = ThreadSeconds();
    for (auto _ : state)
        step();
    const double seconds = ThreadSeconds() - start;
    contacts = ContactPointsSeen() - contactsBefore;
    return seconds / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

} // namespace bench
