#pragma once

#include "store/dataset.h"

#include <QString>

namespace shell {

class PictureBox;

// Shows the JPEG held in a picture column of the current row (an empty picture for NULL, empty
// bytes or no current row). A value that is no JPEG fails with "JPEG error #n" and leaves the
// box showing what it showed.
void LoadJpegFromField(PictureBox *control, const store::Field &field);

// Puts a file's bytes, unchanged, into the picture column of the row being added or edited.
// A file that cannot be read fails with "Cannot open file "path". reason" and changes nothing.
void StoreFileInField(const QString &path, store::Field field);

} // namespace shell
