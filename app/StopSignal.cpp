#include "app/StopSignal.h"

#include <semaphore.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <ctime>
#include <mutex>
#include <thread>

namespace app {

namespace {

// Read by the loop and the watchdog thread, written by the handler: a lock-free atomic serves all three.
std::atomic<int> firstSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);
// Wakes the watchdog; sem_post is one of the few calls a signal handler may make.
sem_t firstSignalArrived;
std::atomic<int64_t> graceNanoseconds{0};

template <size_t N> [[noreturn]] void ExitNow(int signal, const char (&message)[N]) {
    // Only async-signal-safe calls here: this runs in a handler, or while the main thread may hold
    // stdio's locks forever.
    const ssize_t written = write(STDERR_FILENO, message, N - 1);
    (void)written;
    _exit(128 + signal);
}

extern "C" void OnStopSignal(int signal) {
    int none = 0;
    if (!firstSignal.compare_exchange_strong(none, signal))
        ExitNow(signal, "game: a second stop signal: exiting now, without the clean stop\n");
    sem_post(&firstSignalArrived);
}

// A frame that never ends would keep the clean stop from ever happening: after the grace the
// process ends anyway, as a second signal would end it.
void Watchdog() {
    while (sem_wait(&firstSignalArrived) != 0 && errno == EINTR) {
    }
    const int64_t grace = graceNanoseconds.load();
    timespec left{static_cast<time_t>(grace / 1'000'000'000), static_cast<long>(grace % 1'000'000'000)};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
    ExitNow(firstSignal.load(), "game: the frame did not end within the grace period after the stop signal: "
                                "exiting now, without the clean stop\n");
}

} // namespace

void StopSignal::Install(double graceSeconds) {
    graceNanoseconds = static_cast<int64_t>(std::llround(std::max(0.0, graceSeconds) * 1e9));
    static std::once_flag once;
    std::call_once(once, [] {
        sem_init(&firstSignalArrived, 0, 0);
        std::thread(Watchdog).detach();
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        // Calls under way resume after the first signal: the stop waits for the end of the frame.
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    });
}

bool StopSignal::Requested() {
    return firstSignal.load() != 0;
}

int StopSignal::Number() {
    return firstSignal.load();
}

} // namespace app
