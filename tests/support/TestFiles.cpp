/*
 * Thin QFile wrappers: read gives empty bytes when the file cannot be opened, and write then does
 * nothing.
 */
#include "TestFiles.h"

#include <QFile>

namespace TestFiles {

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

}  // namespace TestFiles
