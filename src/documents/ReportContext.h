#pragma once

#include "ReportLogo.h"
#include "heatgain/RoomLoadTerms.h"
#include "platform/Edition.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QImage>
#include <QString>

#include <functional>
#include <map>
#include <utility>

class Catalogue;
class WordDocument;

// The four values of every report's header table, as the reports tab holds them: "Проект",
// "Заказчик", "Исполнитель" and "Дата".
struct ReportHeaderTexts {
    QString project;
    QString customer;
    QString executor;
    QString date;
};

// The reports ticked on the reports tab, in the order they are written. The quick editions
// offer the first three and the piping schemes only.
struct ReportBoxes {
    bool proposal = false;              // CB2
    bool systemsSpecification = false;  // CB3
    bool optionsSpecification = false;  // CB4
    bool airExchange = false;           // CB5, planner
    bool heatGainSummary = false;       // CB6, planner
    bool roomSheets = false;            // CB7, planner
    bool pipingSchemes = false;         // CB9 in the planner, CB5 in the quick editions
};

// What a report writer reads and where it writes: the document, at whose insertion point it
// writes; the project; the catalogue (its reports query MS_QOt); the edition; the number format
// of the amounts and capacities; the header values and the logo of the header table (read when
// a header first prints it; none leaves its cell empty); and where a writer reports a problem it
// shows to the user and goes on past (none: the problem is passed over).
struct ReportContext {
    WordDocument& document;
    const Project& project;
    Catalogue& catalogue;
    EditionId edition;
    NumberFormat numbers;
    ReportHeaderTexts header;
    ReportLogo logo;
    std::function<void(const QString& message)> showProblem = {};
    // The rooms' heat-load values computed for this document, by room and sheet mode: the
    // summary and the sheets print the same values.
    std::map<std::pair<int, char16_t>, RoomLoadTerms> roomTerms = {};
    // The font size of the header values, one for every report of the document (the frame sets
    // the size its tightest header needs).
    double headerValueSize = 14;
};
