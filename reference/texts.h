#pragma once

#include <QString>
#include <QStringList>

// The reference books' own texts, exactly as the user sees them.
namespace reference::texts {

using namespace Qt::Literals::StringLiterals;

// ---- the encyclopaedia ----------------------------------------------------------------------

inline const QString encyclopaediaTitle = u"Енциклопедия"_s;
inline const QString spicesTab = u"Подправки"_s;
inline const QString fishTab = u"Риби"_s;
inline const QString nameCaption = u"Наименование"_s;
inline const QString latinNameCaption = u"Латинско наименование"_s;
inline const QString explanationCaption = u"Обяснение"_s;
inline const QString spiceNameCaption = u"Наименование на подправката"_s;
inline const QString spiceExplanationCaption = u"Обяснение за подправката"_s;
inline const QString fishNameCaption = u"Наименование на рибата"_s;
inline const QString fishExplanationCaption = u"Обяснение за рибата"_s;
inline const QString encyclopaediaConnection =
    u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Data\\kitchen_enc.rec;Persist Security Info=False"_s;

// ---- the advice book ------------------------------------------------------------------------

inline const QString adviceTitle = u"Ястовник - Практични Съвети"_s;

inline const QString preservingPage = u"Консервиране"_s;
inline const QString measuresPage = u"Мерки"_s;
inline const QString energyPage = u"Таблица за енергийното съдържание на хранителните продукти"_s;
inline const QString techniquesPage = u"Кулинарни техники и термини"_s;
inline const QString secretsPage = u"Малки кулинарни тайни"_s;
inline const QString tastierPage = u"За да е по-вкусно"_s;
inline const QString saltingPage = u"Кога е най-правилно да се солят"_s;
inline const QString gamePage = u"Съхраняване на дивечовото месо"_s;
inline const QString fatPage = u"С каква мазнина да готвим"_s;
inline const QString fishKeepingPage = u"Запазване на рибата"_s;

inline const QString preservingFile = u"Favour Advice\\konservirane.txt"_s;
inline const QString techniquesFile = u"Favour Advice\\ktt.txt"_s;
inline const QString secretsFile = u"Favour Advice\\mkt.txt"_s;
inline const QString tastierFile = u"Favour Advice\\zdp.txt"_s;
inline const QString saltingFile = u"Favour Advice\\kns.txt"_s;
inline const QString gameFile = u"Favour Advice\\sndm.txt"_s;
inline const QString fatFile = u"Favour Advice\\kmg.txt"_s;
inline const QString fishKeepingFile = u"Favour Advice\\znr.txt"_s;

// Said at the end of a page whose file was longer than a page shows (%1: how much it shows).
inline const QString fileCut = u"[…] Файлът е по-дълъг от %1 КБ: показано е само началото му."_s;

// Tables, columns and connections.
inline const QString merki = u"merki"_s;
inline const QString energy = u"energy"_s;
inline const QString dpm = u"dpm"_s;
inline const QString info = u"Инфо"_s;
inline const QString productKind = u"Вид на продуктите"_s;
inline const QString teaCup = u"1 чаена чашка/гр"_s;
inline const QString coffeeCup = u"1 кафена чашка/гр"_s;
inline const QString tableSpoon = u"1 супена лъжица/гр"_s;
inline const QString teaSpoon = u"1 чаена лъжица/гр"_s;
inline const QString products = u"Продукти"_s;
inline const QString measures = u"Мерки"_s;
inline const QString weight = u"Грамаж"_s;
inline const QString per100Grams = u"Продукти/100 грама"_s;
inline const QString proteins = u"Белтъчини/гр"_s;
inline const QString fats = u"Мазнини/гр"_s;
inline const QString carbohydrates = u"Въглехидрати/гр"_s;
inline const QString kilocalories = u"Килокалории (ккал)"_s;

inline const QString merkiConnection =
    u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Favour Advice\\merki.fad;Persist Security Info=False"_s;
inline const QString dpmConnection =
    u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Favour Advice\\dpm.fad;Persist Security Info=False"_s;
inline const QString energyConnection =
    u"Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=Favour Advice\\energy.fad;"
    u"Mode=Share Deny None;Extended Properties=\"\";Persist Security Info=False;"
    u"Jet OLEDB:System database=\"\";Jet OLEDB:Registry Path=\"\";Jet OLEDB:Database Password=\"\";"
    u"Jet OLEDB:Engine Type=5;Jet OLEDB:Database Locking Mode=1;Jet OLEDB:Global Partial Bulk Ops=2;"
    u"Jet OLEDB:Global Bulk Transactions=1;Jet OLEDB:New Database Password=\"\";"
    u"Jet OLEDB:Create System Database=False;Jet OLEDB:Encrypt Database=False;"
    u"Jet OLEDB:Don't Copy Locale on Compact=False;Jet OLEDB:Compact Without Replica Repair=False;"
    u"Jet OLEDB:SFP=False"_s;

// ---- the about box --------------------------------------------------------------------------

inline const QString aboutCaption = u"Info"_s;
inline const QString aboutTitle = u"Инфо за Програмата"_s;
inline const QString programName = u"Ястовник"_s;
inline const QString version = u"Версия:       1.5.2.0"_s;
inline const QString sendMail = u"Изпрати Поща"_s;
inline const QString eMail = u"EMail"_s;
inline const QString officialPage = u"Официална Страница"_s;
inline const QString officialPageAt = u"Oficial page at"_s;
inline const QString recipesAvailable = u"Налични рецепти"_s;
inline const QString recipeCount = u"3678"_s;
inline const QString makerNotice = u"© 2004 Ястовник. Всички права запазени."_s;
inline const QString mailTo = u"Mailto: "_s;
inline const QString http = u"http://"_s;
// The maker's addresses, on a domain reserved for examples.
inline const QString makerAddress = u"ya@yastovnik.example"_s;
inline const QString makerHost = u"www.yastovnik.example"_s;

inline const QStringList sourceBooks{
    u"В програмата са исползувани материали от:"_s,
    u"Какво се готви в Европа;"_s,
    u"Ловно-Рибарска Кухня;"_s,
    u"Соленки, сладкиши, кремове;"_s,
    u"Готварска книга за мъже;"_s,
    u"Ястия на грил;"_s,
    u"Сладкарско изкуство;"_s,
    u"Какво да сготвим на бързо;"_s,
};

// ---- the read-me ----------------------------------------------------------------------------

inline const QString readMeCaption = u"Readme"_s;
inline const QString readMeTitle = u"Read Me"_s;

inline const QString rule = QString(81, u'*');

// The read-me text, one entry per line. A tab separates the two countries of a line.
inline const QStringList readMe{
    u"Ястовник"_s,
    u"Версия 1.5.2.0"_s,
    u"ReadMe File"_s,
    u"Април 23, 2004"_s,
    u""_s,
    u""_s,
    u" "_s,
    u""_s,
    u""_s,
    rule,
    u""_s,
    u"Ястовник е сборник от рецепти и практични съвети за всеки, който готви"_s,
    u"у дома. Работата с него е лесна, а видът му може отчасти да се промени:"_s,
    u"шрифтът, цветът на буквите и цветът на фона се избират от „Настройки“."_s,
    u"Програмата съдържа голяма база от рецепти от българската и световната"_s,
    u"кухня и енциклопедия на подправките с обяснения и снимки."_s,
    u""_s,
    u"Новото в тази версия:"_s,
    u"    - подобрено търсене на рецепти по част от името им;"_s,
    u"    - обновено добавяне на собствени рецепти;"_s,
    u"    - любимите рецепти се пазят отделно и могат да се изтриват;"_s,
    u"    - още рецепти, нови кухни и малки кулинарни тайни;"_s,
    u"    - отпечатване на избраната рецепта;"_s,
    u"    - снимки към част от рецептите;"_s,
    u"    - енциклопедия на рибите и нови практични съвети."_s,
    u""_s,
    u"Съдържание:"_s,
    u""_s,
    u"    Общ брой на рецептите - 3678 рецепти;"_s,
    u""_s,
    u"    Обща Кухня - 2224 рецепти;"_s,
    u""_s,
    u"        Сезонна Кухня - 475 рецепти;"_s,
    u"            Пролет - 91 рецепти;"_s,
    u"            Лято - 113 рецепти;"_s,
    u"            Есен - 140 рецепти;"_s,
    u"            Зима - 131 рецепти;"_s,
    u""_s,
    u"        Бърза Кухня - 546 рецепти;"_s,
    u"            Закуски - 135 рецепти;"_s,
    u"            Предястия - 87 рецепти;"_s,
    u"            Супи - 69 рецепти;"_s,
    u"            Ястия - 132 рецепти;"_s,
    u"            Десерти - 123 рецепти;"_s,
    u""_s,
    u"        Сладкарска Кухня - 422 рецепти;"_s,
    u"            Торти, Кексове и Рула - 103 рецепти;"_s,
    u"            Сладкиши и Пудинги - 144 рецепти;"_s,
    u"            Постни и Пържени сладки - 54 рецепти;"_s,
    u"            Дребни сладки - 121 рецепти;"_s,
    u""_s,
    u"        Мъже в кухнята - 206 рецепти;"_s,
    u"            Супи - 34 рецепти;"_s,
    u"            Предястия - 57 рецепти;"_s,
    u"            Ястия - 102 рецепти;"_s,
    u"            Десерти - 13 рецепти;"_s,
    u""_s,
    u"        Ловно-Рибарска Кухня - 257 рецепти;"_s,
    u"            Ловна - 174 рецепти;"_s,
    u"            Рибарска - 83 рецепти;"_s,
    u""_s,
    u"        Празнична Кухня - 100 рецепти;"_s,
    u"        Кухня под налягане - 75 рецепти;"_s,
    u"        Грил Кухня - 66 рецепти;"_s,
    u"        Коктейли и Болета - 77 рецепти;"_s,
    u""_s,
    u"    Световна Кухня - 1454 рецепти;"_s,
    u""_s,
    u"        Австрия - 56 рецепти;\tГермания - 23 рецепти;"_s,
    u"        Америка - 8 рецепти;\tГърция - 51 рецепти;"_s,
    u"        Англия - 70 рецепти;\tДания - 32 рецепти;"_s,
    u"        Африка - 3 рецепти;\tИндия - 54 рецепти;"_s,
    u"        Белгия - 17 рецепти;\tИспания - 116 рецепти;"_s,
    u"        Италия - 140 рецепти;\tКитай - 68 рецепти;"_s,
    u"        Корея - 1 рецепта;\tМексико - 12 рецепти;"_s,
    u"        Норвегия - 13 рецепти;\tЧехия и Словакия - 106 рецепти;"_s,
    u"        Полша - 21 рецепти;\tПортугалия - 15 рецепти;"_s,
    u"        Румъния - 16 рецепти;\tРусия и Украйна - 96 рецепти;"_s,
    u"        Тайланд - 4 рецепти;\tТурция - 12 рецепти;"_s,
    u"        Унгария - 87 рецепти;\tФинландия - 4 рецепти;"_s,
    u"        Франция - 231 рецепти;\tХоландия - 28 рецепти;"_s,
    u"        Швейцария - 54 рецепти;\tШвеция - 72 рецепти;"_s,
    u"        Югославия - 32 рецепти;\tЯпония - 12 рецепти;"_s,
    u""_s,
    u"    Енциклопедия:"_s,
    u"        63 вида подправки с обяснения;"_s,
    u"        39 вида риби с обяснения;"_s,
    u""_s,
    u"    Практични съвети:"_s,
    u"        168 малки кулинарни тайни;"_s,
    u""_s,
    rule,
    u""_s,
    u"Ястовник расте с помощта на своите читатели. Ще се радваме да ни пишете,"_s,
    u"ако имате предложения как програмата да стане по-удобна, ако искате да"_s,
    u"споделите изпитана рецепта или ако сте забелязали малка грешка."_s,
    u""_s,
    u"Пишете ни, ако:"_s,
    u"    - имате идея за нова възможност на програмата;"_s,
    u"    - искате да предложите рецепта или съвет за следващата версия;"_s,
    u"    - имате снимка на ястие, която бихте искали да видите в програмата;"_s,
    u"    - откриете рецепта с пропусната съставка, неточна мярка или"_s,
    u"      правописна грешка;"_s,
    u"    - някой прозорец не работи така, както очаквате."_s,
    u""_s,
    u"Когато съобщавате за грешка, посочете името на рецептата и кухнята,"_s,
    u"в която сте я намерили, за да я открием и поправим по-бързо."_s,
    u""_s,
    u"Адрес за писма: "_s + makerAddress,
    u"Официална страница: "_s + makerHost,
    u""_s,
    u"Всяко писмо ще бъде прочетено, а най-хубавите рецепти ще намерят място"_s,
    u"в следващата версия на Ястовник."_s,
    u""_s,
    u"Благодарим ви, че готвите с Ястовник!"_s,
    u"Добър апетит!"_s,
};

} // namespace reference::texts
