#pragma once

#include "Project.h"

#include <QString>

// The three report-header texts (project, customer, executor).
struct ReportTexts {
    QString project, customer, executor;
};

// The header texts are the project's, not one system's: every system keeps the same three, which
// the project file writes into each system block.
void StoreReportTexts(Project& project, const ReportTexts& texts);
