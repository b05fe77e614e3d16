#include "sourcefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QMap<QString, QByteArray> baseFiles()
{
    QMap<QString, QByteArray> files;
    files[u"kitchen/burza-zakuski.txt"_s] = "Kuhnia: Бърза Кухня - Закуски\n"
                                            "\n"
                                            "== Попара\n"
                                            "-- Продукти\n"
                                            "хляб\n"
                                            "-- Приготвяне\n"
                                            "Залейте с мляко.\n";
    files[u"nationals/avstria.txt"_s] = "Kuhnia: Международна Кухня - Австрия\n"
                                        "== Виенски шницел\n"
                                        "-- Продукти\n"
                                        "телешко\n"
                                        "-- Приготвяне\n"
                                        "Изпържете.\n";
    files[u"enc/spice.txt"_s] = "== Босилек\nЛатинско: Ocimum basilicum\nАроматна билка.\n";
    files[u"enc/fish.txt"_s] = "== Шаран\nЛатинско: Cyprinus carpio\nСладководна риба.\n";
    files[u"advice/merki.tsv"_s] =
        "Вид на продуктите\t1 чаена чашка/гр\t1 кафена чашка/гр\t1 супена лъжица/гр\t1 чаена лъжица/гр\n"
        "Брашно\t140\t70\t25\t10\n";
    files[u"advice/merki-info.txt"_s] = "Мерките са приблизителни.\n";
    files[u"advice/energy.tsv"_s] =
        "Продукти/100 грама\tБелтъчини/гр\tМазнини/гр\tВъглехидрати/гр\tКилокалории (ккал)\n"
        "Ябълка\t0.3\t0.2\t13.8\t52\n";
    files[u"advice/dpm.tsv"_s] = "Продукти\tМерки\tГрамаж\nЯйце\t1 брой\t55 г\n";
    for (const char *name : {"konservirane", "ktt", "mkt", "zdp", "kns", "sndm", "kmg", "znr"})
        files[u"advice/%1.md"_s.arg(QLatin1StringView(name))] = "# Съвети\n\nТекст.\n";
    return files;
}

} // namespace

void writeSourceFolder(const QString &root, const QMap<QString, QByteArray> &changes)
{
    QMap<QString, QByteArray> files = baseFiles();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        if (it.value().isNull())
            files.remove(it.key());
        else
            files[it.key()] = it.value();
    }
    const QDir dir(root);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = dir.filePath(it.key());
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            throw std::runtime_error("cannot write the source folder");
    }
}
