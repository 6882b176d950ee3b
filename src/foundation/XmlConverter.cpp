/*
 * Turns the properties that an object's own class declares into XML and back. ObjectToXml builds a
 * QDomDocument. Reading streams with QXmlStreamReader instead: CheckTags scans the bytes first,
 * collectObject takes each child's text and attributes into a CapturedMap, capturedValues converts
 * them into a Values list, and ApplyValues writes that list. Each refusal goes through raiseError,
 * which stops the reader with a CustomError that tells it apart from malformed XML.
 * ReadObjectElement runs the same collection on one element of a longer stream.
 */
#include "XmlConverter.h"

#include "ColorRGBSetting.h"

#include <QDomDocument>
#include <QHash>
#include <QMetaObject>
#include <QMetaProperty>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTime>
#include <QXmlStreamReader>
#include <QtDebug>

namespace {

const char *const s_colorTypeName = "ColorRGBSetting";

bool isColorProperty(const QMetaProperty &property)
{
    // The colour type is a custom one, so it is recognised by its exact registered type name.
    return qstrcmp(property.typeName(), s_colorTypeName) == 0;
}

bool isEnumProperty(const QMetaProperty &property)
{
    // Covers enumerations registered with the meta-object system as well as other types whose meta
    // type is flagged as an enumeration.
    return property.isEnumType() || (property.metaType().flags() & QMetaType::IsEnumeration);
}

QString rootNameOf(const QMetaObject *meta)
{
    // Starts at classInfoOffset, so only the object's own class can rename the root; an "XmlName"
    // of a base class is ignored.
    for (int i = meta->classInfoOffset(); i < meta->classInfoCount(); ++i) {
        const QMetaClassInfo info = meta->classInfo(i);
        if (qstrcmp(info.name(), "XmlName") == 0)
            return QString::fromUtf8(info.value());
    }
    return QString::fromLatin1(meta->className());
}

QString doubleText(double value)
{
    // Uses sixteen significant digits in the shortest form, so 0.5 gives "0.5" and 1.0/3 gives
    // "0.3333333333333333".
    return QString::number(value, 'g', 16);
}

double doubleAttribute(const QXmlStreamAttributes &attributes, const QString &name)
{
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    // A missing or unreadable attribute reads as 0, so a colour element without "g" gives g = 0.
    return ok ? value : 0.0;
}

int intAttribute(const QXmlStreamAttributes &attributes, const QString &name)
{
    bool ok = false;
    const int value = attributes.value(name).toInt(&ok);
    return ok ? value : 0;
}

// One child element of an object's element as it was read: its text (the
// parts that are not only white space, as a tree of the document would keep
// them) and its attributes.
struct Captured
{
    QString text;
    QXmlStreamAttributes attributes;
};

using CapturedMap = QHash<QString, Captured>;

bool refuse(QXmlStreamReader &reader, const QString &why)
{
    // After raiseError the reader reports atEnd, so every reading loop stops. Returning false lets
    // callers write "return refuse(...)".
    reader.raiseError(why);
    return false;
}

// The reader compares each attribute of a tag with those before it: a tag of
// some ten thousand attributes takes seconds before the reader hands it over.
// So the text's tags are counted first, in one pass (XmlConverter::TagScan):
// the first tag with more attributes than an element may have, or a
// document type declaration (never taken), is refused before the reader
// reads it.

bool tooManyAttributes(QXmlStreamReader &reader)
{
    // Returns true when it refused. This is checked again here for readers that CheckTags or
    // TagScan did not see first.
    if (reader.attributes().size() <= XmlConverter::s_maxAttributes)
        return false;
    return !refuse(reader, XmlConverter::tr("The element \"%1\" has more than %2 attributes.")
                               .arg(reader.qualifiedName().toString())
                               .arg(XmlConverter::s_maxAttributes));
}

// The attributes the writer gives a property's element: a colour's three,
// a rectangle's four, none for a value written as text.
QStringList attributesWritten(const QMetaProperty &property)
{
    if (isColorProperty(property))
        return {QStringLiteral("r"), QStringLiteral("g"), QStringLiteral("b")};
    if (property.metaType().id() == QMetaType::QRect)
        return {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"), QStringLiteral("height")};
    return {};
}

// Strict reading: an element the writer would never make for the class (a
// name that is none of its properties, a property given twice, an
// attribute the property's element never has).
bool notWritten(QXmlStreamReader &reader, const QMetaObject *meta, const QString &root, const QSet<QString> &seen)
{
    // indexOfProperty gives -1 for an unknown name. An index below propertyOffset is an inherited
    // property, such as objectName, which the writer does not write either.
    const QString name = reader.qualifiedName().toString();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < meta->propertyOffset())
        return !refuse(reader, XmlConverter::tr("The element \"%1\" holds \"%2\", which the station never writes "
                                                "there.")
                                   .arg(root, name.left(64)));
    // seen holds the names already taken, so a second element of the same property is refused.
    if (seen.contains(name))
        return !refuse(reader, XmlConverter::tr("The element \"%1\" holds \"%2\" more than once.").arg(root, name));
    // A property written as text allows no attributes at all, so <interval unit="s"> is refused.
    const QStringList allowed = attributesWritten(meta->property(index));
    for (const QXmlStreamAttribute &attribute : reader.attributes()) {
        if (!allowed.contains(attribute.qualifiedName()))
            return !refuse(reader, XmlConverter::tr("The element \"%1\" has the attribute \"%2\", which the station "
                                                    "never writes.")
                                       .arg(name, attribute.qualifiedName().toString().left(64)));
    }
    return false;
}

// From the start of an object's element to its end: the first child of each
// property's name, by name. Refuses (reader stopped with the reason) what the
// writer never makes; strict (with a class), also any element or attribute
// the writer would not make for that class.
bool collectObject(QXmlStreamReader &reader, const QMetaObject *meta, CapturedMap *found, bool strict = false)
{
    if (tooManyAttributes(reader))
        return false;
    const QString root = reader.qualifiedName().toString();
    // The writer gives the root no attributes, so in strict mode any attribute on it refuses the
    // element.
    if (strict && meta && !reader.attributes().isEmpty())
        return refuse(reader, XmlConverter::tr("The element \"%1\" has the attribute \"%2\", which the station never "
                                               "writes.")
                                  .arg(root, reader.attributes().first().qualifiedName().toString().left(64)));
    QSet<QString> seen;
    int children = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Every child counts, including names that match no property, so child 513 refuses the
            // object.
            if (++children > XmlConverter::s_maxChildElements)
                return refuse(reader, XmlConverter::tr("The element \"%1\" holds more than %2 elements.")
                                          .arg(root)
                                          .arg(XmlConverter::s_maxChildElements));
            if (tooManyAttributes(reader))
                return false;
            if (strict && meta && notWritten(reader, meta, root, seen))
                return false;
            const QString name = reader.qualifiedName().toString();
            // The name is recorded only after the strict check has let the element through.
            seen.insert(name);
            Captured value;
            value.attributes = reader.attributes();
            bool open = true;
            // Reads the value up to its end tag. Text pieces separated by comments are joined, so
            // "<a>1<!--c-->2</a>" gives "12". Pieces made only of white space are dropped.
            while (open && !reader.atEnd()) {
                switch (reader.readNext()) {
                case QXmlStreamReader::Characters:
                    if (!reader.isWhitespace())
                        value.text += reader.text();
                    break;
                case QXmlStreamReader::EndElement:
                    open = false;
                    break;
                case QXmlStreamReader::StartElement:
                    return refuse(reader, XmlConverter::tr("The element \"%1\" holds the element \"%2\"; a value "
                                                           "holds text only.")
                                              .arg(name, reader.qualifiedName().toString()));
                case QXmlStreamReader::EntityReference:
                    return refuse(reader, XmlConverter::tr("The entity \"%1\" is not taken.")
                                              .arg(reader.name().toString()));
                default:
                    break; // comments and processing instructions
                }
            }
            // Still open means the reader stopped, on an error or at the end, before this child's
            // end tag.
            if (open)
                return false;
            // Keeps the first element of each known name, and later duplicates are dropped. With a
            // null meta nothing is stored, and the element is only checked.
            if (meta && !found->contains(name) && meta->indexOfProperty(name.toLatin1().constData()) >= 0)
                found->insert(name, value);
            break;
        }
        // Each child's end tag was used up in the inner loop, so this end tag closes the object's
        // own element.
        case QXmlStreamReader::EndElement:
            return true;
        case QXmlStreamReader::EntityReference:
            return refuse(reader, XmlConverter::tr("The entity \"%1\" is not taken.").arg(reader.name().toString()));
        default:
            break; // blanks between the elements, comments
        }
    }
    // The text ended before the object's end tag, and the reader has an error set.
    return false;
}

