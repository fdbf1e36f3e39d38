#pragma once

#include "platform/docx/DocumentOpener.h"

#include <QObject>

#include <chrono>

class QProcess;

// Opens a document file with the application the desktop associates with it, through the
// desktop's opener "xdg-open", or through Qt's desktop services where there is none.
//
// xdg-open tells by its exit status whether it found an application: 3 when there is none for
// the file's type, another non-zero status when the one it found failed. It is watched for a
// while after its start without holding up the window: a failure then, or an opener that cannot
// be started at all, counts as nothing to open the file with. On some desktops xdg-open stays
// until the application it started ends; what it says after that while is the application's
// business, long after the document has been shown, and is not reported.
class DesktopDocumentOpener : public DocumentOpener {
public:
    explicit DesktopDocumentOpener(std::chrono::milliseconds watched = std::chrono::seconds(10));
    ~DesktopDocumentOpener() override;

    void Open(const QString& path, std::function<void()> failed) override;

private:
    void watch(QProcess& opener, std::function<void()> failed) const;

    std::chrono::milliseconds watched_;
    QObject running_;  // the openers started and not yet ended
};
