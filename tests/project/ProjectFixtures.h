#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The hand-made project files of tests/fixtures/projects (see the README there).
namespace ProjectFixtures {

QByteArray bytes(const QString& name);
QStringList lines(const QString& name);  // decoded from Windows-1251

}  // namespace ProjectFixtures
