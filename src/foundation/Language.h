#pragma once

#include <QString>

// One entry of the language list: the code stored in the settings (such as
// "it_IT") and the name shown to the user.
class Language
{
public:
    Language() = default;
    Language(const QString &code, const QString &name) : m_code(code), m_name(name) {}

    QString Code() const { return m_code; }
    QString Name() const { return m_name; }
    void SetCode(const QString &code) { m_code = code; }
    void SetName(const QString &name) { m_name = name; }

    bool operator==(const Language &other) const { return m_code == other.m_code && m_name == other.m_name; }

private:
    QString m_code;
    QString m_name;
};
