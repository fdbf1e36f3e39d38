#pragma once

#include <QString>
#include <QStringView>

// Lists of 7-character option codes joined by ';' (no ';' after the last), the form of a
// system's option list and of the items a piping computation chose.

// The number of items: 0 for an empty text; a separator after the last item counts one more.
int CountCodeItems(const QString& list, QChar separator = QLatin1Char(';'));

// Item k (from 1) that is followed by a separator; empty when there are fewer such items.
// Callers add a separator to the end of the list first. For k ≤ 0 `item` is left as it is.
void GetListItem(const QString& list, int k, QChar separator, QString& item);
QString ListItem(const QString& list, int k);  // item k of a list, with the separator added

// Puts the code in front of the first item greater than it in byte order (after equal ones), or
// at the end; into an empty list as its only item. Byte order is that of the codes' Windows-1251
// form, the form the project files keep them in.
void InsertCodeSorted(QString& list, const QString& code);

// The kinds of option code: a kit (7th character '5') whose items the piping computation
// chooses; a size family (a kit beginning "25" or "30") whose members carry their size in
// characters 3-4; membership of a family (characters 1, 2, 5, 6 and 7 equal).
bool IsKitCode(QStringView code);
bool IsFamilyCode(QStringView code);
bool BelongsToFamily(QStringView code, QStringView family);
int FamilySize(QStringView code);  // characters 3-4 as a number; −1 when they are not two digits

// Sorts the codes of a list in byte order, equal codes keeping their order, with the quantities
// at the same positions moving along (a code without a quantity gets an empty one).
void SortCodesWithQuantities(QString& codes, QString& quantities);
