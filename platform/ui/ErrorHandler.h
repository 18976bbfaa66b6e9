// The application's default error handler: a command that fails shows its error's text in an
// error box and the program goes on. No exception ever crosses the Qt event loop.
#pragma once

#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

namespace wf {

// Runs command; an exception it throws is shown in an error box with its text.
// Returns false when the command ended with an error.
bool runGuarded(const std::function<void()>& command);

// Connects signal of sender to a command that may fail: the command runs under runGuarded,
// for as long as context lives. The command is a callable taking no arguments, or a member
// function of context's class taking none (the signal's own arguments are not passed on).
template <typename Sender, typename Signal, typename Context, typename Command>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Context* context,
                                       Command command) {
    if constexpr (std::is_member_function_pointer_v<Command>) {
        return QObject::connect(sender, signal, context, [context, command] {
            runGuarded([context, command] { (context->*command)(); });
        });
    } else {
        return QObject::connect(sender, signal, context,
                                [command = std::move(command)] { runGuarded(command); });
    }
}

}  // namespace wf
