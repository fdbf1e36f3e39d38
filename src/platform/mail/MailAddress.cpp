/*
 * Accepts an address only when it has a single '@' with text on both sides and every character is
 * printable ASCII outside the set that would end an address or header.
 */
#include "MailAddress.h"

namespace {

bool isAllowed(QChar c)
{
    static const QString forbidden = QStringLiteral("<>()[],;:\\\"");
    return c.unicode() > 0x20 && c.unicode() < 0x7f && !forbidden.contains(c);
}

}  // namespace

bool IsPlainMailAddress(const QString& address)
{
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    // at <= 0 rejects a missing '@' (-1) and a leading one; "a@" fails because '@' is the last
    // character, and "a@b@c" fails on the count.
    if (at <= 0 || at == address.size() - 1 || address.count(QLatin1Char('@')) != 1)
        return false;
    for (const QChar c : address) {
        if (!isAllowed(c))
            return false;
    }
    return true;
}
