#include "forms.h"
#include "mainwindow.h"
#include "texts.h"

#include "shell/application.h"
#include "shell/messages.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shell::setUpApplication(goshtavnik::texts::programName, artwork::Program::Goshtavnik);
    std::unique_ptr<goshtavnik::Forms> forms;
    try {
        forms = std::make_unique<goshtavnik::Forms>();
    } catch (const std::exception &e) {
        // Before the main window appears: tell the user and the console, and end.
        std::fprintf(stderr, "goshtavnik: %s\n", e.what());
        shell::messages::error(QString::fromUtf8(e.what()));
        return 1;
    }
    forms->Form1->showCentredOn(nullptr);
    return app.exec();
}
