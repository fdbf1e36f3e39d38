#include "ProjectFileReader.h"

#include "ProjectFileError.h"
#include "ProjectFileFormat.h"
#include "ProjectLineCodecs.h"
#include "ProjectReaders.h"
#include "messages.h"
#include "platform/TextFile.h"

#include <memory>

using namespace ProjectFileFormat;

bool ProjectFileHeader::isCurrent() const
{
    return mark == QChar(CurrentMark) && version == ProjectVersion;
}

bool ProjectFileHeader::lacksAdapterCodes() const
{
    return mark == QChar(EarlierMark) && version == ProjectVersion;
}

bool ProjectFileHeader::hasSystems() const
{
    return !mark.isNull() && version == ProjectVersion;
}

bool ProjectFileContents::regionalWarningDue() const
{
    // Due only when the file's separator differs from the system's and the detected one is neither
    // '.' nor ','.
    return separator != systemSeparator && detectedSeparator != QLatin1Char('.')
           && detectedSeparator != QLatin1Char(',');
}

QChar DetectDecimalSeparator(QStringView text, QChar separatorInForce)
{
    for (QChar c : text) {
        // Returns the first character that is not a digit, a '-' or the separator in force, for
        // example '.' in "-3.5" while ',' is in force. Returns a null QChar when there is none.
        const bool numberChar = c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!numberChar && c != separatorInForce)
            return c;
    }
    return QChar();
}

ProjectFileHeader ReadProjectHeader(ReaderLines lines, const QString& path)
{
    if (lines.size() == 0)
        throw FileFormatError(ProjectMessages::damagedFile(path, 1, ProjectMessages::fileEnds));
    const QStringView first = lines[0];
    ProjectFileHeader header;
    if (first.startsWith(QChar(CurrentMark)) || first.startsWith(QChar(EarlierMark))) {
        const auto version = ReadInteger(first.mid(1));
        if (!version)
            throw FileFormatError(ProjectMessages::damagedFile(path, 1, ProjectMessages::unknownMark));
        header.mark = first[0];
        header.version = *version;
    } else if (!ReadInteger(first)) {
        throw FileFormatError(ProjectMessages::damagedFile(path, 1, ProjectMessages::unknownMark));
    }
    return header;
}

namespace {

std::unique_ptr<ProjectReader> readerFor(const ProjectFileHeader& header, ReaderLines lines,
                                         const NumberFormat& numbers)
{
    if (header.mark.isNull())
        return std::make_unique<UnmarkedReader>(lines, 0, numbers);
    // A marked file of any version other than ProjectVersion, with either mark, goes to the older
    // reader.
    if (header.hasSystems())
        return std::make_unique<CurrentVersionReader>(lines, 1, numbers);
    return std::make_unique<OlderVersionReader>(lines, 1, numbers);
}

}  // namespace

ProjectFileContents ReadProjectLines(ReaderLines lines, const NumberFormat& numbers, const QString& path)
{
    ProjectFileContents contents;
    contents.header = ReadProjectHeader(lines, path);
    contents.systemSeparator = numbers.decimalSeparator();
    const std::unique_ptr<ProjectReader> reader = readerFor(contents.header, lines, numbers);
    try {
        reader->read(contents.project);
    } catch (const InvalidValuesError&) {
        throw;
    } catch (const FileFormatError& error) {
        throw FileFormatError(ProjectMessages::damagedFile(path, reader->lineNumber(), error.message()));
    }
    contents.separator = reader->decimalSeparator();
    contents.detectedSeparator = reader->detectedSeparator();
    return contents;
}

ProjectFileContents ReadProjectFile(const QString& path, const NumberFormat& numbers)
{
    return ReadProjectLines(TextFile::readLines(path), numbers, path);
}
