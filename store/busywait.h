#pragma once

namespace store {

// What the program does while the store waits for another process to let go of a file (at most
// the busy timeout, after which the store fails with its "locked" message). The store knows no
// windows; a program that has them installs its own, to keep them painted meanwhile.
class BusyWait
{
public:
    virtual ~BusyWait() = default;
    // A wait begins.
    virtual void begin() = 0;
    // Called every few milliseconds while the wait lasts.
    virtual void poll() = 0;
    // The wait is over, with the file or without it.
    virtual void end() = 0;
};

// Replaces the program's busy wait (nullptr: waiting only); the caller keeps ownership.
void setBusyWait(BusyWait *wait);

} // namespace store
