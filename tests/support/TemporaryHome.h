#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// While it lives, HOME names a fresh folder of its own, with an empty "Documents" folder in it
// unless asked not to, so that the folders the programs propose are known whatever the machine
// holds.
class TemporaryHome {
public:
    explicit TemporaryHome(bool withDocuments = true);
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString path() const { return dir_.path(); }
    QString documents() const { return dir_.filePath(QStringLiteral("Documents")); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};
