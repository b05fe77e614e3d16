#pragma once

#include "store/busywait.h"

#include <QObject>

namespace shell {

// While the store waits for another program to let go of a file, the windows stay painted and
// show the wait cursor, and the user's input is dropped, so that no other action starts in the
// middle of the one that waits. Installed for the whole program by setUpApplication.
class LockWait final : public QObject, public store::BusyWait
{
public:
    static LockWait &instance();

    void begin() override;
    void poll() override;
    void end() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace shell
