#pragma once

#include <QString>

// One mailbox of a message: an address and an optional display name.
class EmailAddress
{
public:
    EmailAddress() = default;
    explicit EmailAddress(const QString& address, const QString& name = QString());

    QString address() const { return m_address; }
    QString name() const { return m_name; }
    void setAddress(const QString& address) { m_address = address.trimmed(); }
    void setName(const QString& name) { m_name = name; }

    // True when the address can be written into an SMTP command and a
    // header as it is: plain ASCII, no blanks or control characters, no
    // angle brackets or commas, exactly one "@" with text on both sides.
    bool isValid() const;
    static bool isValidAddress(const QString& address);

    // The part after the "@"; empty for an invalid address.
    QString domain() const;

private:
    QString m_address;
    QString m_name;
};
