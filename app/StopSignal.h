#pragma once
// SIGINT and SIGTERM. The first asks for a clean stop at the end of the frame (the loop reads
// Requested()); a second one ends the process at once, and so does a frame that has not let the
// clean stop happen within the grace period after the first. Both quick ends exit with the
// conventional status 128 + the signal's number and say why on standard error.
namespace app {

class StopSignal {
public:
    /// Seconds the frame under way and the clean stop get after the first signal.
    static constexpr double DefaultGraceSeconds = 5.0;

    /// Installs the handlers for SIGINT and SIGTERM. Calling it again only changes the grace.
    static void Install(double graceSeconds = DefaultGraceSeconds);
    /// A first signal has arrived: stop at the end of this frame.
    [[nodiscard]] static bool Requested();
    /// The number of the first signal, 0 while none has arrived.
    [[nodiscard]] static int Number();
};

} // namespace app
