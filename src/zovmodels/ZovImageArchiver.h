#pragma once

#include "ZovEnums.h"

#include <QDateTime>
#include <QObject>
#include <QString>

// Archive of printed images: moves a printed file to
// <root>/<yyyy.MM.dd>/<print-size name>/<yyyyMMddT-HHmmss-zzz>_<file name>,
// the size name in the unit of the metrics setting.
class ZovImageArchiver : public QObject
{
    Q_OBJECT

public:
    ZovImageArchiver(QObject *parent, QString root);

    QString Root() const { return m_root; }

    // True when the file now stands in the archive. A folder that cannot be
    // made, an existing target or a failed move leave the file in place.
    bool Archive(QString filePath, ZovEnums::ZovMediaSize media);
    // The same at a given moment (one clock reading for folder and name).
    bool Archive(const QString &filePath, ZovEnums::ZovMediaSize media, const QDateTime &now);

private:
    const QString m_root;
};

// The text after the last "." of name; empty when name has no ".".
QString withoutExtension(const QString &name);
