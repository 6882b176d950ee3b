/*
 * Holds one mailbox, with the address trimmed as it is stored, and checks whether the address can
 * go into SMTP commands and headers unchanged.
 */
#include "EmailAddress.h"

EmailAddress::EmailAddress(const QString& address, const QString& name)
    : m_address(address.trimmed())
    , m_name(name)
{
}

bool EmailAddress::isValid() const
{
    return isValidAddress(m_address);
}

bool EmailAddress::isValidAddress(const QString& address)
{
    // A reverse or forward path holds at most 256 octets with its brackets.
    if (address.isEmpty() || address.size() > 254)
        return false;
    // Every accepted character lies in 0x21 to 0x7e, so the size in characters equals the size in
    // octets.
    for (const QChar c : address) {
        const ushort u = c.unicode();
        if (u <= 0x20 || u >= 0x7f)
            return false;
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char(','))
            return false;
    }
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    // "@x" and "x@" fail here; the first and last "@" then coincide only when there is one.
    if (at <= 0 || at == address.size() - 1)
        return false;
    return address.indexOf(QLatin1Char('@')) == at;
}

QString EmailAddress::domain() const
{
    if (!isValid())
        return QString();
    return m_address.mid(m_address.indexOf(QLatin1Char('@')) + 1);
}
