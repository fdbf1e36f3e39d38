#pragma once

// What both project reader fuzz targets check on one input: the bytes, decoded as a project
// file is, are either read or refused with FileFormatError; anything else (a crash, another
// exception, a sanitizer report) is a fault. A file that was read is written and read again:
// the second writing must give the same lines as the first.
#include "platform/TextFile.h"
#include "project/Project.h"
#include "project/ProjectFileError.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// readProject: the lines to the project read from them; writeLines: a project to its lines.
template <typename ReadProject, typename WriteLines>
int CheckReadWriteRoundTrip(const std::uint8_t* data, std::size_t size, ReadProject readProject,
                            WriteLines writeLines)
{
    const QStringList lines =
        TextFile::decodeLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    Project project;
    try {
        project = readProject(lines);
    } catch (const FileFormatError&) {
        return 0;
    }
    const QStringList first = writeLines(project);
    const QStringList second = writeLines(readProject(first));
    if (first != second)
        std::abort();
    return 0;
}
