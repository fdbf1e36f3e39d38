#include "platform/docx/DocumentViewer.h"

#include "platform/Errors.h"
#include "platform/docx/DocxPackage.h"
#include "platform/docx/WordDocument.h"
#include "platform/docx/messages.h"

bool DocumentViewer::ShowSaved(const WordDocument& document)
{
    return !document.FullName().isEmpty() && opener_.Open(document.FullName());
}

bool DocumentViewer::ShowUnsaved(const WordDocument& document)
{
    const QString path = folder_.filePath(QStringLiteral("Документ%1.docx").arg(++unsavedCount_));
    if (!folder_.isValid())
        throw FileError(DocxMessages::writeFailed(path));
    WriteDocxPackage(document.templatePath(), path, document.body());
    return opener_.Open(path);
}
