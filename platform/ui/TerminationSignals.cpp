// A signal handler may only write to a pipe; the event loop reads it and closes the window.
#include "platform/ui/TerminationSignals.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace wf {

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

void closeOnTerminationSignal(QWidget* window) {
    // Only the first call does anything; a later call for another window leaves the first window
    // as the one closed.
    if (signalPipe[0] >= 0) return;
    // If the pair can't be made, no handler is installed and the signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window,
                     [target = QPointer<QWidget>(window)] {
                         char byte = 0;
                         // Draining the byte stops the notifier from firing again for the same
                         // signal.
                         [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
                         if (target) target->close();
                     });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // System calls cut short by the signal are restarted instead of failing.
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
}

}  // namespace wf
