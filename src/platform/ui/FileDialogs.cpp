/*
 * Shows Qt open and save dialogs from a "description|patterns|..." filter string. While a
 * FileDialogRecorder is active, the request is recorded and answered by the recorder instead of a
 * dialog. Recorders form a stack through previous_: creating one makes it current and destroying
 * it restores the one before. They must therefore be destroyed in reverse order of creation.
 */
#include "FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

FileDialogRecorder* currentRecorder = nullptr;

std::optional<QString> runDialog(QFileDialog::AcceptMode mode, const QString& filter, const QString& initialName,
                                 QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Overwrites are not confirmed here, so a save caller must handle an existing file itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(qtFileFilter(filter));
    if (QFileInfo(initialName).isDir())
        dialog.setDirectory(initialName);
    else if (!initialName.isEmpty())
        dialog.selectFile(initialName);  // a full path starts the dialog in its folder
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts come in pairs of description and patterns; "Documents|*.doc;*.docx" becomes "Documents
    // (*.doc *.docx)", and an unpaired trailing part is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> AskSaveFileName(const QString& filter, const QString& initialName, QWidget* parent)
{
    if (FileDialogRecorder* recorder = FileDialogRecorder::current())
        return recorder->record(FileDialogRecorder::Kind::Save, filter, initialName);
    return runDialog(QFileDialog::AcceptSave, filter, initialName, parent);
}

std::optional<QString> AskOpenFileName(const QString& filter, const QString& initialName, QWidget* parent)
{
    if (FileDialogRecorder* recorder = FileDialogRecorder::current())
        return recorder->record(FileDialogRecorder::Kind::Open, filter, initialName);
    return runDialog(QFileDialog::AcceptOpen, filter, initialName, parent);
}

FileDialogRecorder::FileDialogRecorder() : previous_(currentRecorder)
{
    currentRecorder = this;
}

FileDialogRecorder::~FileDialogRecorder()
{
    currentRecorder = previous_;
}

FileDialogRecorder* FileDialogRecorder::current()
{
    return currentRecorder;
}

std::optional<QString> FileDialogRecorder::record(Kind kind, const QString& filter, const QString& initialName)
{
    records_.append(Record{kind, filter, initialName});
    // Queued answers are handed out first, in order. After that, with enter_ set, the initial name
    // is returned as if accepted; otherwise the dialog counts as cancelled.
    if (!queued_.isEmpty())
        return queued_.takeFirst();
    return enter_ ? std::optional(initialName) : std::nullopt;
}
