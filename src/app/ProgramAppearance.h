#pragma once

#include <QString>

class QLocale;
class QTime;
class QTranslator;

// How every program of the family looks and speaks, whatever the desktop and the user's locale.

// Loads Qt's own Russian texts (the standard buttons "Да", "Нет", "Отмена" and the file
// dialogs) from the translations installed with Qt, which the application then owns. Null when
// they are not installed: the standard dialogs then stay in English.
QTranslator* InstallQtRussianTexts();

// The programs' font: DejaVu Sans, 9 points, which the programs install with them. The pages'
// controls are placed in pixels and sized to their texts in this font; a desktop's own font
// (larger, or wider) would cut them.
void UseProgramFont();

// The format of the clock: the locale's long time format without its time zone.
QString TimeFormatWithoutZone(const QString& format);
QString LongTimeText(const QLocale& locale, const QTime& time);
