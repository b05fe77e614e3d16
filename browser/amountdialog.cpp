#include "amountdialog.h"

#include "cuisinewindow.h"
#include "texts.h"

#include "shell/artwidgets.h"
#include "shell/guard.h"
#include "shell/texts.h"
#include "store/names.h"

#include <QLineEdit>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace browser {

namespace amountProfiles {
const AmountDialogProfile calories{"TForm14", texts::caloriesTitle, store::names::Kalorii};
const AmountDialogProfile portions{"TForm15", texts::portionsTitle, store::names::Porcii};
} // namespace amountProfiles

AmountDialog::AmountDialog(const AmountDialogProfile &profile, QWidget *parent)
    : shell::FramelessWindow(QSize(285, 121), profile.title, parent), m_profile(profile)
{
    setObjectName(QString::fromLatin1(profile.windowClass));
    addBackground();
    connect(addCloseButton(QPoint(width() - 19, 3)), &QAbstractButton::clicked, this, &QWidget::close);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setGeometry(56, 40, 169, 19);
    Edit1->setFrame(false);
    Edit1->setMaxLength(std::numeric_limits<int>::max());

    auto *cancel = new shell::PictureButton(u"Otkaz"_s, texts::cancel, QRect(16, 80, 117, 20), this);
    shell::connectHandler(cancel, &QAbstractButton::clicked, this, &AmountDialog::OtkazClick);
    auto *ok = new shell::PictureButton(u"Ok"_s, texts::confirm, QRect(152, 80, 117, 20), this);
    shell::connectHandler(ok, &QAbstractButton::clicked, this, &AmountDialog::OkClick);
}

void AmountDialog::open(CuisineWindow *browser)
{
    store::Table *recipe = browser->shownRecipe();
    if (!recipe)
        return;
    Edit1->setText(recipe->fieldByName(m_profile.column).text());
    m_browser = browser;
    if (isVisible())
        raise();
    else
        showCentredOn(browser);
    activateWindow();
}

void AmountDialog::OkClick()
{
    if (!shell::messages::confirm(shell::texts::confirmChange)) {
        close();
        return;
    }
    // The recipe that the window shows now: the one last picked, even if another was prefilled.
    // When the window shows none any more (another category was listed since), nothing is
    // written and the user is told so.
    store::Table *recipe = m_browser ? m_browser->shownRecipe() : nullptr;
    if (!recipe) {
        shell::messages::information(texts::recipeNotChanged);
        close();
        return;
    }
    recipe->edit();
    recipe->fieldByName(m_profile.column).setText(Edit1->text());
    recipe->post();
    shell::messages::information(texts::recipeChanged);
    close();
}

void AmountDialog::OtkazClick()
{
    shell::messages::information(texts::recipeNotChanged);
    close();
}

} // namespace browser
