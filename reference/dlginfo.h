#pragma once

#include "shell/window.h"

class QLabel;

namespace yastovnik {

// The about box: the program's name, version and recipe count, the maker's mail and web
// addresses as labels that open them, and the books whose material the recipes use.
class TForm21 final : public shell::FramelessWindow
{
    Q_OBJECT
public:
    explicit TForm21(QWidget *parent = nullptr);

    void Label5Click();
    void Label6Click();
    void BitBtn1Click();

private:
    QLabel *Label6;
};

} // namespace yastovnik
