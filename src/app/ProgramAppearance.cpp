/*
 * Sets how the programs look and speak. It installs Qt's Russian texts and the program font for
 * the whole application, and formats clock times with the locale's long format minus its time
 * zone.
 */
#include "ProgramAppearance.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTime>
#include <QTranslator>

#include <memory>

QTranslator* InstallQtRussianTexts()
{
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Loads the "qtbase" translation for Russian from Qt's translations folder. If loading or
    // installing fails, the unique_ptr deletes the translator on return.
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)
        || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    // Parented to the application so it is deleted with it; release() then hands it over without
    // the unique_ptr deleting it.
    translator->setParent(QCoreApplication::instance());
    return translator.release();
}

void UseProgramFont()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

// Drops every run of the zone letter 't' outside quoted text, with the blanks that set it apart.
QString TimeFormatWithoutZone(const QString& format)
{
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('t')) {
            // A run such as "tttt" counts as one zone field and is dropped whole.
            while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t'))
                ++i;
            // Blanks written before the zone go with it, e.g. "h:mm:ss t" gives "h:mm:ss".
            while (result.endsWith(QLatin1Char(' ')))
                result.chop(1);
            // Blanks after the zone are skipped only when nothing came before it, e.g. "t HH:mm"
            // gives "HH:mm". Quote marks are kept, so quoted text survives as written.
            while (i + 1 < format.size() && format[i + 1] == QLatin1Char(' ') && result.isEmpty())
                ++i;
            continue;
        }
        result += c;
    }
    return result.trimmed();
}

QString LongTimeText(const QLocale& locale, const QTime& time)
{
    return locale.toString(time, TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}
