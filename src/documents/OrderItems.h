#pragma once

#include "platform/Edition.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QString>

#include <vector>

class Catalogue;

// One line of the equipment order: what is ordered and how many.
struct OrderItem {
    QString text;
    QString quantity;

    friend bool operator==(const OrderItem&, const OrderItem&) = default;
};

// The lines of the equipment order, in this order:
//   - the outdoor units of the systems that have one: a combined unit by its module models (read
//     from the catalogue's VRVoutS row of the model), a single unit by its own model;
//   - the indoor units of every system (the planner's slot by slot);
//   - the accessories: every option code whose quantity is above 0 and which begins with '2',
//     a size family ("25" or "30" with the size in characters 3-4) under its code with "00"
//     there, in the order of first appearance, with the quantities of a code added up over all
//     systems. The text is the catalogue's Model of the code (its first Opzii row); a code the
//     catalogue does not name shows the code itself.
// A model or code listed before counts on its first line. Model counts are whole numbers, the
// accessories' sums are written in the number format. Catalogue failures throw CatalogueError;
// a quantity that is not a number throws UserError naming the system, the code and the quantity.
std::vector<OrderItem> OrderItemList(Catalogue& catalogue, const Project& project, EditionId edition,
                                     const NumberFormat& numbers);
