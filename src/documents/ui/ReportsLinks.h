#pragma once

#include <QString>

class ProgressDisplay;
class QImage;

// What the reports tab asks of the rest of the main window: the project's file name and path (the
// save dialogs' preset and starting folder), the logo of the report headers and its change, the progress window and the
// order e-mail dialog. The main window implements it by forwarding each call to what owns the
// value or the window.
class ReportsLinks {
public:
    virtual ~ReportsLinks() = default;

    virtual QString projectName() const = 0;  // ProjectName; empty when the project has no file
    virtual QString projectPath() const = 0;  // ProjectPath; empty when the project has no file
    virtual QString logoPath() const = 0;     // LogoPath

    // The progress window, used through a ProgressScope with the operation's text: the main
    // window takes no input while a document is written.
    virtual ProgressDisplay& progress() = 0;

    // Makes the picture at the path (already read as `logo`) the logo of the report headers: the
    // settings file is rewritten with the path, then LogoPath and the preview change. Throws
    // FileError when the settings file cannot be written; then nothing has changed.
    virtual void changeLogo(const QString& path, const QImage& logo) = 0;

    // Opens the order e-mail dialog, whose message carries the order document at the path.
    virtual void showOrderMailDialog(const QString& documentPath) = 0;
};
