#pragma once

#include "notificationicon.h"

#include "shell/window.h"
#include "store/connection.h"
#include "store/datasource.h"
#include "store/table.h"

#include <QList>
#include <QPointer>

class QMenu;

namespace shell {
class ArtPicture;
class GlyphButton;
class HotSpot;
} // namespace shell

namespace yastovnik {

class Forms;

// The main window: a kitchen picture whose labels open the cookbook's windows and start the
// companion programs; it owns the tables that the cuisine windows share, and the tray icon.
class TForm1 final : public shell::FramelessWindow
{
    Q_OBJECT
public:
    explicit TForm1(Forms &forms);
    ~TForm1() override;

    // One entry of the picture menu: what its hot spot over the drawn label does.
    struct MenuEntry
    {
        const char *control;
        QRect rect; // client coordinates
        QString label;
        enum class Action { Show, ShowModal, ShowAndHide, Start } action;
        int form;        // the window's number, for Show...
        QString program; // for Start
    };
    static const QList<MenuEntry> &menu();

    QSystemTrayIcon *trayIcon() const { return TrayIcon; }
    QMenu *trayMenu() const { return TrayIconPopupMenu; }
    bool isMinimised() const { return m_minimised; }

    // The shared tables and data sources.
    store::Connection KitchenConnection;
    store::Connection NationalsConnection;
    store::Connection FavoritesConnection;
    store::Table KitchenTable;
    store::Table NationalsTable;
    store::Table FavoritesTable;
    store::DataSource DataSource;
    store::DataSource NationalsDataSource;

    void BitBtn1Click();
    void BitBtn2Click();
    void TrayIconClick();
    void N1Click();
    void N5Click();
    void N6Click();
    void N7Click();
    void N8Click();
    // The program was minimised, however that happened: only the tray icon stays.
    void Minimize();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void menuEntryClicked(const MenuEntry &entry);
    void createTrayIcon();
    // Brings back the windows that minimising took away; nothing when the program is not minimised.
    void restore();

    Forms &m_forms;
    NotificationIcon *TrayIcon;
    QMenu *TrayIconPopupMenu;
    bool m_minimised = false;
    QList<QPointer<QWidget>> m_hiddenByMinimise;
};

} // namespace yastovnik
