/*
 * Creates or edits one border or partial-matte pattern record for one print size in a
 * window-modal, frameless dialog. The constructor copies the record's name, image file names,
 * sizes and holes into members, and all later editing works on those copies. importImage checks a
 * picked file with checkImage and shows it in an AdjustBorderScene; resizeEvent shows the stored
 * images once the views have a size. Confirm validates with checkName, copies new images into the
 * folder of the chosen name through BorderImageFiles, writes the record and saves the size's list,
 * and only after that deletes files the record no longer uses. A failed copy rolls back the new
 * copies; a failed save also restores the record and the in-memory map.
 */
#include "EditBorderDialog.h"

#include "StationStyle.h"

#include "AdjustBorderScene.h"
#include "BorderImageFiles.h"
#include "BorderModel.h"
#include "DoubleSize.h"
#include "FileDialogHelper.h"
#include "FileSystemHelper.h"
#include "ImagingUtils.h"
#include "LMRepository.h"
#include "QMessageBoxHelper.h"
#include "SizeUtils.h"
#include "WidgetsHelper.h"

#include <QDir>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Everything confirm may change on a record, to put it back when the save
// fails.
struct RecordValues
{
    QString name;
    QString horizontalPath;
    int horizontalWidth = -1;
    int horizontalHeight = -1;
    QRect horizontalHole;
    QString verticalPath;
    int verticalWidth = -1;
    int verticalHeight = -1;
    QRect verticalHole;

    // Snapshot taken in onConfirmButtonClicked before any setter runs; ApplyTo writes every field
    // back, so a failed save leaves the record as it was read here, name included.
    static RecordValues From(const BorderModel *b)
    {
        return {b->Name(),
                b->HorizontalImagePath(),
                b->HorizontalImageWidth(),
                b->HorizontalImageHeight(),
                b->HorizontalImageHole(),
                b->VerticalImagePath(),
                b->VerticalImageWidth(),
                b->VerticalImageHeight(),
                b->VerticalImageHole()};
    }
    void ApplyTo(BorderModel *b) const
    {
        b->SetName(name);
        b->SetHorizontalImagePath(horizontalPath);
        b->SetHorizontalImageWidth(horizontalWidth);
        b->SetHorizontalImageHeight(horizontalHeight);
        b->SetHorizontalImageHole(horizontalHole);
        b->SetVerticalImagePath(verticalPath);
        b->SetVerticalImageWidth(verticalWidth);
        b->SetVerticalImageHeight(verticalHeight);
        b->SetVerticalImageHole(verticalHole);
    }
};

// Icon button from WidgetsHelper, restyled with the page background and hover colours; used for
// the back and confirm buttons at the bottom.
QPushButton *iconButton(const QString &icon, const QString &objectName, QWidget *parent)
{
    QPushButton *button = WidgetsHelper::IconButton(icon, objectName, parent);
    button->setStyleSheet(StationStyle::IconButtonSheet(StationStyle::PageBackground, StationStyle::PageButtonHover));
    return button;
}

} // namespace

