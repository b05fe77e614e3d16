#pragma once

#include "shell/window.h"

namespace yastovnik {

// The read-me window: a fixed text about the program, at its own place on the screen.
class TForm22 final : public shell::FramelessWindow
{
    Q_OBJECT
public:
    static constexpr QPoint screenPosition{252, 133};

    explicit TForm22(QWidget *parent = nullptr);

    void BitBtn1Click();

protected:
    void place(const QWidget *) override { move(screenPosition); }
};

} // namespace yastovnik
