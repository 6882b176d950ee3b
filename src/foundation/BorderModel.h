/*
 * A plain Qt value holder whose Q_PROPERTY list exposes every field through the meta-object, so an
 * XML reader or writer can get and set it by property name. Getters return copies and setters
 * assign directly. Setters emit nothing, since no property declares a NOTIFY signal. Only the name
 * is set at construction; everything else keeps the defaults below.
 */
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

// One border frame or partial-matte pattern of one print size: its name,
// whether it is applied, and the landscape ("horizontal") and portrait
// ("vertical") image with its pixel size and the window for the photo.
// Stored by the repository as one "Border" element of the size's borders.xml.
class BorderModel : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("XmlName", "Border")
    Q_PROPERTY(bool isEnabled READ IsEnabled WRITE SetEnabled)
    Q_PROPERTY(bool isPartialMattePattern READ IsPartialMattePattern WRITE SetIsPartialMattePattern)
    Q_PROPERTY(QString name READ Name WRITE SetName)
    Q_PROPERTY(QString horizontalImagePath READ HorizontalImagePath WRITE SetHorizontalImagePath)
    Q_PROPERTY(int horizontalImageWidth READ HorizontalImageWidth WRITE SetHorizontalImageWidth)
    Q_PROPERTY(int horizontalImageHeight READ HorizontalImageHeight WRITE SetHorizontalImageHeight)
    Q_PROPERTY(QRect horizontalImageHole READ HorizontalImageHole WRITE SetHorizontalImageHole)
    Q_PROPERTY(QString verticalImagePath READ VerticalImagePath WRITE SetVerticalImagePath)
    Q_PROPERTY(int verticalImageWidth READ VerticalImageWidth WRITE SetVerticalImageWidth)
    Q_PROPERTY(int verticalImageHeight READ VerticalImageHeight WRITE SetVerticalImageHeight)
    Q_PROPERTY(QRect verticalImageHole READ VerticalImageHole WRITE SetVerticalImageHole)

public:
    // Either argument may be left out; a parent, when given, owns and deletes the object as
    // QObject does.
    explicit BorderModel(const QString &name = QString(), QObject *parent = nullptr);
    ~BorderModel() override;

    bool IsEnabled() const { return m_isEnabled; }
    // Setters accept any value without checking, and no other field changes with them.
    void SetEnabled(const bool &value) { m_isEnabled = value; }
    bool IsPartialMattePattern() const { return m_isPartialMattePattern; }
    void SetIsPartialMattePattern(const bool &value) { m_isPartialMattePattern = value; }
    QString Name() const { return m_name; }
    void SetName(const QString &value) { m_name = value; }

    QString HorizontalImagePath() const { return m_horizontalImagePath; }
    void SetHorizontalImagePath(const QString &value) { m_horizontalImagePath = value; }
    int HorizontalImageWidth() const { return m_horizontalImageWidth; }
    void SetHorizontalImageWidth(const int &value) { m_horizontalImageWidth = value; }
    int HorizontalImageHeight() const { return m_horizontalImageHeight; }
    void SetHorizontalImageHeight(const int &value) { m_horizontalImageHeight = value; }
    QRect HorizontalImageHole() const { return m_horizontalImageHole; }
    // The hole is stored as given; nothing here checks that it lies within the image's width and
    // height.
    void SetHorizontalImageHole(const QRect &value) { m_horizontalImageHole = value; }

    QString VerticalImagePath() const { return m_verticalImagePath; }
    void SetVerticalImagePath(const QString &value) { m_verticalImagePath = value; }
    int VerticalImageWidth() const { return m_verticalImageWidth; }
    void SetVerticalImageWidth(const int &value) { m_verticalImageWidth = value; }
    int VerticalImageHeight() const { return m_verticalImageHeight; }
    void SetVerticalImageHeight(const int &value) { m_verticalImageHeight = value; }
    QRect VerticalImageHole() const { return m_verticalImageHole; }
    void SetVerticalImageHole(const QRect &value) { m_verticalImageHole = value; }

private:
    bool m_isEnabled = false;
    bool m_isPartialMattePattern = false;
    QString m_name;
    QString m_horizontalImagePath;
    // Width and height start at -1 rather than 0, so a model whose size was never set can be told
    // apart from one with a zero size.
    int m_horizontalImageWidth = -1;
    int m_horizontalImageHeight = -1;
    // The hole starts at the origin with zero width and height, which QRect reports as empty.
    QRect m_horizontalImageHole{ 0, 0, 0, 0 };
    QString m_verticalImagePath;
    int m_verticalImageWidth = -1;
    int m_verticalImageHeight = -1;
    QRect m_verticalImageHole{ 0, 0, 0, 0 };
};
