#pragma once

#include <QList>
#include <QString>

#include <optional>

class QWidget;

// File dialogs as the program asks them: a filter in the form "Описание|*.ext" (pairs of a
// description and ';'-separated patterns, all joined by '|') and a preset file name, which may
// be a full path (the dialog then starts in its folder) or a folder. The dialogs never ask
// themselves whether to overwrite a file: the callers ask with their own texts.

// The path the user chose to save to, or nothing when the dialog was cancelled.
std::optional<QString> AskSaveFileName(const QString& filter, const QString& initialName, QWidget* parent = nullptr);
// The file the user chose to open, or nothing when the dialog was cancelled.
std::optional<QString> AskOpenFileName(const QString& filter, const QString& initialName = {},
                                       QWidget* parent = nullptr);

// "Документ Word|*.docx|Все|*.*" as Qt writes it: "Документ Word (*.docx);;Все (*.*)".
QString qtFileFilter(const QString& filter);

// For tests: while an instance lives, file dialogs are recorded instead of shown and answered
// from the queued answers (a path, or nothing for Cancel), then with Cancel, or, after
// answerWithEnter(), with the name each dialog proposes, as a user pressing Enter. A new recorder
// hides the previous one until it is destroyed.
class FileDialogRecorder {
public:
    enum class Kind { Save, Open };
    struct Record {
        Kind kind;
        QString filter;       // as the caller gave it
        QString initialName;
    };

    FileDialogRecorder();
    ~FileDialogRecorder();
    FileDialogRecorder(const FileDialogRecorder&) = delete;
    FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

    void queueAnswer(std::optional<QString> path) { queued_.append(std::move(path)); }
    void answerWithEnter() { enter_ = true; }
    const QList<Record>& records() const { return records_; }

    static FileDialogRecorder* current();
    std::optional<QString> record(Kind kind, const QString& filter, const QString& initialName);

private:
    FileDialogRecorder* previous_;
    QList<Record> records_;
    QList<std::optional<QString>> queued_;
    bool enter_ = false;
};
