#pragma once

#include <QObject>
#include <QString>

// Writes the properties declared by an object's own class as XML elements and
// reads them back. The root element is named by the class information
// "XmlName" (the class name when there is none); each property becomes one
// child element of the same name, in declaration order.
class XmlConverter : public QObject
{
    Q_OBJECT

public:
    XmlConverter();

    static QString ObjectToXml(const QObject &object, bool withDeclaration);
    static bool XmlToObject(const QString &xml, QObject *object);
};
