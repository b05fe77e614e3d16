#include "picturefield.h"

#include "picturebox.h"
#include "texts.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace shell {

void LoadJpegFromField(PictureBox *control, const store::Field &field)
{
    control->setPicture(JpegPicture::fromBytes(field.bytes()));
}

void StoreFileInField(const QString &path, store::Field field)
{
    QFile file(path);
    const auto fail = [&] {
        throw std::runtime_error(texts::cannotOpenFile.arg(QFileInfo(path).absoluteFilePath(), file.errorString()).toStdString());
    };
    if (!file.open(QIODevice::ReadOnly))
        fail();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail();
    field.setBytes(bytes);
}

} // namespace shell
