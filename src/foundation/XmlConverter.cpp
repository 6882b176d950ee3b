#include "XmlConverter.h"

#include "ColorRGBSetting.h"

#include <QDomDocument>
#include <QMetaObject>
#include <QMetaProperty>
#include <QRect>
#include <QStringList>
#include <QTime>
#include <QtDebug>

namespace {

const char *const s_colorTypeName = "ColorRGBSetting";

bool isColorProperty(const QMetaProperty &property)
{
    return qstrcmp(property.typeName(), s_colorTypeName) == 0;
}

bool isEnumProperty(const QMetaProperty &property)
{
    return property.isEnumType() || (property.metaType().flags() & QMetaType::IsEnumeration);
}

QString rootNameOf(const QMetaObject *meta)
{
    for (int i = meta->classInfoOffset(); i < meta->classInfoCount(); ++i) {
        const QMetaClassInfo info = meta->classInfo(i);
        if (qstrcmp(info.name(), "XmlName") == 0)
            return QString::fromUtf8(info.value());
    }
    return QString::fromLatin1(meta->className());
}

QString doubleText(double value)
{
    return QString::number(value, 'g', 16);
}

double doubleAttribute(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const double value = element.attribute(name).toDouble(&ok);
    return ok ? value : 0.0;
}

int intAttribute(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const int value = element.attribute(name).toInt(&ok);
    return ok ? value : 0;
}

// Text of an element's value for the types written as element text.
QString valueText(const QMetaProperty &property, const QVariant &value)
{
    if (isEnumProperty(property)) {
        // Enumerations are stored by number, never by key name.
        bool ok = false;
        int number = value.toInt(&ok);
        if (!ok) {
            QVariant copy = value;
            number = copy.convert(QMetaType::fromType<int>()) ? copy.toInt() : 0;
        }
        return QString::number(number);
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QTime:
        return value.toTime().toString(Qt::ISODate);
    case QMetaType::Double:
    case QMetaType::Float:
        return doubleText(value.toDouble());
    default:
        return value.toString();
    }
}

// The value read from an element's text, converted to the property's type;
// an invalid variant when the text cannot be converted.
QVariant valueFromText(const QMetaProperty &property, const QString &text)
{
    if (isEnumProperty(property)) {
        bool ok = false;
        int number = text.trimmed().toInt(&ok);
        if (!ok)
            number = 0;
        if (property.metaType().sizeOf() == int(sizeof(int)))
            return QVariant(property.metaType(), &number);
        QVariant asInt(number);
        return asInt.convert(property.metaType()) ? asInt : QVariant();
    }

    const int typeId = property.metaType().id();
    bool ok = false;
    switch (typeId) {
    case QMetaType::QString:
        return text;
    case QMetaType::Bool: {
        const QString lower = text.toLower();
        return !(text.isEmpty() || lower == QLatin1String("false") || lower == QLatin1String("0"));
    }
    case QMetaType::Int: {
        const int v = text.toInt(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case QMetaType::UInt: {
        const uint v = text.toUInt(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case QMetaType::LongLong: {
        const qlonglong v = text.toLongLong(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case QMetaType::ULongLong: {
        const qulonglong v = text.toULongLong(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case QMetaType::Double: {
        const double v = text.toDouble(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case QMetaType::QTime: {
        const QTime t = QTime::fromString(text.trimmed(), Qt::ISODateWithMs);
        if (t.isValid())
            return t;
        const QTime plain = QTime::fromString(text.trimmed(), Qt::ISODate);
        return plain.isValid() ? QVariant(plain) : QVariant();
    }
    default: {
        QVariant value(text);
        if (!value.convert(property.metaType()))
            return QVariant();
        return value;
    }
    }
}

} // namespace

XmlConverter::XmlConverter()
    : QObject(nullptr)
{
}

QString XmlConverter::ObjectToXml(const QObject &object, bool withDeclaration)
{
    const QMetaObject *meta = object.metaObject();

    QDomDocument document;
    if (withDeclaration)
        document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                                  QStringLiteral("version=\"1.0\"")));

    QDomElement root = document.createElement(rootNameOf(meta));
    document.appendChild(root);

    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(&object);
        QDomElement element = document.createElement(QString::fromLatin1(property.name()));
        root.appendChild(element);

        if (property.metaType().id() == QMetaType::QStringList) {
            element.appendChild(document.createTextNode(value.toStringList().join(QLatin1Char(';'))));
        } else if (isColorProperty(property)) {
            const ColorRGBSetting color = value.value<ColorRGBSetting>();
            element.setAttribute(QStringLiteral("r"), doubleText(color.r));
            element.setAttribute(QStringLiteral("g"), doubleText(color.g));
            element.setAttribute(QStringLiteral("b"), doubleText(color.b));
        } else if (property.metaType().id() == QMetaType::QRect) {
            const QRect rect = value.toRect();
            element.setAttribute(QStringLiteral("x"), QString::number(rect.x()));
            element.setAttribute(QStringLiteral("y"), QString::number(rect.y()));
            element.setAttribute(QStringLiteral("width"), QString::number(rect.width()));
            element.setAttribute(QStringLiteral("height"), QString::number(rect.height()));
        } else {
            element.appendChild(document.createTextNode(valueText(property, value)));
        }
    }

    return document.toString(1);
}

bool XmlConverter::XmlToObject(const QString &xml, QObject *object)
{
    QDomDocument document;
    if (!document.setContent(xml)) {
        qDebug() << "XmlConverter::XmlToObject parsing error";
        return false;
    }
    if (!object)
        return true;

    const QMetaObject *meta = object->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());

        const QDomNodeList matches = document.elementsByTagName(name);
        if (matches.isEmpty()) {
            qDebug().noquote() << "XmlConverter::XmlToObject property: " + name + " not present in the xml";
            continue;
        }
        const QDomElement element = matches.at(0).toElement();
        const QString text = element.text();

        QVariant value;
        if (property.metaType().id() == QMetaType::QStringList) {
            // An empty element stands for an empty list.
            value = text.isEmpty() ? QStringList() : text.split(QLatin1Char(';'));
        } else if (isColorProperty(property)) {
            value = QVariant::fromValue(ColorRGBSetting(doubleAttribute(element, QStringLiteral("r")),
                                                        doubleAttribute(element, QStringLiteral("g")),
                                                        doubleAttribute(element, QStringLiteral("b"))));
        } else if (property.metaType().id() == QMetaType::QRect) {
            value = QRect(intAttribute(element, QStringLiteral("x")), intAttribute(element, QStringLiteral("y")),
                          intAttribute(element, QStringLiteral("width")),
                          intAttribute(element, QStringLiteral("height")));
        } else {
            value = valueFromText(property, text);
        }

        if (value.isValid())
            property.write(object, value);
    }
    return true;
}
