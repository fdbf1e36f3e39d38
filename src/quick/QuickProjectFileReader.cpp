/*
 * Reads a quick project file's lines into a QuickProjectFileContents. The header is read and its
 * version checked first. QuickProjectReader then reads the systems, starting with the user's
 * decimal separator and switching to the one it detects. The reader's separators are copied out
 * afterwards so the caller can decide on the regional warning.
 */
#include "QuickProjectFileReader.h"

#include "QuickProjectFileFormat.h"
#include "QuickProjectReader.h"
#include "messages.h"
#include "project/ProjectFileError.h"
#include "project/ProjectLineCodecs.h"
#include "project/messages.h"
#include "platform/TextFile.h"

using namespace QuickProjectFileFormat;

bool QuickProjectFileHeader::isCurrentVersion() const
{
    return version == ProjectVersion;
}

bool QuickProjectFileHeader::isPreviousVersion() const
{
    return version == PrevProjectVersion;
}

bool QuickProjectFileHeader::lacksAdapterCodes() const
{
    return mark == QChar(EarlierMark);
}

// Warns only when the file's separator differs from the user's and the detected one is neither '.'
// nor ','. A file read wholly in the user's separator never warns.
bool QuickProjectFileContents::regionalWarningDue() const
{
    return separator != systemSeparator && detectedSeparator != QLatin1Char('.')
           && detectedSeparator != QLatin1Char(',');
}

namespace QuickProjectFile {

// The mark is whatever character comes first; only the version after it matters.
QuickProjectFileHeader ReadHeader(const QStringList& lines, const QString& path)
{
    if (lines.isEmpty() || lines.first().isEmpty())
        throw FileFormatError(ProjectMessages::damagedFile(path, 1, ProjectMessages::fileEnds));
    const QString& first = lines.first();
    // For "#1408" the mark is '#' and the text "1408" gives version 1408. A first line such as "#"
    // or "#abc" gives no number and is refused.
    const auto version = ReadInteger(QStringView(first).mid(1));
    if (!version)
        throw FileFormatError(ProjectMessages::damagedFile(path, 1, ProjectMessages::unknownMark));
    return QuickProjectFileHeader{first[0], *version};
}

QuickProjectFileContents ReadLines(const QStringList& lines, const NumberFormat& numbers, const QString& path)
{
    QuickProjectFileContents contents;
    contents.header = ReadHeader(lines, path);
    // Only 1408 and 1407 are read. The mark plays no part in this test.
    if (!contents.header.isCurrentVersion() && !contents.header.isPreviousVersion())
        throw FileFormatError(ProjectMessages::damagedFile(path, 1, QuickMessages::UnknownVersion));
    // This is recorded before reading, because the reader may switch to the file's own separator.
    contents.systemSeparator = numbers.decimalSeparator();
    QuickProjectReader reader(lines, numbers);
    try {
        reader.readProject(contents.project);
    } catch (const InvalidValuesError&) {
        // InvalidValuesError passes on unchanged, without the file and line.
        throw;
    } catch (const FileFormatError& error) {
        // Any other format error is thrown again with the path and the line the reader had
        // reached.
        throw FileFormatError(ProjectMessages::damagedFile(path, reader.lineNumber(), error.message()));
    }
    contents.separator = reader.decimalSeparator();
    contents.detectedSeparator = reader.detectedSeparator();
    return contents;
}

QuickProjectFileContents ReadFile(const QString& path, const NumberFormat& numbers)
{
    return ReadLines(TextFile::readLines(path), numbers, path);
}

}  // namespace QuickProjectFile
