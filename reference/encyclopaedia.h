#pragma once

#include "shell/dbcontrols.h"
#include "shell/window.h"
#include "store/connection.h"
#include "store/datasource.h"
#include "store/table.h"

class QLabel;

namespace shell {
class PickList;
class PictureBox;
} // namespace shell

namespace reference {

class VerticalTab;

// The spice and fish encyclopaedia: two chapters, each a table whose entries the window lists by
// name and shows with their Latin name, explanation and picture. It only reads.
class Encyclopaedia : public shell::FramelessWindow
{
    Q_OBJECT
public:
    explicit Encyclopaedia(QWidget *parent = nullptr);

    store::Connection EnciklopediaConnection;
    store::Table EnciklopediaTable;
    store::DataSource DataSource;

    void Image1Click();
    void Image2Click();
    void NameListBoxClick();
    void BitBtn1Click();

protected:
    void FormActivate() override;

private:
    struct Chapter
    {
        const QString &table;
        const QString &nameCaption;
        const QString &explanationCaption;
    };
    void chooseChapter(const Chapter &chapter);

    VerticalTab *Image1;
    VerticalTab *Image2;
    QLabel *Label1;
    QLabel *Label3;
    shell::PickList *NameListBox;
    shell::DBEdit *LatinNameDB;
    shell::DBMemo *ExplanationDB;
    shell::PictureBox *LoadImage;
};

} // namespace reference
