#pragma once

#include "shell/window.h"
#include "store/connection.h"
#include "store/query.h"
#include "store/table.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace shell {
class PictureBox;
}

namespace search {

class SearchDialog;

// What sets one results window apart from the other, and what it takes from its program.
struct ResultsScope
{
    QString objectName;
    QString table;       // the table searched and shown
    QString subject;     // the title's words after the program's name
    QString programName; // the title's start
    QString connection;  // the store that holds the table
};

// A results window: finds the recipes of one table whose names contain a text, lists them, and
// shows the one the user selects, with its picture. It only reads.
class SearchResultsWindow : public shell::FramelessWindow
{
    Q_OBJECT
public:
    SearchResultsWindow(const ResultsScope &scope, const SearchDialog &dialog);

    // The table's row count as the program found it at start-up.
    int startUpRowCount() const { return m_startUpRowCount; }

    void FormActivate() override;
    void findClick();
    void NameListBoxClick();
    void BitBtn1Click();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void runSearch(const QString &text);

    const ResultsScope m_scope;
    const SearchDialog &m_dialog;

    store::Connection FindConnection;
    store::Table DataTable;
    int m_startUpRowCount = 0;
    // The picked recipe: the first row of that name in stored order, read from the file as it is
    // picked, so that it shows what the file holds even after its calories or portions were
    // changed since the program started.
    store::Query Select;
    store::Query SelectByData;

    QLineEdit *SearchEdit;
    QListWidget *NameListBox;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *NameDB;
    QLineEdit *KaloriiDB;
    QLineEdit *PorciiDB;
    QPlainTextEdit *ProductsDB;
    QPlainTextEdit *BurnDB;
    QPlainTextEdit *KuhniaDB;
    shell::PictureBox *LoadImage;
};

} // namespace search
