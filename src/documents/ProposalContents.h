#pragma once

#include "ReportContext.h"

#include <QString>

#include <vector>

// A distinct unit model of the project: what it is ("Наружный блок" or the indoor type), the
// price of its first unit, how many units of it the systems hold and their sum (the count times
// the price of the model's last unit).
struct ProposalModelRow {
    QString kind;
    QString model;
    double price = 0;
    int count = 0;
    double sum = 0;
};

// An option row as the catalogue returned it, with the quantity the systems list for its code
// (none when no listed code matched the row).
struct ProposalOptionRow {
    QString name;
    QString model;
    double price = 0;
    QString code;
    double quantity = 0;
    bool counted = false;
};

// What the proposal table shows: the models (outdoor models first, then indoor), the option
// rows in catalogue order, how many distinct options the systems list (the rows reserved for
// them) and the sums of the systems' stored prices and options totals.
struct ProposalContents {
    std::vector<ProposalModelRow> models;
    std::vector<ProposalOptionRow> options;
    int OptionCount = 0;
    double SumMain = 0;
    double SumOptions = 0;
};

// Gathers the contents from the project and the catalogue. Throws UserError when a quantity of
// an option list is not a number or a returned option has no name or no price; a failing query
// throws CatalogueError.
ProposalContents CollectProposalContents(ReportContext& context);
