/*
 * Takes the text after the last ';', cutting it and that ';' from the list.
 */
#include "ListFromEnd.h"

QString ListFromEnd::takeLast()
{
    const qsizetype separator = rest_.lastIndexOf(QLatin1Char(';'));
    if (separator < 0)
        return std::exchange(rest_, QString());
    QString item = rest_.mid(separator + 1);
    rest_.truncate(separator);
    return item;
}
