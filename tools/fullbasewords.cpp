#include "fullbasewords.h"

#include <array>

namespace databuilder::fullbasewords {

namespace {

using sv = std::u16string_view;

constexpr Word vegetableWords[] = {
    {u"картофи", u"600 г картофи"},
    {u"моркови", u"3 моркова"},
    {u"тиквички", u"2 тиквички"},
    {u"броколи", u"400 г броколи"},
    {u"спанак", u"500 г спанак"},
    {u"киселец", u"1 връзка киселец"},
    {u"гъби", u"400 г пресни гъби"},
    {u"домати", u"4 узрели домата"},
    {u"леща", u"1 ч.ч. леща"},
    {u"боб", u"1 ч.ч. зрял боб"},
    {u"грах", u"400 г грах"},
    {u"карфиол", u"1 карфиол"},
    {u"праз", u"3 стръка праз"},
    {u"целина", u"1 корен целина"},
    {u"тиква", u"500 г тиква"},
    {u"зеле", u"1/2 глава зеле"},
    {u"червено цвекло", u"2 глави червено цвекло"},
    {u"патладжани", u"2 патладжана"},
    {u"чушки", u"5 червени чушки"},
    {u"коприва", u"300 г млада коприва"},
    {u"лапад", u"1 връзка лапад"},
    {u"зелен фасул", u"400 г зелен фасул"},
    {u"царевица", u"1 кутия царевица"},
    {u"нахут", u"1 ч.ч. нахут"},
    {u"аспержи", u"1 връзка аспержи"},
    {u"пащърнак", u"2 корена пащърнак"},
    {u"ряпа", u"2 ряпи"},
    {u"бамя", u"400 г бамя"},
};

constexpr Word meatWords[] = {
    {u"Пилешко", u"800 г пилешко месо"}, {u"Свинско", u"700 г свинско месо"},
    {u"Телешко", u"700 г телешко месо"}, {u"Агнешко", u"1 кг агнешко месо"},
    {u"Пуешко", u"800 г пуешко филе"},   {u"Заешко", u"1 заек (около 1,2 кг)"},
    {u"Патешко", u"1 кг патешко месо"},  {u"Овнешко", u"800 г овнешко месо"},
};

constexpr Word fruitWords[] = {
    {u"ябълки", u"4 ябълки"},
    {u"круши", u"4 круши"},
    {u"сливи", u"500 г сливи"},
    {u"вишни", u"400 г вишни"},
    {u"череши", u"400 г череши"},
    {u"ягоди", u"400 г ягоди"},
    {u"малини", u"250 г малини"},
    {u"кайсии", u"500 г кайсии"},
    {u"праскови", u"4 праскови"},
    {u"портокали", u"3 портокала"},
    {u"боровинки", u"250 г боровинки"},
    {u"смокини", u"8 смокини"},
    {u"дюли", u"2 дюли"},
    {u"грозде", u"400 г грозде"},
    {u"банани", u"3 банана"},
    {u"тиква", u"600 г тиква"},
};

constexpr Word fishWords[] = {
    {u"Шаран", u"1 шаран (около 1,5 кг)"},
    {u"Скумрия", u"2 скумрии"},
    {u"Пъстърва", u"4 пъстърви"},
    {u"Сьомга", u"600 г филе от сьомга"},
    {u"Цаца", u"500 г цаца"},
    {u"Паламуд", u"1 кг паламуд"},
    {u"Кефал", u"2 кефала"},
    {u"Лаврак", u"2 лаврака"},
    {u"Ципура", u"2 ципури"},
    {u"Сом", u"800 г филе от сом"},
    {u"Щука", u"1 щука (около 1,2 кг)"},
    {u"Карагьоз", u"1 кг карагьоз"},
    {u"Калкан", u"1 кг калкан"},
    {u"Хек", u"600 г филе от хек"},
    {u"Бяла риба", u"800 г бяла риба"},
    {u"Барбуня", u"600 г барбуня"},
};

constexpr Word gameWords[] = {
    {u"Еленско", u"1 кг еленско месо"},
    {u"Глиганско", u"1 кг глиганско месо"},
    {u"Сърнешко", u"1 кг сърнешко месо"},
    {u"Заешко", u"1 див заек"},
    {u"Фазан", u"1 фазан"},
    {u"Яребици", u"4 яребици"},
    {u"Пъдпъдъци", u"8 пъдпъдъка"},
    {u"Дива патица", u"1 дива патица"},
    {u"Муфлонско", u"1 кг муфлонско месо"},
    {u"Бекаси", u"6 бекаса"},
};

constexpr sv styleWords[] = {
    u"по селски",     u"по родопски",     u"по шопски",         u"по тракийски", u"по странджански",
    u"по пирински",   u"по добруджански", u"по чирпански",      u"по габровски", u"по еленски",
    u"по търновски",  u"по манастирски",  u"по бабина рецепта", u"по овчарски",  u"по ловджийски",
    u"по капитански", u"по пастирски",    u"по старопланински", u"по хайдушки",  u"по градинарски",
};

constexpr sv cookingWords[] = {
    u"на фурна",      u"на тиган",      u"в гювеч",        u"в глинено гърне", u"на жар",
    u"в пергамент",   u"с доматен сос", u"с бял сос",      u"с маслен сос",    u"в сметанов сос",
    u"със зеленчуци", u"с гарнитура",   u"в лозови листа", u"с билки",         u"на шиш",
};

constexpr Word savouryWith[] = {
    {u"гъби", u"300 г гъби"},
    {u"ориз", u"1 ч.ч. ориз"},
    {u"картофи", u"500 г картофи"},
    {u"зеле", u"1/2 глава кисело зеле"},
    {u"грах", u"300 г грах"},
    {u"бамя", u"300 г бамя"},
    {u"сини сливи", u"150 г сушени сини сливи"},
    {u"маслини", u"100 г маслини"},
    {u"пресен лук", u"2 връзки пресен лук"},
    {u"праз", u"2 стръка праз"},
    {u"спанак", u"400 г спанак"},
    {u"сметана", u"200 мл сметана"},
    {u"сирене", u"200 г сирене"},
    {u"кашкавал", u"150 г кашкавал"},
    {u"зеленчуци", u"500 г смесени зеленчуци"},
    {u"кестени", u"300 г печени кестени"},
    {u"зелен фасул", u"300 г зелен фасул"},
    {u"тиквички", u"2 тиквички"},
    {u"патладжан", u"1 патладжан"},
    {u"домати", u"3 домата"},
    {u"чесън", u"1 глава чесън"},
    {u"копър", u"1 връзка копър"},
    {u"лимон", u"1 лимон"},
    {u"мед", u"2 с.л. мед"},
    {u"горчица", u"2 с.л. горчица"},
    {u"бира", u"1 бутилка светла бира"},
    {u"червено вино", u"1 ч.ч. червено вино"},
    {u"кисело мляко", u"400 г кисело мляко"},
    {u"яйца", u"4 яйца"},
    {u"орехи", u"1/2 ч.ч. орехи"},
    {u"булгур", u"1 ч.ч. булгур"},
    {u"киноа", u"1 ч.ч. киноа"},
    {u"бекон", u"150 г бекон"},
    {u"шунка", u"150 г шунка"},
    {u"чушки", u"3 печени чушки"},
    {u"моркови", u"3 моркова"},
};

constexpr Word sweetWith[] = {
    {u"орехи", u"1 ч.ч. смлени орехи"},
    {u"шоколад", u"100 г черен шоколад"},
    {u"ванилия", u"1 пакетче ванилия"},
    {u"ягоди", u"300 г ягоди"},
    {u"мед", u"3 с.л. мед"},
    {u"сметана", u"200 мл сметана"},
    {u"канела", u"1 ч.л. канела"},
    {u"карамел", u"100 г захар за карамела"},
    {u"бисквити", u"200 г бисквити"},
    {u"кокос", u"100 г кокосови стърготини"},
    {u"сладко", u"4 с.л. сладко от боровинки"},
    {u"крем", u"1 пакетче крем нишесте"},
    {u"праскови", u"1 буркан праскови от компот"},
    {u"стафиди", u"1/2 ч.ч. стафиди"},
    {u"маково семе", u"3 с.л. маково семе"},
    {u"лимон", u"1 лимон"},
    {u"портокал", u"1 портокал"},
    {u"извара", u"300 г извара"},
    {u"бадеми", u"100 г бадеми"},
    {u"лешници", u"100 г лешници"},
    {u"вишни", u"300 г вишни"},
    {u"ябълки", u"3 ябълки"},
    {u"тиква", u"500 г тиква"},
    {u"кафе", u"1 чаша силно кафе"},
};

constexpr Word drinkWith[] = {
    {u"лимон", u"1 лимон"},
    {u"мента", u"няколко листа мента"},
    {u"ябълки", u"2 ябълки"},
    {u"праскови", u"2 праскови"},
    {u"ягоди", u"200 г ягоди"},
    {u"мед", u"2 с.л. мед"},
    {u"канела", u"1 пръчка канела"},
    {u"джинджифил", u"1 парче джинджифил"},
    {u"портокал", u"1 портокал"},
    {u"лайм", u"1 лайм"},
    {u"малини", u"150 г малини"},
    {u"ананас", u"4 резена ананас"},
    {u"боровинки", u"150 г боровинки"},
    {u"розова вода", u"1 ч.л. розова вода"},
    {u"сода", u"200 мл сода"},
    {u"вишни", u"150 г вишни"},
};

constexpr sv countryStyleWords[] = {
    u"по виенски",   u"по американски", u"по английски",  u"по африкански", u"по белгийски",   u"по немски",
    u"по гръцки",    u"по датски",      u"по индийски",   u"по испански",   u"по италиански",  u"по китайски",
    u"по корейски",  u"по мексикански", u"по норвежки",   u"по полски",     u"по португалски", u"по румънски",
    u"по руски",     u"по тайландски",  u"по турски",     u"по унгарски",   u"по фински",      u"по френски",
    u"по холандски", u"по чешки",       u"по швейцарски", u"по шведски",    u"по сръбски",     u"по японски",
};

// ---- products and method steps, shared by related courses --------------------------------

constexpr sv savouryProducts[] = {
    u"1 глава лук",
    u"2 скилидки чесън",
    u"3 с.л. олио",
    u"1 ч.л. червен пипер",
    u"1 ч.ч. бульон",
    u"2 домата",
    u"1/2 връзка магданоз",
    u"1 дафинов лист",
    u"1/2 ч.ч. бяло вино",
    u"1 ч.л. чубрица",
    u"1 морков",
    u"2 с.л. брашно",
    u"50 г масло",
    u"1 ч.л. черен пипер",
    u"1 ч.л. кимион",
    u"сол на вкус",
    u"1 чушка",
    u"2 с.л. доматено пюре",
    u"1/2 ч.л. захар",
    u"1 ч.л. сух джоджен",
};

constexpr sv savouryPreparing[] = {
    u"Почистете и измийте продуктите. Нарежете лука на ситно, а останалите зеленчуци на кубчета.",
    u"Нарежете месото на средно големи парчета, подсолете го и го поръсете с черен пипер.",
    u"Накиснете сухите продукти в хладка вода за няколко часа, след което ги отцедете.",
    u"Обелете и нарежете зеленчуците, а чесъна счукайте със щипка сол.",
    u"Загрейте мазнината в дълбок съд и запържете лука до златисто.",
    u"Измийте месото, подсушете го с кухненска хартия и го натрийте с подправките.",
};

constexpr sv savouryCooking[] = {
    u"Добавете основните продукти и задушете около 10 минути при непрекъснато разбъркване.",
    u"Прибавете червения пипер, доматите и 1 ч.ч. гореща вода и оставете да къкри на тих огън 30 минути.",
    u"Прехвърлете всичко в тава, налейте бульона и печете в загрята на 200 °C фурна около 45 минути.",
    u"Покрийте съда с капак и оставете ястието да се задушава на слаб огън, докато омекне.",
    u"Залейте с гореща вода, посолете и варете, докато продуктите станат меки.",
    u"Запечете в умерена фурна, докато отгоре се образува златиста коричка.",
    u"Подправете със сол, пипер и чубрица и оставете да поври още 5 минути.",
    u"Разбийте яйцата с киселото мляко, залейте ястието и запечете за 10 минути.",
};

constexpr sv savouryServing[] = {
    u"Поръсете с нарязан магданоз и сервирайте топло.", u"Сервирайте с резен лимон и пресен хляб.",
    u"Оставете да почине 10 минути преди сервиране.",   u"Поднесете с гарнитура от сезонна салата.",
    u"Сервирайте с лъжица кисело мляко отгоре.",
};

constexpr sv sweetProducts[] = {
    u"250 г брашно",
    u"200 г захар",
    u"4 яйца",
    u"125 г масло",
    u"1 пакетче бакпулвер",
    u"1 пакетче ванилия",
    u"200 мл прясно мляко",
    u"щипка сол",
    u"1 ч.л. канела",
    u"2 с.л. пудра захар",
    u"настъргана кора от 1 лимон",
    u"1/2 ч.ч. олио",
    u"1 ч.л. сода бикарбонат",
    u"2 с.л. какао",
    u"400 г кисело мляко",
    u"1 ч.ч. сметана",
};

constexpr sv sweetPreparing[] = {
    u"Разбийте яйцата със захарта на пухкав крем.",
    u"Омесете меко тесто от брашното, маслото и щипка сол и го оставете в хладилник за 30 минути.",
    u"Пресейте брашното заедно с бакпулвера и ванилията.",
    u"Разтопете маслото на водна баня и го оставете да изстине.",
    u"Измийте плодовете, почистете ги от костилките и ги нарежете на парчета.",
};

constexpr sv sweetCooking[] = {
    u"Прибавете постепенно брашното и млякото и разбъркайте до гладка смес.",
    u"Изсипете сместа в намазнена и набрашнена форма и печете в загрята на 180 °C фурна около 35 минути.",
    u"Сварете крема на тих огън при непрекъснато бъркане, докато се сгъсти.",
    u"Оформете малки сладки и ги подредете в тава, покрита с хартия за печене.",
    u"Редувайте блатовете с крема и оставете в хладилник за няколко часа.",
    u"Залейте горещия сладкиш с изстинал сироп и оставете да попие.",
};

constexpr sv sweetServing[] = {
    u"Поръсете с пудра захар и сервирайте.",
    u"Украсете с плодове и сметана преди сервиране.",
    u"Нарежете на парчета, когато изстине напълно.",
    u"Сервирайте охладено, по желание с топка сладолед.",
};

constexpr sv drinkProducts[] = {
    u"1 л газирана вода",     u"1 бутилка бяло вино", u"3 с.л. захар",
    u"лед на кубчета",        u"50 мл ром",           u"40 мл водка",
    u"200 мл портокалов сок", u"1 ч.ч. ябълков сок",  u"2 с.л. захарен сироп",
    u"1 бутилка шампанско",   u"20 мл гренадин",      u"100 мл прясно мляко",
};

constexpr sv drinkPreparing[] = {
    u"Измийте плодовете и ги нарежете на тънки резени.",
    u"Изстискайте сока от цитрусовите плодове.",
    u"Охладете чашите във фризера за 15 минути.",
};

constexpr sv drinkCooking[] = {
    u"Поръсете плодовете със захарта и ги оставете да пуснат сок в хладилник за 1 час.",
    u"Смесете всички течни продукти в шейкър с лед и разклатете енергично.",
    u"Залейте с охладеното вино и газираната вода непосредствено преди сервиране.",
    u"Пасирайте всичко в блендер до гладка смес.",
};

constexpr sv drinkServing[] = {
    u"Сервирайте в чаши с лед, украсени с резен лимон.",
    u"Украсете със стръкче мента и сервирайте веднага.",
    u"Поднесете в охладена купа с черпак.",
};

// ---- dish names per course --------------------------------------------------------------

constexpr Pattern soupPatterns[] = {
    {u"Супа от {veg}", u"soup"},         {u"Крем супа от {veg}", u"soup"},
    {u"Чорба от {veg}", u"soup"},        {u"Пилешка супа {with}", u"soup"},
    {u"Супа топчета {with}", u"soup"},   {u"Гъбена супа {style}", u"soup"},
    {u"Супа от {veg} {with}", u"soup"},  {u"Крем супа от {veg} {with}", u"soup"},
    {u"Бобена чорба {style}", u"soup"},  {u"Зеленчукова супа {with}", u"soup"},
    {u"Курбан чорба {style}", u"soup"},  {u"Шкембе чорба {style}", u"soup"},
    {u"Студена супа от {veg}", u"soup"}, {u"Таратор {with}", u"soup"},
    {u"Агнешка чорба {with}", u"soup"},  {u"Телешка супа {with}", u"soup"},
};

constexpr Pattern starterPatterns[] = {
    {u"Салата от {veg}", u"salad"},
    {u"Салата от {veg} {with}", u"salad"},
    {u"Шопска салата {style}", u"salad"},
    {u"Снежанка {with}", u"salad"},
    {u"Пълнени чушки {with}", u"vegetables"},
    {u"Кьопоолу {style}", u"salad"},
    {u"Хапки {with}", u"sandwich"},
    {u"Сандвичи {with}", u"sandwich"},
    {u"Печени чушки {with}", u"vegetables"},
    {u"Туршия от {veg}", u"salad"},
    {u"Разядка от {veg}", u"salad"},
    {u"Мезе от {veg}", u"salad"},
    {u"Гъби {with}", u"vegetables"},
    {u"Сирене по шопски {with}", u"stew"},
    {u"Пълнени домати {with}", u"vegetables"},
    {u"Зелена салата {with}", u"salad"},
};

constexpr Pattern mainPatterns[] = {
    {u"{meat} {with}", u"stew"},
    {u"{meat} {with} {style}", u"stew"},
    {u"{meat} {cooking}", u"roast"},
    {u"Яхния от {veg}", u"stew"},
    {u"Гювеч {with}", u"stew"},
    {u"Мусака от {veg}", u"pie"},
    {u"Кюфтета {with}", u"grill"},
    {u"Кюфтета {style}", u"grill"},
    {u"Кавърма {style}", u"stew"},
    {u"Пълнени чушки {with}", u"vegetables"},
    {u"Сарми {with}", u"vegetables"},
    {u"Пилаф {with}", u"rice"},
    {u"Печени {veg} {with}", u"vegetables"},
    {u"Запеканка от {veg}", u"pie"},
    {u"Паста {with}", u"pasta"},
    {u"Ризото {with}", u"rice"},
    {u"Рагу от {veg}", u"stew"},
    {u"Руло {with}", u"roast"},
    {u"Кебап {style}", u"stew"},
    {u"Шницел {with}", u"roast"},
    {u"{meat} с ориз {style}", u"rice"},
    {u"Макарони {with}", u"pasta"},
};

constexpr Pattern breakfastPatterns[] = {
    {u"Мекици {with}", u"bread"},
    {u"Попара {with}", u"soup"},
    {u"Пържени филийки {with}", u"sandwich"},
    {u"Баница {with}", u"pie"},
    {u"Омлет {with}", u"omelette"},
    {u"Бъркани яйца {with}", u"omelette"},
    {u"Палачинки {with}", u"pancakes"},
    {u"Катми {with}", u"pancakes"},
    {u"Сандвич {with}", u"sandwich"},
    {u"Тутманик {with}", u"bread"},
    {u"Яйца на очи {with}", u"omelette"},
    {u"Принцеси {with}", u"sandwich"},
    {u"Гевреци {with}", u"bread"},
    {u"Мъфини {with}", u"cookies"},
};

constexpr Pattern dessertPatterns[] = {
    {u"Крем {with}", u"pudding"},
    {u"Мляко с ориз {with}", u"pudding"},
    {u"Плодова салата {with}", u"salad"},
    {u"Крем карамел {style}", u"pudding"},
    {u"Сладолед {with}", u"pudding"},
    {u"Пудинг {with}", u"pudding"},
    {u"Мус от {fruit}", u"pudding"},
    {u"Компот от {fruit}", u"drink"},
    {u"Печени {fruit} {with}", u"cookies"},
    {u"Желе от {fruit}", u"pudding"},
    {u"Десерт от {fruit} {with}", u"pudding"},
    {u"Сметанов крем {with}", u"pudding"},
};

constexpr Pattern cakePatterns[] = {
    {u"Торта {with}", u"cake"},
    {u"Торта от {fruit}", u"cake"},
    {u"Кекс {with}", u"cake"},
    {u"Руло {with}", u"cake"},
    {u"Шоколадова торта {with}", u"cake"},
    {u"Бисквитена торта {with}", u"cake"},
    {u"Кекс с {fruit}", u"cake"},
    {u"Торта {style}", u"cake"},
    {u"Руло от {fruit}", u"cake"},
    {u"Чийзкейк {with}", u"cake"},
};

constexpr Pattern pastryPatterns[] = {
    {u"Сладкиш {with}", u"pie"},        {u"Баклава {with}", u"pie"},
    {u"Тиквеник {with}", u"pie"},       {u"Щрудел с {fruit}", u"pie"},
    {u"Пай с {fruit}", u"pie"},         {u"Сиропиран сладкиш {with}", u"pie"},
    {u"Тиганички {with}", u"pancakes"}, {u"Тулумби {style}", u"cookies"},
    {u"Сладкиш с {fruit}", u"pie"},     {u"Пудинг {with}", u"pudding"},
    {u"Ревани {with}", u"cake"},        {u"Кадаиф {with}", u"pie"},
};

constexpr Pattern biscuitPatterns[] = {
    {u"Курабии {with}", u"cookies"},        {u"Сладки {with}", u"cookies"},
    {u"Бисквити {with}", u"cookies"},       {u"Медени сладки {with}", u"cookies"},
    {u"Целувки {with}", u"cookies"},        {u"Кифлички {with}", u"cookies"},
    {u"Маслени сладки {with}", u"cookies"}, {u"Меденки {style}", u"cookies"},
    {u"Сладки с {fruit}", u"cookies"},      {u"Бадемови сладки {with}", u"cookies"},
};

constexpr Pattern drinkPatterns[] = {
    {u"Боле {with}", u"drink"},        {u"Пунш {with}", u"drink"},    {u"Лимонада {with}", u"drink"},
    {u"Коктейл {with}", u"cocktail"},  {u"Сок от {fruit}", u"drink"}, {u"Смути от {fruit}", u"drink"},
    {u"Греяно вино {with}", u"drink"}, {u"Шейк {with}", u"drink"},    {u"Коктейл от {fruit}", u"cocktail"},
    {u"Боле от {fruit}", u"drink"},    {u"Айрян {with}", u"drink"},   {u"Ледено кафе {with}", u"drink"},
};

constexpr Pattern fishPatterns[] = {
    {u"{fish} {cooking}", u"fish"},       {u"{fish} {with}", u"fish"},
    {u"Рибена чорба от {fish}", u"soup"}, {u"Рибни кюфтета {with}", u"grill"},
    {u"{fish} {style}", u"fish"},         {u"Яхния от {fish}", u"stew"},
    {u"Пълнен {fish} {with}", u"fish"},   {u"{fish} на скара {with}", u"fish"},
};

constexpr Pattern gamePatterns[] = {
    {u"{game} {with}", u"stew"},          {u"{game} {cooking}", u"roast"},
    {u"{game} {style}", u"roast"},        {u"Яхния от {game}", u"stew"},
    {u"Чорба от {game}", u"soup"},        {u"Печено {game} {with}", u"roast"},
    {u"Задушено {game} {with}", u"stew"}, {u"Пастет от {game}", u"bread"},
};

constexpr Pattern grillPatterns[] = {
    {u"{meat} на скара {with}", u"grill"},         {u"Кебапчета {with}", u"grill"},
    {u"Кюфтета на скара {style}", u"grill"},       {u"Шишчета {with}", u"grill"},
    {u"Пържоли на скара {with}", u"grill"},        {u"Наденица на скара {style}", u"grill"},
    {u"Зеленчуци на скара {with}", u"vegetables"}, {u"{fish} на скара {with}", u"fish"},
    {u"Пилешки крилца на скара {with}", u"grill"}, {u"Мешана скара {style}", u"grill"},
};

constexpr Pattern festivePatterns[] = {
    {u"Печено агне {style}", u"roast"},
    {u"Пуйка {with}", u"roast"},
    {u"Козунак {with}", u"bread"},
    {u"Погача {with}", u"bread"},
    {u"Баница {with}", u"pie"},
    {u"{meat} {cooking}", u"roast"},
    {u"Празнична торта {with}", u"cake"},
    {u"Сарми {with}", u"vegetables"},
    {u"Пълнено прасенце {with}", u"roast"},
    {u"Коледна питка {with}", u"bread"},
};

template <typename T, std::size_t N> constexpr std::span<const T> all(const T (&items)[N])
{
    return std::span<const T>(items, N);
}

} // namespace

const std::span<const Word> vegetables = all(vegetableWords);
const std::span<const Word> meats = all(meatWords);
const std::span<const Word> fruits = all(fruitWords);
const std::span<const Word> fishes = all(fishWords);
const std::span<const Word> game = all(gameWords);
const std::span<const std::u16string_view> styles = all(styleWords);
const std::span<const std::u16string_view> cookings = all(cookingWords);
const std::span<const std::u16string_view> countryStyles = all(countryStyleWords);

const Course soup{all(soupPatterns),
                  all(savouryWith),
                  all(savouryProducts),
                  all(savouryPreparing),
                  all(savouryCooking),
                  all(savouryServing),
                  120,
                  380,
                  false};
const Course starter{all(starterPatterns),
                     all(savouryWith),
                     all(savouryProducts),
                     all(savouryPreparing),
                     all(savouryCooking),
                     all(savouryServing),
                     90,
                     320,
                     false};
const Course mainCourse{all(mainPatterns),
                        all(savouryWith),
                        all(savouryProducts),
                        all(savouryPreparing),
                        all(savouryCooking),
                        all(savouryServing),
                        280,
                        720,
                        false};
const Course breakfast{all(breakfastPatterns),
                       all(savouryWith),
                       all(savouryProducts),
                       all(savouryPreparing),
                       all(savouryCooking),
                       all(savouryServing),
                       180,
                       520,
                       false};
const Course dessert{all(dessertPatterns),
                     all(sweetWith),
                     all(sweetProducts),
                     all(sweetPreparing),
                     all(sweetCooking),
                     all(sweetServing),
                     150,
                     420,
                     false};
const Course cake{all(cakePatterns),
                  all(sweetWith),
                  all(sweetProducts),
                  all(sweetPreparing),
                  all(sweetCooking),
                  all(sweetServing),
                  280,
                  560,
                  false};
const Course pastry{all(pastryPatterns),
                    all(sweetWith),
                    all(sweetProducts),
                    all(sweetPreparing),
                    all(sweetCooking),
                    all(sweetServing),
                    240,
                    520,
                    false};
const Course biscuits{all(biscuitPatterns),
                      all(sweetWith),
                      all(sweetProducts),
                      all(sweetPreparing),
                      all(sweetCooking),
                      all(sweetServing),
                      90,
                      260,
                      false};
const Course drinks{all(drinkPatterns),
                    all(drinkWith),
                    all(drinkProducts),
                    all(drinkPreparing),
                    all(drinkCooking),
                    all(drinkServing),
                    60,
                    280,
                    true};
const Course fishCourse{all(fishPatterns),
                        all(savouryWith),
                        all(savouryProducts),
                        all(savouryPreparing),
                        all(savouryCooking),
                        all(savouryServing),
                        220,
                        540,
                        false};
const Course gameCourse{all(gamePatterns),
                        all(savouryWith),
                        all(savouryProducts),
                        all(savouryPreparing),
                        all(savouryCooking),
                        all(savouryServing),
                        320,
                        760,
                        false};
const Course grill{all(grillPatterns),
                   all(savouryWith),
                   all(savouryProducts),
                   all(savouryPreparing),
                   all(savouryCooking),
                   all(savouryServing),
                   300,
                   680,
                   false};
const Course festive{all(festivePatterns),
                     all(savouryWith),
                     all(savouryProducts),
                     all(savouryPreparing),
                     all(savouryCooking),
                     all(savouryServing),
                     320,
                     780,
                     false};

} // namespace databuilder::fullbasewords
