#pragma once

#include "shell/dbcontrols.h"
#include "shell/window.h"
#include "store/connection.h"
#include "store/datasource.h"
#include "store/table.h"

namespace reference {

class PageControl;

// The kitchen advice book: ten pages, two of tables (measures, energy of foods) and eight of
// advice texts that are read from their files again on every visit. Its colours and fonts are
// its own: it does not follow the appearance settings.
class AdviceBook : public shell::FramelessWindow
{
    Q_OBJECT
public:
    explicit AdviceBook(QWidget *parent = nullptr);

    store::Connection MerkiConnection;
    store::Connection InfoConnection;
    store::Connection dpmConnection;
    store::Connection kKalConnection;
    store::Table MerkiTable;
    store::Table InfoTable;
    store::Table dpmTable;
    store::Table kKalTable;
    store::DataSource MerkiDataSource;
    store::DataSource InfoDataSource;
    store::DataSource dpmDataSource;
    store::DataSource kKalDataSource;

    PageControl *pageControl() const { return m_pages; }

    void BitBtn1Click();

private:
    QWidget *measuresPage();
    QWidget *energyPage();
    void addTextPage(const QString &sheet, const QString &caption, const QString &view, const QString &file,
                     bool plainOnly = false);

    PageControl *m_pages;
};

} // namespace reference
