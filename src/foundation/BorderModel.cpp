/*
 * The constructor stores only the name; destruction is logged to debug output.
 */
#include "BorderModel.h"

#include <QtDebug>

BorderModel::BorderModel(const QString &name, QObject *parent)
    : QObject(parent), m_name(name)
{
}

BorderModel::~BorderModel()
{
    qDebug() << "BorderModel::~BorderModel";
}
