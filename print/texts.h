/*
 * Holds the print preview's captions, the field headings that printText puts before each value,
 * the scratch file's name and the messages of the errors that the preview throws.
 */
#pragma once

#include <QString>

// The print preview's own texts, exactly as the user sees them.
namespace print::texts {

using namespace Qt::Literals::StringLiterals;

inline const QString previewTitle = u"Преглед и Отпечатване"_s;
inline const QString print = u"Отпечатване"_s;
inline const QString nameHeading = u"Наименование на рецептата:"_s;
inline const QString caloriesHeading = u"Калории:"_s;
inline const QString portionsHeading = u"Порции:"_s;
inline const QString productsHeading = u"Продукти:"_s;
inline const QString methodHeading = u"Начин на приготвяне:"_s;
inline const QString scratchFile = u"temp"_s;
inline const QString noDefaultPrinter = u"There is no default printer currently selected"_s;
inline const QString printerFailed = u"Printing failed: the printer did not accept the document"_s;
// %1 takes the file's absolute path and %2 the device's error string.
inline const QString cannotCreateFile = u"Cannot create file \"%1\". %2"_s;

} // namespace print::texts