// The record is not modified here. border may be null: the dialog then starts empty and confirm
// refuses to save. repository may be null: the images then resolve against an empty folder.
EditBorderDialog::EditBorderDialog(BorderModel *border, ZovEnums::ZovMediaSize size, LMRepository *repository,
                                   QWidget *parent)
    : QDialog(parent)
    , m_border(border)
    , m_mediaSize(size)
    , m_repository(repository)
{
    setStyleSheet(StationStyle::SecondaryDialogStyleSheet(QStringLiteral("EditBorderDialog")));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);
    resize(800, 400);

    // Folder of the record under its current name; the stored image file names are relative to it.
    const QString folder = m_repository && m_border ? m_repository->GetBorderCompletePath(size, m_border->Name())
                                                    : QString();
    // Passed to both scenes: true for a standard border and also when no record was given, false
    // for a pattern.
    const bool border_ = !isPattern();

    auto *layout = new QVBoxLayout(this);
    auto *caption = new QLabel(isPattern() ? tr("Partial Matte Pattern") : tr("Standard Border"), this);
    layout->addWidget(caption);

    // A square size uses one image for both orientations: only the horizontal column is shown, and
    // its Import button fills both sides.
    m_isSquare = ZovEnums::IsSquare(size);
    const QString sizeName = ZovEnums::ZovMediaSizeToString(size);

    auto *header = new QHBoxLayout();
    // An empty stretch cell above the name column keeps the two headers over the two image
    // columns; the three header cells and the three content columns all use stretch 1.
    header->addWidget(new QLabel(QString(), this), 1);
    auto *horizontalHeader = new QLabel(m_isSquare ? tr("%1 Square").arg(sizeName) : tr("%1 Horizontal").arg(sizeName), this);
    auto *verticalHeader = new QLabel(m_isSquare ? QString() : tr("%1 Vertical").arg(sizeName), this);
    for (QLabel *label : {horizontalHeader, verticalHeader}) {
        label->setStyleSheet(QStringLiteral("font-weight: bold"));
        label->setAlignment(Qt::AlignCenter);
        header->addWidget(label, 1);
    }
    layout->addLayout(header);

    auto *content = new QHBoxLayout();
    auto *nameRow = new QHBoxLayout();
    nameRow->setAlignment(Qt::AlignTop);
    nameRow->addWidget(new QLabel(isPattern() ? tr("Pattern Name") : tr("Border Name"), this));
    m_nameEdit = new QLineEdit(m_border ? m_border->Name() : QString(), this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameRow->addWidget(m_nameEdit);
    content->addLayout(nameRow, 1);

    // Working copies: imports change these members, and only confirm writes them to the record.
    // Without a record they stay empty, so checkName asks for both images.
    if (m_border) {
        m_horizontalImageFileName = m_border->HorizontalImagePath();
        m_horizontalImageSize = QSize(m_border->HorizontalImageWidth(), m_border->HorizontalImageHeight());
        m_horizontalImageHole = m_border->HorizontalImageHole();
        m_verticalImageFileName = m_border->VerticalImagePath();
        m_verticalImageSize = QSize(m_border->VerticalImageWidth(), m_border->VerticalImageHeight());
        m_verticalImageHole = m_border->VerticalImageHole();
    }
    m_horizontalImagePath = FileSystemHelper::PathCombine(folder, m_horizontalImageFileName);
    // The stored paths stay fixed; confirm treats a side whose current path differs from its
    // stored path as newly imported.
    m_storedHorizontalImagePath = m_horizontalImagePath;
    m_verticalImagePath = FileSystemHelper::PathCombine(folder, m_verticalImageFileName);
    m_storedVerticalImagePath = m_verticalImagePath;

    const QString contentBoxSheet =
        QStringLiteral("QGraphicsView { background-color: %1; }").arg(QLatin1String(StationStyle::ContentBox));
    auto *horizontalColumn = new QVBoxLayout();
    m_horizontalView = new QGraphicsView(this);
    m_horizontalView->setObjectName(QStringLiteral("horizontalView"));
    m_horizontalView->setFrameShape(QFrame::NoFrame);
    // The light box also before a picture is imported, when the view has
    // no scene yet and shows only its own background.
    m_horizontalView->setBackgroundBrush(QColor(QLatin1String(StationStyle::ContentBox)));
    m_horizontalView->setStyleSheet(contentBoxSheet);
    // The scene is parented to the view but not yet set on it. resizeEvent sets it for a stored
    // image once the view has its size; importImage sets it for a new image.
    m_horizontalScene = new AdjustBorderScene(m_horizontalImagePath, m_horizontalImageSize, m_horizontalImageHole,
                                              border_, m_horizontalView);
    horizontalColumn->addWidget(m_horizontalView);
    auto *importHorizontal = new QPushButton(tr("Import"), this);
    importHorizontal->setObjectName(QStringLiteral("importHorizontalButton"));
    importHorizontal->setStyleSheet(StationStyle::TextButtonSheet());
    // On a square size this button imports with Orientation::Square, which writes both the
    // horizontal and the vertical working values.
    if (m_isSquare)
        connect(importHorizontal, &QPushButton::clicked, this, &EditBorderDialog::onImportSquareBorderClicked);
    else
        connect(importHorizontal, &QPushButton::clicked, this, &EditBorderDialog::onImportHorizontalBorderClicked);
    horizontalColumn->addWidget(importHorizontal);
    content->addLayout(horizontalColumn, 1);

    auto *verticalColumn = new QVBoxLayout();
    m_verticalView = new QGraphicsView(this);
    m_verticalView->setObjectName(QStringLiteral("verticalView"));
    m_verticalView->setFrameShape(QFrame::NoFrame);
    // The light box also before a picture is imported, when the view has
    // no scene yet and shows only its own background.
    m_verticalView->setBackgroundBrush(QColor(QLatin1String(StationStyle::ContentBox)));
    m_verticalView->setStyleSheet(contentBoxSheet);
    m_verticalScene = new AdjustBorderScene(m_verticalImagePath, m_verticalImageSize, m_verticalImageHole, border_,
                                            m_verticalView);
    verticalColumn->addWidget(m_verticalView);
    auto *importVertical = new QPushButton(tr("Import"), this);
    importVertical->setObjectName(QStringLiteral("importVerticalButton"));
    importVertical->setStyleSheet(StationStyle::TextButtonSheet());
    connect(importVertical, &QPushButton::clicked, this, &EditBorderDialog::onImportVerticalBorderClicked);
    verticalColumn->addWidget(importVertical);
    if (m_isSquare) {
        m_verticalView->hide();
        importVertical->hide();
    }
    content->addLayout(verticalColumn, 1);
    layout->addLayout(content);

    auto *bottom = new QHBoxLayout();
    // Back closes without saving; nothing reaches the record or the disk before confirm.
    QPushButton *back = iconButton(QStringLiteral(":/images/Back200.png"), QStringLiteral("backButton"), this);
    back->setToolTip(tr("Back"));
    connect(back, &QPushButton::clicked, this, &EditBorderDialog::onCloseButtonClicked);
    bottom->addWidget(back);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QPushButton *confirm = iconButton(QStringLiteral(":/images/Check200.png"), QStringLiteral("confirmButton"), this);
    confirm->setToolTip(tr("Confirm"));
    connect(confirm, &QPushButton::clicked, this, &EditBorderDialog::onConfirmButtonClicked);
    bottom->addWidget(confirm);
    layout->addLayout(bottom);
}

