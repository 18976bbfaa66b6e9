// Closing a program's main window when the session ends or the user presses Ctrl+C in a
// terminal (SIGTERM, SIGINT, SIGHUP), as if its close box had been clicked: the window asks
// about unsaved work and writes its settings, instead of the process dying on the spot.
#pragma once

class QWidget;

namespace wf {

// Installs the signal handlers once; each signal then closes window in the event loop.
void closeOnTerminationSignal(QWidget* window);

}  // namespace wf
