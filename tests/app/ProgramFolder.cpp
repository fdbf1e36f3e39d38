/*
 * Builds a throwaway program folder under a QTemporaryDir. The constructor copies the edition's
 * catalogue, the pictures and the document template from VRF_PROGRAM_DIR, and writes the settings
 * file, a plain blue 16×16 logo and a generated help page. environment() then points a start at
 * this folder, at its data folder and at a cache folder beside it, and sends documents to the
 * recording opener.
 */
#include "ProgramFolder.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// A help page with a section for every help context.
QByteArray helpPage()
{
    QByteArray html = "<html><body>";
    // One heading with id "ctxN" per context, each followed by 40 paragraphs so the sections lie
    // well apart on the page.
    for (int context : {4, 6, 7, 8, 9, 10})
        html += "<h2 id=\"ctx" + QByteArray::number(context) + "\">Section " + QByteArray::number(context)
                + "</h2>" + QByteArray(40, '\n').replace('\n', "<p>text</p>");
    return html + "<a href=\"javascript:alert(1)\">bad</a><a href=\"https://example.org/\">web</a></body></html>";
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folders first; a file that cannot be opened is left unwritten without
    // notice.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

}  // namespace

ProgramFolder::ProgramFolder(const Edition& edition, const QString& settingsFirstLine) : edition_(edition)
{
    QDir().mkpath(programDir());
    // QFile::copy neither overwrites nor reports failure here; the result is not checked.
    QFile::copy(QDir(VRF_PROGRAM_DIR).filePath(edition.catalogueFile), path(edition.catalogueFile));
    TextFile::writeLines(path(edition.settingsFile), {settingsFirstLine, QString()});
    QDir().mkpath(path("Bmp"));
    for (const char* picture : {"Bmp/undo_.bmp", "Bmp/redo_.bmp", "Bmp/vormak_z.bmp"})
        QFile::copy(QDir(VRF_PROGRAM_DIR).filePath(picture), path(picture));
    QImage logo(16, 16, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    logo.save(path("Bmp/VORMAK.bmp"), "BMP");
    writeFile(path(edition.helpFile), helpPage());
    QFile::copy(QDir(VRF_PROGRAM_DIR).filePath("1.docx"), path("1.docx"));
}

QString ProgramFolder::path(const QString& relative) const { return QDir(programDir()).filePath(relative); }

void ProgramFolder::writeOwnSettings(const QString& newsUrl)
{
    writeFile(path("vrf.ini"), "[news]\nurl=" + newsUrl.toUtf8() + "\n[support]\nemail=help@example.ru\n");
}

void ProgramFolder::removeSettingsFile() { QFile::remove(path(edition_.settingsFile)); }

StartupEnvironment ProgramFolder::environment() const
{
    StartupEnvironment environment;
    environment.programDir = programDir();
    environment.dataDir = dataDir();
    environment.cacheDir = dir_.filePath("cache");
    // Points into this object, so the environment must not outlive the folder; documents is
    // mutable so this const method can hand it out.
    environment.documentOpener = &documents;
    return environment;
}
