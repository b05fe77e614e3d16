#pragma once

// Driving the cuisine windows as a user would, on fixture databases in a working folder.

#include "fixture.h"
#include "scripted.h"

#include "browser/cuisinewindow.h"
#include "yastovnik/forms.h"

#include <QList>
#include <QString>
#include <QStringList>

class QListWidget;

namespace browsertest {

inline QString recipesFile()
{
    return QStringLiteral("Data/kitchen_recepies.rec");
}
inline QString favouritesFile()
{
    return QStringLiteral("Data/kitchen_favorites.rec");
}

// Writes the rows in one transaction, as another tool filling the file would.
void insertRecipes(const QString &file, const QString &table, const QList<fixture::Recipe> &recipes);
fixture::Recipe recipe(const QString &name, const QString &kuhnia);

// The main window's hot spot opens the cuisine window.
browser::CuisineWindow *openFromMainMenu(yastovnik::Forms &forms, const QString &mainMenuControl);
browser::CuisineWindow *window(yastovnik::Forms &forms, int number);
using fixture::clickSpot;
// The country of that caption, chosen in the world-cuisine window's chooser.
void chooseCountry(browser::CuisineWindow *window, const QString &caption);
QListWidget *list(browser::CuisineWindow *window);
QStringList listed(browser::CuisineWindow *window);
// A click on the list's row.
void pick(browser::CuisineWindow *window, int row);
QString shownText(browser::CuisineWindow *window, const QString &control);
QString status(browser::CuisineWindow *window);

} // namespace browsertest