EditBorderDialog::~EditBorderDialog()
{
    qDebug() << "EditBorderDialog::~EditBorderDialog";
}

// False when no record was given, so such a dialog behaves like a standard border: PNG import and
// hole detection.
bool EditBorderDialog::isPattern() const
{
    return m_border && m_border->IsPartialMattePattern();
}

// Scenes of stored images are laid out here, after the base class has resized the views, because
// Initialize needs the view's size. IsInitialized stops later resizes from laying them out again.
// A side with no stored file name stays without a scene.
void EditBorderDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    qDebug() << "EditBorderDialog::resizeEvent";
    if (!m_horizontalScene->IsInitialized() && !m_horizontalImageFileName.isEmpty()) {
        m_horizontalScene->Initialize(m_horizontalView->size());
        m_horizontalView->setScene(m_horizontalScene);
    }
    if (!m_verticalScene->IsInitialized() && !m_verticalImageFileName.isEmpty()) {
        m_verticalScene->Initialize(m_verticalView->size());
        m_verticalView->setScene(m_verticalScene);
    }
}

void EditBorderDialog::onImportHorizontalBorderClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "EditBorderDialog::onImportHorizontalBorderClicked";
    importImage(Orientation::Horizontal);
}

void EditBorderDialog::onImportVerticalBorderClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "EditBorderDialog::onImportVerticalBorderClicked";
    importImage(Orientation::Vertical);
}

