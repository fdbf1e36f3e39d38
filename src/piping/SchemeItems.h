#pragma once

#include "platform/NumberFormat.h"

#include <QString>

#include <vector>

// The items a piping computation chooses, in the order first added. Adding a code already
// listed adds to its quantity; an empty code is never matched and always makes a new entry.
class SchemeItems {
public:
    void add(const QString& code, double quantity);

    // The codes joined by ';' and the quantities in the general number form, joined the same way.
    QString codesText() const;
    QString quantitiesText(const NumberFormat& numbers) const;

private:
    struct Item {
        QString code;
        double quantity = 0;
    };
    std::vector<Item> items_;
};
