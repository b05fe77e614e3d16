#include "picturefield.h"

#include "picturebox.h"

#include "text/readfile.h"

namespace shell {

void LoadJpegFromField(PictureBox *control, const store::Field &field)
{
    control->setPicture(JpegPicture::fromBytes(field.bytes()));
}

void StoreFileInField(const QString &path, store::Field field)
{
    field.setBytes(text::readFile(path));
}

} // namespace shell
