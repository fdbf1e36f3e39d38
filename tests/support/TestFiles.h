#pragma once

#include <QByteArray>
#include <QString>

// Files as tests make and check them, byte for byte.
namespace TestFiles {

// The file's bytes; empty when it cannot be read.
QByteArray read(const QString& path);

// Writes the bytes as the whole file (plainly, not as the programs write).
void write(const QString& path, const QByteArray& bytes);

}  // namespace TestFiles
