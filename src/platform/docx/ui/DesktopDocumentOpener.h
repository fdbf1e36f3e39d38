#pragma once

#include "platform/docx/DocumentOpener.h"

// Opens a document file with the application the desktop associates with it.
class DesktopDocumentOpener : public DocumentOpener {
public:
    bool Open(const QString& path) override;
};