// Text of an element's value for the types written as element text.
QString valueText(const QMetaProperty &property, const QVariant &value)
{
    if (isEnumProperty(property)) {
        // Enumerations are stored by number, never by key name.
        bool ok = false;
        // toInt fails for some enumeration variants, so they are converted to int instead; if
        // neither works, 0 is written.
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
        // Qt::ISODate writes "HH:mm:ss" without milliseconds.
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
        // Text that is not a number reads as value 0 of the enumeration.
        int number = text.trimmed().toInt(&ok);
        if (!ok)
            number = 0;
        // When the enumeration has the size of int, the variant is built from the int's bytes in
        // the enumeration's own meta type. Otherwise it goes through convert, and a failed
        // conversion gives an invalid variant.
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
        // Only empty text, "false" or "0" (in any case) read as false, so "no" and "off" read as
        // true.
        const QString lower = text.toLower();
        return !(text.isEmpty() || lower == QLatin1String("false") || lower == QLatin1String("0"));
    }
    case QMetaType::Int: {
        const int v = text.toInt(&ok);
        // An invalid variant makes capturedValues skip the property, so the object keeps its
        // current value.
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
        // The form with milliseconds is tried first, so "12:30:05.250" keeps its 250 ms. The plain
        // "12:30:05" form is the fallback.
        const QTime t = QTime::fromString(text.trimmed(), Qt::ISODateWithMs);
        if (t.isValid())
            return t;
        const QTime plain = QTime::fromString(text.trimmed(), Qt::ISODate);
        return plain.isValid() ? QVariant(plain) : QVariant();
    }
    default: {
        // Other types go through QVariant's conversion from QString, and a failed conversion gives
        // an invalid variant.
        QVariant value(text);
        if (!value.convert(property.metaType()))
            return QVariant();
        return value;
    }
    }
}

} // namespace

