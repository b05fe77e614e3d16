#pragma once

#include "shell/window.h"

namespace reference {

// The read-me window: a fixed text about the program, at its own place on the screen.
class ReadMeWindow : public shell::FramelessWindow
{
    Q_OBJECT
public:
    static constexpr QPoint screenPosition{252, 133};

    explicit ReadMeWindow(QWidget *parent = nullptr);

    void BitBtn1Click();

protected:
    void place(const QWidget *) override { move(screenPosition); }
};

} // namespace reference
