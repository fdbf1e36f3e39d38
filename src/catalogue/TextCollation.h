#pragma once

#include <QStringView>

struct sqlite3;

// The order in which the catalogue sorts and compares texts, as Access does: letters compare
// without regard to case, and Cyrillic letters follow the Russian alphabet (Ё right after Е).
// Blanks and punctuation come first, then digits, then Latin letters, then Cyrillic letters,
// then everything else by code point.
int CompareCatalogueText(QStringView a, QStringView b);

// The name under which the order is registered on every catalogue connection; query texts
// name it in their COLLATE clauses.
inline constexpr char CatalogueCollationName[] = "CATALOGUE_TEXT";

// Registers the order on an SQLite connection. Returns false when SQLite refuses.
bool RegisterCatalogueCollation(sqlite3* connection);
