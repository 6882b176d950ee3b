#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

class QXmlStreamReader;

// Writes the properties declared by an object's own class as XML elements and
// reads them back. The root element is named by the class information
// "XmlName" (the class name when there is none); each property becomes one
// child element of the same name, in declaration order.
//
// Reading streams the text once and builds no tree. Only the shape the
// writer makes is taken: a root whose children hold text or attributes, no
// elements of their own. Anything else (an element inside a value, more
// elements or attributes than an object's file needs, a document type
// declaration) is refused with the reason before any property is touched,
// so that a hostile file costs no more than reading its bytes once.
class XmlConverter : public QObject
{
    Q_OBJECT

public:
    XmlConverter();

    // Most child elements of one object's element (the settings have some
    // fifty properties; elements of other versions are skipped, and count).
    static const int s_maxChildElements;
    // Most attributes of one element (a colour has three, a rectangle four).
    static const int s_maxAttributes;

    static QString ObjectToXml(const QObject &object, bool withDeclaration);
    // False, the object unchanged, when the text is not well-formed XML or
    // is refused; *reason then says why, *refused tells a refusal (a shape
    // the writer never makes) from text that is not XML at all.
    static bool XmlToObject(const QString &xml, QObject *object, QString *reason = nullptr,
                            bool *refused = nullptr);

    // What a text holds for the properties of one class, read without an
    // object of it (so on any thread), to be put in force later by
    // ApplyValues: property index and value in declaration order; the
    // properties the text lacks are not there (they keep their value).
    struct Values
    {
        const QMetaObject *meta = nullptr;
        QList<QPair<int, QVariant>> properties;
    };
    // As XmlToObject, into values of the class meta describes.
    static bool XmlToValues(const QString &xml, const QMetaObject *meta, Values *values, QString *reason = nullptr,
                            bool *refused = nullptr);
    // Writes the values into the object, which must be of their class
    // (false, the object unchanged, otherwise). Quick: no text is read.
    static bool ApplyValues(QObject *object, const Values &values);
    // Every property the object's own class declares, as it holds them now.
    static Values ValuesOf(const QObject &object);

    // Reads the element at whose start the reader stands, up to its end
    // element, into the object (null: checked only). On a refusal the
    // reader is stopped with an error and false comes back with the reason;
    // the object is then unchanged. For files that hold several objects.
    // Strict (with an object): only what the writer makes for the object's
    // class is taken, each of its properties at most once, with the
    // attributes of its type alone; any other element or attribute refuses
    // the element (a file of another version is not read this way).
    static bool ReadObjectElement(QXmlStreamReader &reader, QObject *object, QString *reason = nullptr,
                                  bool strict = false);

    // Before a reader made on the text reads it: stops it with the reason
    // when a tag has more attributes than an element may have or the text
    // has a document type declaration (the reader would spend seconds on
    // such a tag, and expand declarations, before it hands them over).
    static void CheckTags(QXmlStreamReader &reader, const QString &xml);

    // The same count of a text's tags, as its bytes (UTF-8) come, a piece
    // at a time: for a file that is streamed to the reader, so that what
    // is refused is refused at its first bytes that are not the writer's
    // shape, before the rest is read. With `textInValuesOnly`, text other
    // than white space directly inside the root (beside the objects'
    // elements, where the writer puts none) is refused too.
    class TagScan
    {
    public:
        explicit TagScan(bool textInValuesOnly = false)
            : m_textInValuesOnly(textInValuesOnly)
        {
        }
        // Scans the next bytes; false once something is refused (Why()),
        // and from then on.
        bool Feed(const char *data, qint64 size);
        // Why the scan refused, as CheckTags says it; empty when it did not.
        QString Why() const;
        // Text found where none belongs, its first bytes (empty: none).
        QByteArray StrayText() const { return m_stray; }

    private:
        enum State { Text, Open, Tag, EndTag, Comment, CData, Pi };
        const bool m_textInValuesOnly;
        State m_state = Text;
        int m_depth = 0;
        int m_attributes = 0;
        char m_quote = 0;
        char m_last = 0;
        char m_beforeLast = 0;
        bool m_nameDone = false;
        QByteArray m_head;    // what follows "<", until the kind of tag is known
        QByteArray m_name;    // the tag's name, at most 64 bytes
        QByteArray m_stray;
        bool m_doctype = false;
        bool m_wide = false;
    };

    // Why the reader stopped, for a log or a message: its error with the
    // line and column.
    static QString ReaderProblem(const QXmlStreamReader &reader);
};
