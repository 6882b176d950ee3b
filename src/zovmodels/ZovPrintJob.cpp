/*
 * Makes print jobs and copies them in two ways. Duplicate gives a new QObject job with a fresh
 * UUID id and the same parent. ToData gives a plain value for a print run. Both copy the same
 * fields, so a field added to the job must be added to both, and to ZovPrintJobData.
 */
#include "ZovPrintJob.h"

#include <QUuid>

ZovPrintJob::ZovPrintJob(QObject *parent)
    : QObject(parent)
{
}

ZovPrintJob::ZovPrintJob(QString id, QObject *parent)
    : QObject(parent)
    , m_id(std::move(id))
{
}

QString ZovPrintJob::NewId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

ZovPrintJob *ZovPrintJob::Duplicate() const
{
    // The copy takes the original's parent, so whatever QObject owns the original also owns it.
    // The id is never copied.
    auto *copy = new ZovPrintJob(NewId(), parent());
    copy->m_printerSerialNumber = m_printerSerialNumber;
    copy->m_imagePath = m_imagePath;
    copy->m_patternImagePath = m_patternImagePath;
    copy->m_printerModel = m_printerModel;
    copy->m_media = m_media;
    copy->m_originalMedia = m_originalMedia;
    copy->m_duplex = m_duplex;
    copy->m_overcoat = m_overcoat;
    copy->m_iccProfile = m_iccProfile;
    copy->m_layout = m_layout;
    copy->m_front = m_front;
    copy->m_highResolution = m_highResolution;
    copy->m_highDensity = m_highDensity;
    copy->m_decurl = m_decurl;
    copy->m_demo = m_demo;
    return copy;
}

ZovPrintJobData ZovPrintJob::ToData() const
{
    ZovPrintJobData d;
    // Unlike Duplicate, ToData keeps the id.
    d.id = m_id;
    d.printerSerialNumber = m_printerSerialNumber;
    d.imagePath = m_imagePath;
    d.patternImagePath = m_patternImagePath;
    d.printerModel = m_printerModel;
    d.media = m_media;
    d.originalMedia = m_originalMedia;
    d.duplex = m_duplex;
    d.overcoat = m_overcoat;
    d.iccProfile = m_iccProfile;
    d.layout = m_layout;
    d.front = m_front;
    d.highResolution = m_highResolution;
    d.highDensity = m_highDensity;
    d.decurl = m_decurl;
    d.demo = m_demo;
    return d;
}
