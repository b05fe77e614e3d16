#pragma once

#include "shell/window.h"

class QLabel;

namespace reference {

// The about box: the program's name, version and recipe count, the maker's mail and web
// addresses as labels that open them, and the books whose material the recipes use.
class AboutBox : public shell::FramelessWindow
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    void Label5Click();
    void Label6Click();
    void BitBtn1Click();

private:
    QLabel *Label6;
};

} // namespace reference
