#include "forms.h"
#include "kitchen.h"
#include "texts.h"

#include "shell/application.h"
#include "shell/messages.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shell::setUpApplication(yastovnik::texts::programName, artwork::Program::Yastovnik);
    std::unique_ptr<yastovnik::Forms> forms;
    try {
        forms = std::make_unique<yastovnik::Forms>();
    } catch (const std::exception &e) {
        // Before the main window appears: tell the user and the console, and end.
        std::fprintf(stderr, "yastovnik: %s\n", e.what());
        shell::messages::error(QString::fromUtf8(e.what()));
        return 1;
    }
    forms->Form1->showCentredOn(nullptr);
    return app.exec();
}
