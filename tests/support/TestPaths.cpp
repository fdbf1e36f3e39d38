/*
 * Resolves fixture paths against the folder VRF_FIXTURES_DIR names or, when that variable is unset
 * or empty, against the built-in default folder.
 */
#include "TestPaths.h"

#include <QDir>

namespace {

QString folderFromEnvironment(const char* name, const char* fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

}  // namespace

namespace TestPaths {

QString fixture(const QString& relativePath)
{
    return QDir(folderFromEnvironment("VRF_FIXTURES_DIR", VRF_DEFAULT_FIXTURES_DIR)).filePath(relativePath);
}

}  // namespace TestPaths
