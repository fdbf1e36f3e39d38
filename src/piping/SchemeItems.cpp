/*
 * Keeps chosen items merged by code in first-added order, and writes codes and quantities as two
 * ';'-joined texts in the same order, so the nth code goes with the nth quantity.
 */
#include "SchemeItems.h"

#include <QStringList>

void SchemeItems::add(const QString& code, double quantity)
{
    if (!code.isEmpty()) {
        for (Item& item : items_) {
            if (item.code == code) {
                item.quantity += quantity;
                return;
            }
        }
    }
    // Reached for an empty code or one not listed yet; the new entry goes last.
    items_.push_back({code, quantity});
}

QString SchemeItems::codesText() const
{
    QStringList codes;
    for (const Item& item : items_)
        codes << item.code;
    return codes.join(QLatin1Char(';'));
}

QString SchemeItems::quantitiesText(const NumberFormat& numbers) const
{
    QStringList quantities;
    for (const Item& item : items_)
        quantities << numbers.toText(item.quantity);
    return quantities.join(QLatin1Char(';'));
}
