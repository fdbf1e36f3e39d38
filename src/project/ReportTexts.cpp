/*
 * Overwrites the three report texts of every system with the same values, replacing whatever each
 * system held.
 */
#include "ReportTexts.h"

void StoreReportTexts(Project& project, const ReportTexts& texts)
{
    for (TSystema& system : project.Systems) {
        system.ProjectText = texts.project;
        system.CustomerText = texts.customer;
        system.ExecutorText = texts.executor;
    }
}
