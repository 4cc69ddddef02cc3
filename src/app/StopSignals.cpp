/*
 * Notes a stop signal in a flag that the run polls, then lets the process die by that signal after
 * cleanup. The state is shared by the whole process, so one StopSignals should live at a time.
 */
#include "app/StopSignals.h"

#include <signal.h>

#include <array>
#include <csignal>

namespace app {

namespace {

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};
// The handler does nothing but store here, in the type the standard lets a handler write.
volatile std::sig_atomic_t caught = 0;
bool catching = false;
std::array<struct sigaction, kSignals.size()> previous{};

void onSignal(int signal) {
    caught = signal;
}

}  // namespace

StopSignals::StopSignals() {
    caught = 0;
    catching = true;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous[i], nullptr);
    catching = false;
}

bool StopSignals::received() {
    return catching && caught != 0;
}

void StopSignals::stopAsAsked() {
    const int signal = caught;
    if (signal == 0) return;
    // The default action has to be set after this loop, which would otherwise put an earlier
    // handler back over it.
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous[i], nullptr);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

}  // namespace app
