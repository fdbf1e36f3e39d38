#include "platform/ui/ImageFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A picture reads whatever its name ends with, also when its content is of another format than
// the name says; a file that is no picture, or none, reads as nothing.
TEST(ImageFile, ReadsAPictureByItsNameOrElseByItsContent)
{
    const QTemporaryDir dir;
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const struct {
        const char* name;
        const char* format;  // as written; none: the file holds text
        bool reads;
    } cases[] = {
        {"logo.bmp", "BMP", true},   {"LOGO.BMP", "BMP", true}, {"logo.png", "PNG", true},
        {"png-named.bmp", "PNG", true}, {"bmp-named.jpg", "BMP", true}, {"no-suffix", "PNG", true},
        {"text.bmp", nullptr, false}, {"missing.bmp", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        if (c.format && *c.format) {
            ASSERT_TRUE(picture.save(path, c.format));
        } else if (!c.format) {
            QFile text(path);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            text.write("not a picture");
        }
        const QImage read = ReadImageFile(path);
        EXPECT_EQ(!read.isNull(), c.reads);
        if (c.reads) {
            EXPECT_EQ(read.size(), picture.size());
            EXPECT_EQ(read.pixelColor(3, 2), QColor(Qt::red));
        }
    }
}

}  // namespace
