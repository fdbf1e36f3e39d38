#include "platform/docx/ui/DesktopDocumentOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

DesktopDocumentOpener::DesktopDocumentOpener(std::chrono::milliseconds watched) : watched_(watched) {}

// Openers still running when the program ends (those that wait for their application) are
// ended without a word; the application they started goes on.
DesktopDocumentOpener::~DesktopDocumentOpener()
{
    for (QProcess* opener : running_.findChildren<QProcess*>()) {
        opener->disconnect();
        opener->kill();
        opener->waitForFinished(1000);
    }
}

void DesktopDocumentOpener::Open(const QString& path, std::function<void()> failed)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)) && failed)
            failed();
        return;
    }
    auto* opener = new QProcess(&running_);
    opener->setProgram(program);
    opener->setArguments({QFileInfo(path).absoluteFilePath()});  // a path, never taken for an option
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    watch(*opener, std::move(failed));
    opener->start();
}

// A failure is reported once, and only while the opener is watched; the opener goes when it ends.
void DesktopDocumentOpener::watch(QProcess& opener, std::function<void()> failed) const
{
    auto report = std::make_shared<std::function<void()>>(std::move(failed));
    const auto fail = [report] {
        if (*report)
            std::exchange(*report, nullptr)();
    };
    QTimer::singleShot(watched_, &opener, [report] { *report = nullptr; });
    QObject::connect(&opener, &QProcess::errorOccurred, &opener, [&opener, fail](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;  // a crash ends it too, reported with its end
        fail();
        opener.deleteLater();
    });
    QObject::connect(&opener, &QProcess::finished, &opener, [&opener, fail](int status, QProcess::ExitStatus exit) {
        if (exit != QProcess::NormalExit || status != 0)
            fail();
        opener.deleteLater();
    });
}
