#pragma once

#include "messages.h"

#include "text/error.h"

#include <QObject>

#include <exception>
#include <utility>

namespace shell {

// The general error handler: a failure inside an event handler shows its text in an error box
// and the program goes on; steps already done stay done. Our own failures are text::Error;
// anything else the standard library throws is shown by its description.
template <typename Handler> void guarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const text::Error &e) {
        messages::error(e.message());
    } catch (const std::exception &e) {
        messages::error(QString::fromUtf8(e.what()));
    }
}

// Connects a signal to an event handler of the receiver that runs inside the general error
// handler. The signal's arguments are not passed on: handlers read their controls.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection connectHandler(Sender *sender, Signal signal, Receiver *receiver,
                                       void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { guarded([&] { (receiver->*handler)(); }); });
}

} // namespace shell