void EditBorderDialog::onImportSquareBorderClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "EditBorderDialog::onImportSquareBorderClicked";
    importImage(Orientation::Square);
}

// The checks run in order, and the message of the first one that fails is returned. size is always
// written; hole is written only for a standard border that passed the earlier checks. Square
// passes both orientation tests, so only the aspect-ratio test applies to it.
QString EditBorderDialog::checkImage(Orientation orientation, const QString &path, QSize *size, QRect *hole) const
{
    const QImage image(path);
    *size = image.size();
    const bool horizontal = SizeUtils::IsSizeHorizontal(DoubleSize(*size));
    if (orientation == Orientation::Horizontal && !horizontal)
        return tr("The image must be horizontal");
    if (orientation == Orientation::Vertical && horizontal)
        return tr("The image must be vertical");
    // m_mediaSize is kept as an int and cast back to the enum to get the reference size.
    if (!SizeUtils::HasSameRatio(DoubleSize(*size),
                                 DoubleSize(ZovEnums::ZovMediaSizeToQSize(ZovEnums::ZovMediaSize(m_mediaSize)))))
        return tr("The image must have the same aspect ratio of the selected format");
    if (!isPattern()) {
        // A frame without a window would print the frame alone.
        *hole = ImagingUtils::GetImagePositionInsideFrame(path, 255);
        if (hole->isNull() || hole->isEmpty())
            return tr("The border has no transparent area");
    }
    return QString();
}

// A cancelled file dialog or a refused file changes nothing. An accepted file updates the working
// values of each side it covers and is shown at once in that side's scene. The file itself stays
// where it is until confirm copies it.
void EditBorderDialog::importImage(Orientation orientation)
{
    // Patterns are JPG pictures; borders are PNG, whose transparent area gives the hole.
    const QString filter = isPattern() ? tr("JPG files (*.jpg *.jpeg)") : tr("PNG files (*.png)");
    const QString path = FileDialogHelper::GetOpenFileName(this, tr("Import"), QDir::homePath(), filter);
    if (path.isEmpty())
        return;

    QSize size;
    QRect hole;
    const QString problem = checkImage(orientation, path, &size, &hole);
    if (!problem.isEmpty()) {
        qDebug() << "EditBorderDialog::importImage refused" << path << problem;
        QMessageBoxHelper::ShowSimpleAlert(problem);
        return;
    }

    const QString fileName = FileSystemHelper::GetFileNameFromPath(path);
    // Orientation::Square passes both tests below and fills both sides with the same file; a
    // pattern keeps its previous holes.
    if (orientation != Orientation::Vertical) {
        m_horizontalImagePath = path;
        m_horizontalImageFileName = fileName;
        m_horizontalImageSize = size;
        if (!isPattern())
            m_horizontalImageHole = hole;
    }
    if (orientation != Orientation::Horizontal) {
        m_verticalImagePath = path;
        m_verticalImageFileName = fileName;
        m_verticalImageSize = size;
        if (!isPattern())
            m_verticalImageHole = hole;
    }

    const QRect shownHole = isPattern() ? QRect() : hole;
    // Square takes the else branch, because on a square size only the horizontal view is visible.
    if (orientation == Orientation::Vertical) {
        m_verticalScene->Initialize(m_verticalView->size(), path, size, shownHole);
        m_verticalView->setScene(m_verticalScene);
    } else {
        m_horizontalScene->Initialize(m_horizontalView->size(), path, size, shownHole);
        m_horizontalView->setScene(m_horizontalScene);
    }
}

