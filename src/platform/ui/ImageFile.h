#pragma once

#include <QImage>

class QString;

// The picture in a file; a null image when it cannot be read. The file is read first as the
// format its name ends with, so that only the reader of that format is loaded; a file whose
// content is of another format is then read as its content says, as any picture file is.
// (Reading by content alone loads every image-format plugin on the first picture read.)
QImage ReadImageFile(const QString& path);
