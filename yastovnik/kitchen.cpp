#include "kitchen.h"

#include "forms.h"
#include "texts.h"

#include "shell/artwidgets.h"
#include "shell/guard.h"
#include "shell/programs.h"
#include "shell/texts.h"
#include "store/names.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QSystemTrayIcon>

using namespace Qt::Literals::StringLiterals;

namespace yastovnik {

namespace {
using Action = TForm1::MenuEntry::Action;
} // namespace

const QList<TForm1::MenuEntry> &TForm1::menu()
{
    static const QList<MenuEntry> entries{
        {"FavAd", {296, 34, 121, 21}, u"Практични Съвети"_s, Action::Show, 4, {}},
        {"Image2", {344, 68, 105, 21}, u"Намери Рецепта"_s, Action::Show, 17, {}},
        {"Image3", {376, 108, 129, 21}, u"Инфо за Програмата"_s, Action::ShowModal, 21, {}},
        {"Image4", {384, 148, 73, 21}, u"Настройки"_s, Action::ShowModal, 2, {}},
        {"Image5", {376, 192, 81, 21}, u"Прочети Ме"_s, Action::ShowModal, 22, {}},
        {"Image6", {344, 234, 113, 21}, u"Добави Рецепта"_s, Action::Show, 20, {}},
        {"Enciklopedia", {296, 270, 97, 21}, u"Енциклопедия"_s, Action::Show, 3, {}},
        {"MujevKuhniata", {64, 360, 129, 21}, u"Мъже в Кухнята"_s, Action::ShowAndHide, 9, {}},
        {"KuhniapodNaliagane", {64, 402, 129, 21}, u"Кухня под Налягане"_s, Action::ShowAndHide, 12, {}},
        {"Kokteili", {64, 448, 121, 21}, u"Коктейли и Болета"_s, Action::ShowAndHide, 13, {}},
        {"BurzaKuhnia", {64, 492, 121, 21}, u"Бърза Кухня"_s, Action::ShowAndHide, 5, {}},
        {"SladkarskaKuhnia", {264, 360, 113, 21}, u"Сладкарска Кухня"_s, Action::ShowAndHide, 6, {}},
        {"SezonnaKuhnia", {264, 402, 113, 21}, u"Сезонна Кухня"_s, Action::ShowAndHide, 8, {}},
        {"SvetovnaKuhnia", {264, 448, 113, 21}, u"Световна Кухня"_s, Action::ShowAndHide, 7, {}},
        {"PraznichnaKuhnia", {264, 492, 113, 21}, u"Празнична Кухня"_s, Action::ShowAndHide, 10, {}},
        {"GrilKuhnia", {448, 360, 113, 21}, u"Грил Кухня"_s, Action::ShowAndHide, 11, {}},
        {"LubimiRecepti",
         {448, 402, 113, 21},
         u"Любими Рецепти"_s,
         Action::Start,
         0,
         texts::favouritesProgram},
        {"MoiteRecepti", {448, 448, 113, 21}, u"Моите Рецепти"_s, Action::Start, 0, texts::myRecipesProgram},
        {"LovnoRibarskaKuhnia", {448, 492, 145, 21}, u"Ловно-Рибарска Кухня"_s, Action::ShowAndHide, 16, {}},
    };
    return entries;
}

TForm1::TForm1(Forms &forms)
    : shell::FramelessWindow(QSize(633, 543), texts::programName),
      KitchenConnection(texts::recipesConnection), NationalsConnection(texts::recipesConnection),
      FavoritesConnection(texts::favouritesConnection), KitchenTable(&KitchenConnection),
      NationalsTable(&NationalsConnection), FavoritesTable(&FavoritesConnection), DataSource(&KitchenTable),
      NationalsDataSource(&NationalsTable), m_forms(forms)
{
    setObjectName(u"TForm1"_s);
    // Opened to check the files and tables now; their rows are read when first needed, and the
    // category windows and the favourites read them again before using them.
    KitchenTable.setTableName(store::names::kitchen);
    KitchenTable.openLazily();
    NationalsTable.setTableName(store::names::nationals);
    NationalsTable.openLazily();
    FavoritesTable.setTableName(store::names::favorites);
    FavoritesTable.openLazily();

    // The labels are drawn from the same table as the hot spots, so the two cannot drift apart.
    addBackground(u"BG"_s, [](QSize size, qreal dpr) {
        QList<artwork::MenuLabel> labels;
        for (const MenuEntry &entry : menu())
            labels.append({entry.rect.translated(0, -shell::TitleStrip::height), entry.label});
        return artwork::kitchen(size, labels, dpr);
    });
    for (const MenuEntry &entry : menu()) {
        auto *spot = new shell::HotSpot(QString::fromLatin1(entry.control), entry.rect, this);
        connect(spot, &shell::HotSpot::clicked, this,
                [this, &entry] { shell::guarded([&] { menuEntryClicked(entry); }); });
    }

    shell::connectHandler(addCloseButton(QPoint(612, 3)), &QAbstractButton::clicked, this,
                          &TForm1::BitBtn1Click);
    auto *minimise = new shell::GlyphButton(u"BitBtn2"_s, artwork::Glyph::Minimise, QPoint(594, 3),
                                            shell::texts::minimise, this);
    shell::connectHandler(minimise, &QAbstractButton::clicked, this, &TForm1::BitBtn2Click);

    createTrayIcon();
    qApp->installEventFilter(this); // Minimize runs however the program is minimised
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
}

void TForm1::createTrayIcon()
{
    TrayIconPopupMenu = new QMenu(this);
    TrayIconPopupMenu->setObjectName(u"TrayIconPopupMenu"_s);
    const auto addItem = [this](QMenu *menu, const char *name, const QString &caption, int image,
                                void (TForm1::*handler)()) {
        QAction *action = menu->addAction(artwork::menuImage(image), caption);
        action->setObjectName(QString::fromLatin1(name));
        if (handler)
            shell::connectHandler(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu *options = TrayIconPopupMenu->addMenu(artwork::menuImage(7), texts::options);
    options->menuAction()->setObjectName(u"N4"_s);
    addItem(options, "N7", texts::show, 3, &TForm1::N7Click);
    addItem(options, "N8", texts::minimise, 4, &TForm1::N8Click);
    QMenu *help = TrayIconPopupMenu->addMenu(artwork::menuImage(0), texts::help);
    help->menuAction()->setObjectName(u"N3"_s);
    addItem(help, "N5", texts::readMe, 1, &TForm1::N5Click);
    addItem(help, "N6", texts::about, 6, &TForm1::N6Click);
    TrayIconPopupMenu->addSeparator()->setObjectName(u"N2"_s);
    addItem(TrayIconPopupMenu, "N1", texts::close, 2, &TForm1::N1Click);

    TrayIcon = new NotificationIcon(QApplication::windowIcon(), this);
    TrayIcon->setObjectName(u"TrayIcon"_s);
    TrayIcon->setToolTip(texts::programName.left(127));
    TrayIcon->setContextMenu(TrayIconPopupMenu);
    shell::connectHandler(TrayIcon, &NotificationIcon::clicked, this, &TForm1::TrayIconClick);
    // A notification area that handles the clicks itself tells of a click this way.
    connect(TrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            shell::guarded([this] { TrayIconClick(); });
    });
    TrayIcon->show();
}

void TForm1::menuEntryClicked(const MenuEntry &entry)
{
    if (entry.action == Action::Start) {
        shell::programs::start(entry.program);
        return;
    }
    shell::FramelessWindow *window = m_forms.byNumber(entry.form);
    if (!window)
        return; // that window is not part of the program yet
    switch (entry.action) {
    case Action::Show:
        window->showCentredOn(this);
        break;
    case Action::ShowModal:
        window->showModalFrom(this);
        break;
    case Action::ShowAndHide:
        window->showCentredOn(this);
        hide();
        break;
    case Action::Start:
        break;
    }
}

void TForm1::BitBtn1Click()
{
    shell::programs::start(texts::outsideProgram);
    close();
}

void TForm1::BitBtn2Click()
{
    Minimize();
}

void TForm1::N1Click()
{
    close();
}

void TForm1::N5Click()
{
    if (shell::FramelessWindow *readMe = m_forms.byNumber(22))
        readMe->showModalFrom(this);
}

void TForm1::N6Click()
{
    if (shell::FramelessWindow *about = m_forms.byNumber(21))
        about->showModalFrom(this);
}

void TForm1::N7Click()
{
    TrayIconClick();
}

void TForm1::N8Click()
{
    Minimize();
}

void TForm1::Minimize()
{
    if (m_minimised)
        return;
    // Without a notification area the windows would be lost; they stay on the taskbar instead.
    const bool toTray = QSystemTrayIcon::isSystemTrayAvailable();
    m_hiddenByMinimise.clear();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !qobject_cast<shell::FramelessWindow *>(window))
            continue;
        m_hiddenByMinimise.append(window);
        if (toTray)
            window->hide();
        else
            window->showMinimized();
    }
    m_minimised = true;
}

void TForm1::TrayIconClick()
{
    restore();
}

void TForm1::restore()
{
    if (!m_minimised)
        return;
    m_minimised = false;
    for (const QPointer<QWidget> &window : std::as_const(m_hiddenByMinimise)) {
        if (window)
            window->showNormal();
    }
    m_hiddenByMinimise.clear();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::WindowStateChange)
        return false;
    auto *window = qobject_cast<shell::FramelessWindow *>(watched);
    if (!window || !window->isWindow())
        return false;
    if (!m_minimised && window->isMinimized()) {
        QMetaObject::invokeMethod(
            this, [this] { Minimize(); }, Qt::QueuedConnection);
    } else if (m_minimised && !window->isMinimized() && m_hiddenByMinimise.contains(window)) {
        // Without a notification area the program stays on the taskbar; the desktop restored it
        // from there, and its other windows come back with it.
        QMetaObject::invokeMethod(
            this, [this] { restore(); }, Qt::QueuedConnection);
    }
    return false;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    TrayIcon->hide();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace yastovnik
