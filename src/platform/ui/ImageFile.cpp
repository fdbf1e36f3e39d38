/*
 * Reads a picture with the reader its suffix names, and by content only when that reader fails.
 */
#include "platform/ui/ImageFile.h"

#include <QFileInfo>
#include <QImageReader>

QImage ReadImageFile(const QString& path)
{
    QImage image;
    QImageReader byName(path, QFileInfo(path).suffix().toLower().toLatin1());
    byName.setAutoDetectImageFormat(false);
    // A missing file returns the null image at once, without a second read.
    if (byName.read(&image) || byName.error() == QImageReader::FileNotFoundError)
        return image;
    image.load(path);
    return image;
}
