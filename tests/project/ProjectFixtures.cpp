/*
 * Loads the project fixtures by name from the projects folder of the test fixture tree, either as
 * raw bytes or as text lines.
 */
#include "ProjectFixtures.h"

#include "TestPaths.h"
#include "platform/TextFile.h"

#include <QFile>

#include <stdexcept>

namespace ProjectFixtures {

QByteArray bytes(const QString& name)
{
    QFile file(TestPaths::fixture(QStringLiteral("projects/") + name));
    // A fixture that cannot be opened throws with its name, so a test cannot go on with an empty
    // array.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    return file.readAll();
}

QStringList lines(const QString& name)
{
    return TextFile::readLines(TestPaths::fixture(QStringLiteral("projects/") + name));
}

}  // namespace ProjectFixtures