// TagScan and collectObject share these limits, so a streamed file and one read whole are held to
// the same counts.
const int XmlConverter::s_maxChildElements = 512;
const int XmlConverter::s_maxAttributes = 16;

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

    // Starting at propertyOffset leaves out inherited properties, objectName among them.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(&object);
        QDomElement element = document.createElement(QString::fromLatin1(property.name()));
        root.appendChild(element);

        if (property.metaType().id() == QMetaType::QStringList) {
            // The list's items are joined with ";" into one text, which capturedValues splits
            // again at ";".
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

    // The elements are indented by one space per level.
    return document.toString(1);
}

namespace {

XmlConverter::Values capturedValues(const QMetaObject *meta, const CapturedMap &found)
{
    XmlConverter::Values values;
    values.meta = meta;
    // Walks the class's own properties in declaration order, so Values keeps that order whatever
    // order the file used.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());

        const auto match = found.constFind(name);
        if (match == found.constEnd()) {
            qDebug().noquote() << "XmlConverter::XmlToObject property: " + name + " not present in the xml";
            continue;
        }
        const QString &text = match->text;
        const QXmlStreamAttributes &attributes = match->attributes;

        QVariant value;
        if (property.metaType().id() == QMetaType::QStringList) {
            // An empty element stands for an empty list.
            value = text.isEmpty() ? QStringList() : text.split(QLatin1Char(';'));
        } else if (isColorProperty(property)) {
            value = QVariant::fromValue(ColorRGBSetting(doubleAttribute(attributes, QStringLiteral("r")),
                                                        doubleAttribute(attributes, QStringLiteral("g")),
                                                        doubleAttribute(attributes, QStringLiteral("b"))));
        } else if (property.metaType().id() == QMetaType::QRect) {
            // Each missing rectangle attribute becomes 0, so <r x="5"/> gives a rectangle at (5,
            // 0) of size 0 by 0.
            value = QRect(intAttribute(attributes, QStringLiteral("x")), intAttribute(attributes, QStringLiteral("y")),
                          intAttribute(attributes, QStringLiteral("width")),
                          intAttribute(attributes, QStringLiteral("height")));
        } else {
            value = valueFromText(property, text);
        }

        // Only valid values are listed, so ApplyValues touches nothing the text could not supply.
        if (value.isValid())
            values.properties.append(qMakePair(i, value));
    }
    return values;
}

} // namespace

