#pragma once

#include <QString>

// What the reports tab asks of the rest of the main window: the project's file name (the save
// dialog's preset), the logo of the report headers and the progress window. The main window
// implements it by forwarding each call to what owns the value or the window.
class ReportsLinks {
public:
    virtual ~ReportsLinks() = default;

    virtual QString projectName() const = 0;  // ProjectName; empty when the project has no file
    virtual QString logoPath() const = 0;     // LogoPath

    // The progress window with the given text at 0: begin disables the main window and shows
    // it; end enables the main window and hides it.
    virtual void beginReportProgress(const QString& text) = 0;
    virtual void stepReportProgress(int position) = 0;
    virtual void endReportProgress() = 0;
};
