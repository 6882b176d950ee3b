#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// What the ICC tab shows of one profile file: its name inside the printer
// key's folder, its modification date and its ICC description. Date and
// description stay empty when the profile information could not be read.
class IcmInfo : public QObject
{
    Q_OBJECT

public:
    explicit IcmInfo(QObject *parent = nullptr);
    ~IcmInfo() override;

    QString FileName() const { return m_fileName; }
    void SetFileName(const QString &value) { m_fileName = value; }
    QDateTime Date() const { return m_date; }
    void SetDate(const QDateTime &value) { m_date = value; }
    QString Description() const { return m_description; }
    void SetDescription(const QString &value) { m_description = value; }

private:
    QString m_fileName;
    QDateTime m_date;
    QString m_description;
};

Q_DECLARE_METATYPE(IcmInfo *)
