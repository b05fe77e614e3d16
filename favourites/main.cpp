/*
 * Starts the program: the windows are built inside a try, and a std::exception from that is
 * written to stderr and shown in a dialog before the program exits with 1. Otherwise the main
 * window is centred and the event loop runs.
 */
#include "favorites.h"
#include "forms.h"
#include "texts.h"

#include "shell/application.h"
#include "shell/messages.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shell::setUpApplication(obichalnik::texts::programName, artwork::Program::Obichalnik);
    std::unique_ptr<obichalnik::Forms> forms;
    try {
        forms = std::make_unique<obichalnik::Forms>();
    } catch (const std::exception &e) {
        // Before the main window appears: tell the user and the console, and end.
        std::fprintf(stderr, "obichalnik: %s\n", e.what());
        shell::messages::error(QString::fromUtf8(e.what()));
        return 1;
    }
    forms->Form1->showCentredOn(nullptr);
    return app.exec();
}
