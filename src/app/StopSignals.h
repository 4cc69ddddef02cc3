#pragma once
// A run that must clean up after itself (a replay's temporary data folder) ends at the next frame when the
// process is asked to stop (Ctrl-C, SIGTERM, a closed terminal's SIGHUP), and once it has cleaned up the
// process stops as the signal would have stopped it.
namespace app {

class StopSignals {
  public:
    // Catches the signals while it lives; the handlers before are put back after.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // A stop was asked (read by the frame loop, which then runs no further frame).
    static bool received();
    // Ends the process by the signal that came, with its default action; nothing when none came.
    void stopAsAsked();
};

}  // namespace app
