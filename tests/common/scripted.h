#pragma once

#include "fixture.h"

#include "shell/artwidgets.h"
#include "shell/dialogs.h"
#include "shell/messages.h"
#include "shell/programprofile.h"
#include "shell/programs.h"
#include "shell/runprogram.h"
#include "shell/settingsfile.h"

#include <QFile>
#include <QList>
#include <QListWidget>
#include <QQueue>
#include <QStringList>
#include <QTest>

#include <memory>

namespace fixture {

// A working folder with every store, where the program of the profile also keeps its settings
// file.
class ProgramFolder final : public WorkFolder
{
public:
    explicit ProgramFolder(const shell::ProgramProfile &profile) : m_settings(path(profile.iniName))
    {
        createAllStores();
        shell::setProgramSettingsPath(m_settings);
    }
    ~ProgramFolder() { shell::setProgramSettingsPath({}); }

    QString settingsFile() const { return m_settings; }
    // Replaces the settings file with these bytes.
    void writeSettings(const QByteArray &ini) const
    {
        QFile file(m_settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(ini), ini.size());
    }

private:
    QString m_settings;
};

// The set-up that window tests share: the program's application set-up once, and a fresh program
// folder around each test function. A test with rows of its own writes them in fillFolder.
class ProgramTest : public QObject
{
    Q_OBJECT
public:
    explicit ProgramTest(const shell::ProgramProfile &profile) : m_profile(profile) {}

protected:
    ProgramFolder &folder() const { return *m_folder; }
    QString path(const QString &relative) const { return m_folder->path(relative); }
    virtual void fillFolder() {}

private slots:
    void initTestCase() { shell::setUpApplication(m_profile); }
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>(m_profile);
        fillFolder();
    }
    void cleanup() { m_folder.reset(); }

private:
    const shell::ProgramProfile &m_profile;
    std::unique_ptr<ProgramFolder> m_folder;
};

// A click on the hot spot of that name, as the user's mouse would.
inline void clickSpot(QWidget *window, const QString &name)
{
    auto *spot = window->findChild<shell::HotSpot *>(name);
    QVERIFY2(spot, qPrintable(name));
    QTest::mouseClick(spot, Qt::LeftButton);
}

// A left click on the list's row, as the user picks an entry.
inline void pickRow(QListWidget *list, int row)
{
    QVERIFY(row < list->count());
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QCOMPARE(list->currentRow(), row);
}

// Records every message box and answers questions from a queue (Yes when it is empty);
// installed for as long as it lives.
class ScriptedMessages final : public shell::MessageService
{
public:
    ScriptedMessages() { shell::messages::setService(this); }
    ~ScriptedMessages() override { shell::messages::setService(nullptr); }

    struct Shown
    {
        shell::MessageKind kind;
        QString text;
        bool operator==(const Shown &) const = default;
    };
    QList<Shown> shown;
    QQueue<bool> answers;

    bool show(shell::MessageKind kind, const QString &text) override
    {
        shown.append({kind, text});
        return kind != shell::MessageKind::Confirmation || answers.isEmpty() || answers.dequeue();
    }
    QStringList texts() const
    {
        QStringList list;
        for (const Shown &s : shown)
            list << s.text;
        return list;
    }
};

// Answers file and colour choosers from queues (cancel when a queue is empty: `files` for a
// picture or a file to save, `fileLists` for files to open) and records the colour each colour
// dialog opened with.
class ScriptedDialogs final : public shell::DialogService
{
public:
    ScriptedDialogs() { shell::dialogs::setService(this); }
    ~ScriptedDialogs() override { shell::dialogs::setService(nullptr); }

    QQueue<QString> files;
    QQueue<QStringList> fileLists;
    QQueue<std::optional<QColor>> colours;
    QList<QColor> openedWith;
    QStringList fileTitles;
    QList<QStringList> fileFilters;

    QString openPicture(QWidget *, const QString &title, const QStringList &filters) override
    {
        fileTitles << title;
        fileFilters << filters;
        return files.isEmpty() ? QString() : files.dequeue();
    }
    QStringList openFiles(QWidget *, const QString &title, const QStringList &filters) override
    {
        fileTitles << title;
        fileFilters << filters;
        return fileLists.isEmpty() ? QStringList() : fileLists.dequeue();
    }
    QString saveFile(QWidget *parent, const QString &title, const QStringList &filters) override
    {
        return openPicture(parent, title, filters);
    }
    std::optional<QColor> chooseColour(QWidget *, const QColor &initial) override
    {
        openedWith << initial;
        return colours.isEmpty() ? std::nullopt : colours.dequeue();
    }
};

// Records program starts and opened addresses instead of doing them.
class RecordedPrograms final : public shell::ProgramService
{
public:
    RecordedPrograms() { shell::programs::setService(this); }
    ~RecordedPrograms() override { shell::programs::setService(nullptr); }

    QStringList started;
    QStringList opened;
    void startProgram(const QString &name) override { started << name; }
    void openAddress(const QString &address) override { opened << address; }
};

} // namespace fixture
