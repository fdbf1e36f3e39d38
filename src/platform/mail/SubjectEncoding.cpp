#include "SubjectEncoding.h"

#include <QStringEncoder>

QString EncodeSubjectHeader(const QString& text)
{
    QStringEncoder toWindows1251("windows-1251");
    QByteArray bytes = toWindows1251.encode(text);
    bytes.replace('\x1a', '?');  // the codec's substitute for a character it cannot hold
    return QStringLiteral("=?Windows-1251?B?") + QString::fromLatin1(bytes.toBase64()) + QStringLiteral("?=");
}