bool XmlConverter::ReadObjectElement(QXmlStreamReader &reader, QObject *object, QString *reason, bool strict)
{
    CapturedMap found;
    // The reader is also stopped when it is not at a start element, so a caller reading on sees
    // the error.
    if (!reader.isStartElement())
        refuse(reader, tr("An element was expected."));
    else if (collectObject(reader, object ? object->metaObject() : nullptr, &found, strict) && !reader.hasError()) {
        if (object)
            ApplyValues(object, capturedValues(object->metaObject(), found));
        return true;
    }
    if (reason)
        *reason = ReaderProblem(reader);
    return false;
}

void XmlConverter::CheckTags(QXmlStreamReader &reader, const QString &xml)
{
    // The scan counts bytes, so it runs on the UTF-8 form rather than on the QString's UTF-16.
    const QByteArray bytes = xml.toUtf8();
    TagScan scan;
    // Raising the error before the first readNext makes the reader report atEnd at once, so
    // XmlToValues never reads the text.
    if (!scan.Feed(bytes.constData(), bytes.size()))
        refuse(reader, scan.Why());
}

// Reads one byte at a time, and the state, head, quote and depth carry over between calls. A tag
// split across two pieces is therefore counted as one.
bool XmlConverter::TagScan::Feed(const char *data, qint64 size)
{
    static const QByteArray comment("!--");
    static const QByteArray cdata("![CDATA[");
    // Once something is refused, the loop runs no more, so every later call returns false at once.
    for (qint64 i = 0; i < size && !m_doctype && !m_wide && m_stray.isEmpty(); ++i) {
        const char c = data[i];
        switch (m_state) {
        case Text:
            if (c == '<') {
                m_state = Open;
                m_head.clear();
            } else if (m_textInValuesOnly && m_depth == 1 && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
                // Its first bytes (of those at hand) name it.
                for (qint64 j = i; j < size && j < i + 16 && data[j] != '<'; ++j)
                    m_stray.append(data[j]);
            }
            break;
        case Open:
            m_head.append(c);
            // The first byte after "<" decides the kind of tag. After "!" the scan waits until the
            // head matches or leaves both prefixes: "<!-" stays open, while "<!D" counts as a
            // document type declaration.
            if (m_head.startsWith('?')) {
                m_state = Pi;
            } else if (m_head.startsWith('/')) {
                m_state = EndTag;
            } else if (m_head.startsWith('!')) {
                if (m_head == comment)
                    m_state = Comment;
                else if (m_head == cdata)
                    m_state = CData;
                else if (!comment.startsWith(m_head) && !cdata.startsWith(m_head))
                    m_doctype = true; // a document type declaration
            } else {
                m_state = Tag;
                m_attributes = 0;
                m_quote = 0;
                m_name.clear();
                m_nameDone = false;
                --i; // the tag's first byte, read as the tag's
            }
            // "<!" and "<?" are not counted as the last bytes of a comment
            // or an instruction.
            m_beforeLast = m_last = 0;
            continue;
        case Tag:
            if (!m_nameDone) {
                // The name is cut at white space, ">" or "/", and at 64 bytes; it only serves
                // Why's message.
                if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '>' || c == '/' || m_name.size() >= 64)
                    m_nameDone = true;
                else
                    m_name.append(c);
            }
            // Quotes are tracked so that "=" or ">" inside a value is not counted: <a x='p=q'> has
            // one attribute.
            if (m_quote) {
                if (c == m_quote)
                    m_quote = 0;
            } else if (c == '"' || c == '\'') {
                m_quote = c;
            } else if (c == '=') {
                // Each "=" outside quotes counts as one attribute, so the seventeenth one sets
                // m_wide.
                if (++m_attributes > s_maxAttributes)
                    m_wide = true;
            } else if (c == '>') {
                m_state = Text;
                // A "/" just before ">", as in <a/>, closes the element at once and leaves the
                // depth unchanged.
                if (m_last != '/')
                    ++m_depth;
            }
            break;
        case EndTag:
            if (c == '>') {
                m_state = Text;
                // Clamped at 0, so a stray end tag cannot push later text to a wrong depth.
                m_depth = qMax(0, m_depth - 1);
            }
            break;
        case Comment:
            if (c == '>' && m_last == '-' && m_beforeLast == '-')
                m_state = Text;
            break;
        case CData:
            if (c == '>' && m_last == ']' && m_beforeLast == ']')
                m_state = Text;
            break;
        case Pi:
            if (c == '>' && m_last == '?')
                m_state = Text;
            break;
        }
        m_beforeLast = m_last;
        m_last = c;
    }
    return !m_doctype && !m_wide && m_stray.isEmpty();
}

