#pragma once

class QWindow;

namespace shell::x11 {

// Asks the taskbar to leave the window out, or to list it again (_NET_WM_STATE_SKIP_TASKBAR).
// Before the window is mapped the hint is written on the window; a mapped window asks the window
// manager. Does nothing on a platform other than X11.
void setSkipTaskbar(QWindow *window, bool skip, bool mapped);

} // namespace shell::x11
