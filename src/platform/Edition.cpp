/*
 * Holds the fixed settings of the three editions as function-local statics, each built once on its
 * first call and returned by reference, so a reference or pointer to one stays valid for the rest
 * of the program. ofProjectFile compares a path's suffix with each edition's projectExtension,
 * ignoring case, in the order planner, Pelora Quick, QT MAX Quick.
 */
#include "Edition.h"

#include <QFileInfo>

const Edition& Edition::planner()
{
    // The values are given by position, so they must follow the order of the struct's fields. The
    // planner is the only edition that orders indoor models by type and index.
    static const Edition edition{
        EditionId::Planner,
        QStringLiteral("QT MAX Planner"),
        QStringLiteral("QT MAX Planner"),
        QStringLiteral("Help/help.html"),
        QStringLiteral("ppo.ini"),
        QStringLiteral("1.mdb"),
        {QStringLiteral("QT MAX Planner"), QStringLiteral("Tarif_mod"), QStringLiteral("QT MAX Quick")},
        QStringLiteral("ppo"),
        IndoorModelOrder::ByTypeAndIndex,
    };
    return edition;
}

// The program is "Pelora Quick" in its title, its caption and its message boxes; only the guard
// looks for the older program's "PELora Quick".
const Edition& Edition::peloraQuick()
{
    static const Edition edition{
        EditionId::PeloraQuick,
        QStringLiteral("Pelora Quick"),
        QStringLiteral("Pelora Quick"),
        QStringLiteral("Help/help_qck.html"),
        QStringLiteral("ppq.ini"),
        QStringLiteral("2.mdb"),
        {QStringLiteral("kivquick"), QStringLiteral("Tarif_mod"), QStringLiteral("PELora Quick")},
        QStringLiteral("rqk"),
        IndoorModelOrder::ByModel,
    };
    return edition;
}

const Edition& Edition::qtmaxQuick()
{
    // It shares ppq.ini and the help file with Pelora Quick, and 1.mdb and the guard titles with
    // the planner.
    static const Edition edition{
        EditionId::QtMaxQuick,
        QStringLiteral("QT MAX Quick"),
        QStringLiteral("QT MAX Quick"),
        QStringLiteral("Help/help_qck.html"),
        QStringLiteral("ppq.ini"),
        QStringLiteral("1.mdb"),
        {QStringLiteral("QT MAX Planner"), QStringLiteral("Tarif_mod"), QStringLiteral("QT MAX Quick")},
        QStringLiteral("ppq"),
        IndoorModelOrder::ByModel,
    };
    return edition;
}

const Edition* Edition::ofProjectFile(const QString& path)
{
    // suffix() is the part after the last dot, so "job.v2.PPQ" gives "PPQ" and matches QT MAX
    // Quick. A name without a dot gives an empty suffix, which matches no edition.
    const QString extension = QFileInfo(path).suffix();
    for (const Edition* edition : {&planner(), &peloraQuick(), &qtmaxQuick()})
        if (extension.compare(edition->projectExtension, Qt::CaseInsensitive) == 0)
            return edition;
    return nullptr;
}