QString XmlConverter::TagScan::Why() const
{
    // Stray text gives an empty reason here; StrayText returns its bytes.
    if (m_doctype)
        return tr("A document type declaration is not taken.");
    if (m_wide)
        return tr("The element \"%1\" has more than %2 attributes.")
            .arg(QString::fromUtf8(m_name))
            .arg(s_maxAttributes);
    return QString();
}

QString XmlConverter::ReaderProblem(const QXmlStreamReader &reader)
{
    if (!reader.hasError())
        return QString();
    // A line number of 0 gives the error message alone.
    if (reader.lineNumber() == 0)
        return reader.errorString();
    return tr("%1 (line %2, column %3)").arg(reader.errorString()).arg(reader.lineNumber()).arg(reader.columnNumber());
}

bool XmlConverter::XmlToValues(const QString &xml, const QMetaObject *meta, Values *values, QString *reason,
                               bool *refused)
{
    if (refused)
        *refused = false;
    QXmlStreamReader reader(xml);
    // Without namespace processing, "p:x" keeps its qualified name and is compared with property
    // names as written.
    reader.setNamespaceProcessing(false);
    CheckTags(reader, xml);
    CapturedMap found;
    bool root = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // One root only: a second one is an error of the reader.
            root = true;
            // collectObject reads the root through its end tag and stops the reader on a refusal.
            // An error ends the loop, because atEnd turns true.
            collectObject(reader, meta, &found);
            break;
        case QXmlStreamReader::DTD:
            // A second line of defence, should a declaration get past the scan.
            refuse(reader, tr("A document type declaration is not taken."));
            break;
        case QXmlStreamReader::EntityReference:
            refuse(reader, tr("The entity \"%1\" is not taken.").arg(reader.name().toString()));
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || !root) {
        // CustomError comes only from raiseError, that is from a refusal by this code. Any other
        // error means the text is not well-formed XML.
        if (reader.error() == QXmlStreamReader::CustomError) {
            qDebug().noquote() << "XmlConverter::XmlToObject refused:" << ReaderProblem(reader);
            if (refused)
                *refused = true;
        } else
            qDebug() << "XmlConverter::XmlToObject parsing error";
        if (reason)
            *reason = reader.hasError() ? ReaderProblem(reader) : tr("The text holds no XML element.");
        return false;
    }
    // *values is written only on success, so on failure the caller's list is left as it was.
    if (values && meta)
        *values = capturedValues(meta, found);
    return true;
}

bool XmlConverter::XmlToObject(const QString &xml, QObject *object, QString *reason, bool *refused)
{
    Values values;
    // Everything is read and converted before the object is touched, so a refusal leaves it
    // unchanged.
    if (!XmlToValues(xml, object ? object->metaObject() : nullptr, &values, reason, refused))
        return false;
    if (object)
        ApplyValues(object, values);
    return true;
}

bool XmlConverter::ApplyValues(QObject *object, const Values &values)
{
    // The match must be exact, so values read for a base class are refused on an object of a
    // subclass.
    if (!object || object->metaObject() != values.meta)
        return false;
    for (const auto &[index, value] : values.properties)
        values.meta->property(index).write(object, value);
    return true;
}

XmlConverter::Values XmlConverter::ValuesOf(const QObject &object)
{
    Values values;
    values.meta = object.metaObject();
    // Takes every own property, whatever its type, so ApplyValues can later put this snapshot back
    // in force.
    for (int i = values.meta->propertyOffset(); i < values.meta->propertyCount(); ++i)
        values.properties.append(qMakePair(i, values.meta->property(i).read(&object)));
    return values;
}
