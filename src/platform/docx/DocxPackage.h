#pragma once

#include "platform/docx/DocumentModel.h"

#include <QString>

// Writes the body as a .docx package: a copy of the template package whose main document is
// replaced by the body, with the body's pictures added to it (their files, relationships and
// content type). The package is made in memory and written to a temporary file beside the
// target, which replaces the target only when complete. Throws FileError when the template
// cannot be read as a package or the file cannot be written.
void WriteDocxPackage(const QString& templatePath, const QString& path, const docx::Body& body);
// The same for a body the writer takes over: each run of its sections is let go as soon as its
// text is written, while the sections after it are still being written on the worker threads.
void WriteDocxPackage(const QString& templatePath, const QString& path, docx::Body&& body);

// True when the template can be read as a package with the parts a document is built on.
bool IsUsableDocxTemplate(const QString& templatePath);