// Returns an empty string when the record may be saved under name. Besides the name, it requires
// both image file names; for a new record that means both sides were imported, and one import
// covers both on a square size. m_border must be non-null, which onConfirmButtonClicked checks
// first.
QString EditBorderDialog::checkName(const QString &name, const QList<BorderModel *> &list) const
{
    if (name.isEmpty())
        return tr("You must provide a name for the border");
    // The name becomes the record's folder name.
    if (!LMRepository::IsValidBorderName(name))
        return tr("The name must not be \".\" or \"..\" and must not contain \"/\" or \"\\\"");
    if (m_horizontalImageFileName.isEmpty())
        return tr("You must provide an horizontal border");
    if (m_verticalImageFileName.isEmpty())
        return tr("You must provide a vertical border");

    // A record without a name is being created. An existing record that keeps its own name is not
    // compared with the list, because the list holds that very record.
    const bool isNew = m_border->Name().isEmpty();
    if (!isNew && m_border->Name() == name)
        return QString();
    for (const BorderModel *other : list) {
        if (other && other->Name().compare(name, Qt::CaseInsensitive) == 0)
            return isNew ? tr("A border with this name already exists for this format")
                         : tr("A border or a pattern with this name already exists for this format");
    }
    return QString();
}

// Order matters: validate, copy images into the target folder, write the record, save the list,
// then delete what the saved list no longer uses. A failure before the save leaves the record and
// the disk as they were. Old files are removed only after the save, so a failure never loses
// images the file on disk still refers to.
void EditBorderDialog::onConfirmButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "EditBorderDialog::onConfirmButtonClicked";
    if (!m_border || !m_repository || !m_repository->GetBorders()) {
        QMessageBoxHelper::ShowSimpleAlert(tr("The borders could not be saved"));
        return;
    }
    const ZovEnums::ZovMediaSize size = ZovEnums::ZovMediaSize(m_mediaSize);
    LMRepository::BordersMap *map = m_repository->GetBorders();
    // original stays untouched so the map can be put back when the save fails; list is what gets
    // saved.
    const QList<BorderModel *> original = map->value(size);
    QList<BorderModel *> list = original;

    // Trimmed, so a name of only spaces counts as empty and is refused.
    const QString name = m_nameEdit->text().trimmed();
    const QString problem = checkName(name, list);
    if (!problem.isEmpty()) {
        QMessageBoxHelper::ShowSimpleAlert(problem);
        return;
    }

    const RecordValues before = RecordValues::From(m_border);
    const bool isNew = before.name.isEmpty();
    const bool rename = !isNew && before.name != name;
    // A new record, or one moving to a new folder, needs both images copied; otherwise only a side
    // imported in this dialog is copied. Example: editing only the hole of a stored border copies
    // nothing.
    const bool copyHorizontal = isNew || rename || m_horizontalImagePath != m_storedHorizontalImagePath;
    const bool copyVertical = isNew || rename || m_verticalImagePath != m_storedVerticalImagePath;
    const char *step = isNew ? "New Border" : (rename ? "Update Border (new name)" : "Update Border");

    // The images go into the folder of the (new) name under names of their
    // own; nothing the record uses now is replaced.
    BorderImageFiles files(m_repository->GetBorderCompletePath(size, name));
    // A side that is not copied keeps the file name the record already has.
    QString horizontalName = before.horizontalPath;
    QString verticalName = before.verticalPath;
    // The folder is prepared only when something is copied; with nothing to copy, copied starts as
    // true.
    bool copied = !(copyHorizontal || copyVertical) || files.PrepareFolder();
    if (copied && copyHorizontal) {
        // An imported image gets a new name built from the side's prefix. A stored image moved by
        // a rename keeps its file name in the new folder.
        const bool imported = m_horizontalImagePath != m_storedHorizontalImagePath;
        horizontalName = files.Add(m_horizontalImagePath,
                                   imported ? BorderImageFiles::ImportName(BorderImageFiles::s_horizontalPrefix,
                                                                           m_horizontalImagePath)
                                            : m_horizontalImageFileName);
        // An empty name from Add counts as a failed copy and skips the vertical copy.
        copied = !horizontalName.isEmpty();
        qDebug() << "EditBorderDialog::onConfirmButtonClicked" << step << "copy horizontal image ok:" << copied;
    }
    if (copied && copyVertical) {
        const bool imported = m_verticalImagePath != m_storedVerticalImagePath;
        verticalName = files.Add(m_verticalImagePath,
                                 imported ? BorderImageFiles::ImportName(BorderImageFiles::s_verticalPrefix,
                                                                         m_verticalImagePath)
                                          : m_verticalImageFileName);
        copied = !verticalName.isEmpty();
        qDebug() << "EditBorderDialog::onConfirmButtonClicked" << step << "copy vertical image ok:" << copied;
    }
    if (!copied) {
        files.Rollback();
        QMessageBoxHelper::ShowSimpleAlert(tr("The images could not be copied into the border's folder"));
        return;
    }

    // The record changes only now, after every copy has succeeded.
    m_border->SetName(name);
    if (copyHorizontal) {
        m_border->SetHorizontalImagePath(horizontalName);
        m_border->SetHorizontalImageWidth(m_horizontalImageSize.width());
        m_border->SetHorizontalImageHeight(m_horizontalImageSize.height());
        m_border->SetHorizontalImageHole(m_horizontalImageHole);
    }
    if (copyVertical) {
        m_border->SetVerticalImagePath(verticalName);
        m_border->SetVerticalImageWidth(m_verticalImageSize.width());
        m_border->SetVerticalImageHeight(m_verticalImageSize.height());
        m_border->SetVerticalImageHole(m_verticalImageHole);
    }
    // A hole the user moved or resized in a scene replaces the one detected at import. On a square
    // size the horizontal scene's crop is used for both sides.
    if (m_horizontalScene->IsCropChanged()) {
        m_border->SetHorizontalImageHole(m_horizontalScene->GetCrop());
        if (m_isSquare)
            m_border->SetVerticalImageHole(m_horizontalScene->GetCrop());
    }
    if (m_verticalScene->IsCropChanged())
        m_border->SetVerticalImageHole(m_verticalScene->GetCrop());

    // A new record joins the list and the map before the save, which writes the whole list for
    // this size.
    if (isNew) {
        list.append(m_border);
        map->insert(size, list);
    }
    if (!m_repository->SaveBorders(list, size)) {
        // The file on disk still describes the record as it was: so does
        // the memory again, and the new copies go.
        before.ApplyTo(m_border);
        map->insert(size, original);
        files.Rollback();
        QMessageBoxHelper::ShowSimpleAlert(tr("The borders could not be saved"));
        return;
    }
    files.Commit();

    // What the saved list no longer uses.
    if (rename) {
        BorderModel previous(before.name);
        if (!m_repository->DeleteBorderFromFileSystem(&previous, size))
            qWarning() << "EditBorderDialog::onConfirmButtonClicked old folder not removed for" << before.name;
    } else if (!isNew) {
        // Same name: an image replaced by an import under a new name is deleted from the record's
        // folder.
        const QString folder = m_repository->GetBorderCompletePath(size, name);
        for (const QString &old : {before.horizontalPath, before.verticalPath}) {
            // Skipped: empty names, names the record still uses, anything GetFileNameFromPath
            // would shorten (such as a name with a folder part), and "." or "..".
            if (old.isEmpty() || old == m_border->HorizontalImagePath() || old == m_border->VerticalImagePath()
                || FileSystemHelper::GetFileNameFromPath(old) != old || old == QLatin1String("..")
                || old == QLatin1String("."))
                continue;
            if (!FileSystemHelper::DeleteFile(FileSystemHelper::PathCombine(folder, old)))
                qWarning() << "EditBorderDialog::onConfirmButtonClicked old image not removed:" << old;
        }
    }
    accept();
}

void EditBorderDialog::onCloseButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "EditBorderDialog::onCloseButtonClicked";
    close();
}
