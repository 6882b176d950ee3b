#pragma once

#include <QString>

// One entry of the region list: the code stored in the settings (it names the
// colour-profile package) and the name shown to the user.
class Region
{
public:
    Region() = default;
    Region(const QString &code, const QString &name) : m_code(code), m_name(name) {}

    QString Code() const { return m_code; }
    QString Name() const { return m_name; }
    void SetCode(const QString &code) { m_code = code; }
    void SetName(const QString &name) { m_name = name; }

    bool operator==(const Region &other) const { return m_code == other.m_code && m_name == other.m_name; }

private:
    QString m_code;
    QString m_name;
};
