/*
 * Constructs an IcmInfo under an optional Qt parent; destruction is logged.
 */
#include "IcmInfo.h"

#include <QtDebug>

IcmInfo::IcmInfo(QObject *parent)
    : QObject(parent)
{
}

IcmInfo::~IcmInfo()
{
    qDebug() << "IcmInfo::~IcmInfo";
}
