#include "platform/docx/DocumentViewer.h"

#include "platform/Errors.h"
#include "platform/docx/DocxPackage.h"
#include "platform/docx/WordDocument.h"
#include "platform/docx/messages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

bool DocumentViewer::ShowSaved(const WordDocument& document)
{
    if (document.FullName().isEmpty())
        return false;
    opener_.Open(document.FullName(), {});
    return true;
}

namespace {

const QString UnsavedPattern = QStringLiteral("Документ*.docx");
constexpr int UnsavedKeptDays = 7;

QString unsavedName(int number)
{
    return QStringLiteral("Документ%1.docx").arg(number);
}

}  // namespace

void DocumentViewer::ShowUnsaved(const WordDocument& document)
{
    if (!QDir().mkpath(unsavedFolder_))
        throw FileError(DocxMessages::writeFailed(QDir(unsavedFolder_).filePath(unsavedName(1))));
    removeOldUnsaved();
    const QString path = freeUnsavedName();
    WriteDocxPackage(document.templatePath(), path, document.body());
    opener_.Open(path, {});
}

// Only the documents this viewer names are removed, never another file of the folder.
void DocumentViewer::removeOldUnsaved() const
{
    const QDateTime oldest = QDateTime::currentDateTime().addDays(-UnsavedKeptDays);
    const QDir folder(unsavedFolder_);
    for (const QFileInfo& file : folder.entryInfoList({UnsavedPattern}, QDir::Files)) {
        if (file.lastModified() < oldest)
            QFile::remove(file.absoluteFilePath());
    }
}

// The first name that no file in the folder has: a document still open from an earlier run is
// never written over.
QString DocumentViewer::freeUnsavedName() const
{
    const QDir folder(unsavedFolder_);
    int number = 1;
    while (folder.exists(unsavedName(number)))
        ++number;
    return folder.filePath(unsavedName(number));
}
