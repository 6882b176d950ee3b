/*
 * Builds a frameless secondary dialog that summarises the station once, when it is constructed: a
 * grid of tiles (one per printer, model and media), two framed text columns with the alert and
 * scheduled mail settings and colour values (LeftText) and the colour profiles, enabled standard
 * borders and remaining prints (RightText), then the data folder. All of it sits in a scroll area
 * above a back button. The application, its manager and its repository may each be missing; the
 * parts that need them then come out empty. KindOf groups printers so that RightText names one
 * profile per kind of printer rather than per printer.
 */
#include "SoftwareSummaryDialog.h"

#include "BorderModel.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "PrintersColorProfile.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "StationStyle.h"
#include "WidgetsHelper.h"
#include "ZovPrinter.h"

#include <QDebug>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Shortest of plain or exponent notation, at most 6 significant digits.
QString number(double value)
{
    // For example 0.95 gives "0.95" and 1234567.0 gives "1.23457e+06".
    return QString::number(value, 'g', 6);
}

} // namespace

SoftwareSummaryDialog::SoftwareSummaryDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    WidgetsHelper::SetUpSecondaryDialog(this, QStringLiteral("SoftwareSummaryDialog"));

    // Each lookup tolerates a missing link: without a manager the printer list is empty, without a
    // repository both text columns are empty.
    LMApplication *app = LMApplication::getLMApplication();
    IZovManager *manager = app ? app->GetZovManager() : nullptr;
    LMRepository *repository = app ? app->GetRepository() : nullptr;

    auto *outer = new QVBoxLayout(this);
    // However many printers the station has, the dialog keeps its size and
    // its content scrolls.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("summaryScrollArea"));
    scroll->setStyleSheet(StationStyle::PageScrollSheet());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("summaryContent"));
    auto *inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);

    auto *tiles = new QGridLayout;
    tiles->setObjectName(QStringLiteral("gridPrinters"));
    int row = 0;
    int column = 0;
    QList<QLabel *> tileLabels;
    const QList<ZovPrinter *> printers = manager ? manager->GetPrinters() : QList<ZovPrinter *>();
    for (const ZovPrinter *printer : printers) {
        auto *tile = new QLabel(tr("Printer: %1").arg(printer->GetReadableDeviceName()) + QLatin1Char('\n')
                                    + tr("Media Type: %1").arg(printer->GetReadableInstalledMediaSize()),
                                content);
        tile->setStyleSheet(QStringLiteral("border: 1px solid white; padding: 5px;"));
        tile->setAlignment(Qt::AlignCenter);
        tile->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        tiles->addWidget(tile, row, column, Qt::AlignLeft);
        tileLabels << tile;
        // Tiles fill two columns row by row: the first printer goes to (0,0), the second to (0,1),
        // the third to (1,0).
        column = (column + 1) % 2;
        if (column == 0)
            ++row;
    }
    // Tiles of one size, in two even columns: as wide as the longest
    // model and media name of them needs in the operator's language, so
    // that every tile keeps its two lines whole.
    int tileWidth = s_tileWidth;
    for (QLabel *tile : std::as_const(tileLabels)) {
        // Polishing applies the style sheet first, so the size hint includes the tile's border and
        // padding; s_tileWidth is the smallest width a tile gets.
        tile->ensurePolished();
        tileWidth = qMax(tileWidth, tile->sizeHint().width());
    }
    for (QLabel *tile : std::as_const(tileLabels))
        tile->setFixedWidth(tileWidth);
    // The empty third column takes all spare width, so the two tile columns stay packed at the
    // left at their fixed width.
    tiles->setColumnStretch(2, 1);
    inner->addLayout(tiles);

    // Two columns that start on one line. The settings keep their lines
    // whole (a list of addresses too long scrolls rather than breaks away
    // from its name); the right column wraps its long lists of profiles and
    // borders in the room that is left.
    auto *texts = new QHBoxLayout;
    // With no spacing, the left label (no right border) and the right label (no left border) meet
    // and read as one frame split in two.
    texts->setSpacing(0);
    auto *left = new QLabel(LeftText(repository), content);
    left->setObjectName(QStringLiteral("lblLeft"));
    left->setStyleSheet(QStringLiteral(
        "border-left: 1px solid white; border-top: 1px solid white; border-bottom: 1px solid white; padding: 6px;"));
    // Plain text: a sender address or recipient containing markup shows exactly as it is.
    left->setTextFormat(Qt::PlainText);
    left->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *right = new QLabel(RightText(manager, repository), content);
    right->setObjectName(QStringLiteral("lblRight"));
    right->setStyleSheet(QStringLiteral(
        "border-right: 1px solid white; border-top: 1px solid white; border-bottom: 1px solid white; padding: 6px;"));
    right->setTextFormat(Qt::PlainText);
    right->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    right->setWordWrap(true);
    texts->addWidget(left, 1);
    texts->addWidget(right, 1);
    inner->addLayout(texts);
    // Added before the folder line, so the stretch sits between the text columns and the folder
    // line, which ends up at the bottom of the content.
    inner->addStretch(1);

    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    // Where the station keeps its watch folders, repository and archive: the
    // folder beside the program, or the operator's own folder for an
    // installed station. Long paths are shortened in the middle; the tooltip
    // and a selection give the whole path.
    const QString folder = QDir::toNativeSeparators(Repository::GetDataDirectory());
    auto *programFolder = new QLabel(this);
    programFolder->setObjectName(QStringLiteral("lblProgramFolder"));
    programFolder->setTextFormat(Qt::PlainText);
    programFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    programFolder->setToolTip(folder);
    const QString prefix = tr("Program folder: ");
    // The folder gets a fixed 760 pixels less the prefix's width; with a 110-pixel prefix the path
    // is elided in the middle to fit 650 pixels.
    const int room = 760 - programFolder->fontMetrics().horizontalAdvance(prefix);
    programFolder->setText(prefix + programFolder->fontMetrics().elidedText(folder, Qt::ElideMiddle, room));
    inner->addWidget(programFolder);

    QPushButton *back = WidgetsHelper::BackButton(QStringLiteral("btnBack"), this);
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, &SoftwareSummaryDialog::onCloseButtonClicked);
    outer->addLayout(WidgetsHelper::BackBar(back));
}

QString SoftwareSummaryDialog::LeftText(const LMRepository *repository)
{
    // Without settings the left column is empty.
    const SettingsModel *settings = repository ? repository->GetSettings() : nullptr;
    if (!settings)
        return QString();
    QString text;
    const QString sep = QStringLiteral(": ");
    text += tr("Email Alert") + sep + yesNo(settings->IsAlertSendEnabled()) + QLatin1Char('\n');
    // The sender and recipients lines appear only while alert mail is on; they are indented by a
    // tab and the recipients are joined with semicolons.
    if (settings->IsAlertSendEnabled()) {
        text += QLatin1Char('\t') + tr("Email From") + sep + settings->AlertSendSmtpSender() + QLatin1Char('\n');
        text += QLatin1Char('\t') + tr("Email To") + sep + settings->AlertSendSmtpRecipients().join(QLatin1Char(';'))
            + QLatin1Char('\n');
    }
    text += QLatin1Char('\n');
    text += tr("Scheduled Email") + sep + yesNo(settings->IsScheduleSendEnabled()) + QLatin1Char('\n');
    if (settings->IsScheduleSendEnabled()) {
        text += QLatin1Char('\t') + tr("Email From") + sep + settings->ScheduledSendSmtpSender() + QLatin1Char('\n');
        text += QLatin1Char('\t') + tr("Email To") + sep
            + settings->ScheduledSendSmtpRecipients().join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    text += QLatin1Char('\n');
    const ColorRGBSetting rgb = settings->RGB();
    // One line of the three colour values, each through number(), so 1.0 shows as "1".
    text += tr("Red") + sep + number(rgb.r) + QStringLiteral(", ") + tr("Green") + sep + number(rgb.g)
        + QStringLiteral(", ") + tr("Blue") + sep + number(rgb.b);
    text += QStringLiteral("\n\n");
    return text;
}

ModelMediaClassPair SoftwareSummaryDialog::KindOf(ZovEnums::ZovDeviceIDs model, ZovEnums::ZovMediaClass mediaClass)
{
    ModelMediaClassPair pair;
    // VT331_DEF is taken as VT330_DEF and VT25DUP_DEF as KCB; every other model stays itself, and
    // the media class is kept as given.
    pair.model = model == ZovEnums::VT331_DEF ? ZovEnums::VT330_DEF
                 : model == ZovEnums::VT25DUP_DEF ? ZovEnums::KCB
                                                  : model;
    pair.mediaClass = mediaClass;
    return pair;
}

QString SoftwareSummaryDialog::RightText(const IZovManager *manager, const LMRepository *repository)
{
    QList<ModelMediaClassPair> kinds;
    QStringList remaining;
    const QList<ZovPrinter *> printers = manager ? manager->GetPrinters() : QList<ZovPrinter *>();
    for (const ZovPrinter *printer : printers) {
        // The name and serial number are filled in one pass, then the count fills %3, for example
        // "name (serial): 40".
        remaining << QStringLiteral("%1 (%2): %3")
                         .arg(printer->GetReadableDeviceName(), printer->SerialNumber())
                         .arg(printer->RemainingPrints());
        const ModelMediaClassPair kind = KindOf(printer->Model(), printer->MediaClass());
        // Each kind is kept once, in the order its first printer appears in the manager's list.
        if (!kinds.contains(kind))
            kinds << kind;
    }

    QStringList profiles;
    // One profile name per kind; a name is empty when there are no settings or ICM is off.
    for (const ModelMediaClassPair &kind : std::as_const(kinds))
        profiles << getColorProfileName(repository, static_cast<ZovEnums::ZovDeviceIDs>(kind.model),
                                        static_cast<ZovEnums::ZovMediaClass>(kind.mediaClass));

    QStringList borders;
    if (repository && repository->GetBorders()) {
        // The map's keys come in ascending order of the size value.
        const QList<ZovEnums::ZovMediaSize> sizes = repository->GetBorders()->keys();
        for (const ZovEnums::ZovMediaSize size : sizes) {
            // Only sizes that have an enabled standard border are listed, each as "size (border
            // name)".
            if (const BorderModel *border = repository->GetEnabledStandardBorder(size))
                borders << ZovEnums::ZovMediaSizeToString(size) + QStringLiteral(" (") + border->Name()
                        + QLatin1Char(')');
        }
    }

    QString text;
    const QString sep = QStringLiteral(": ");
    // The sections are separated by blank lines; the remaining prints follow one printer per line.
    text += tr("ICC") + sep + profiles.join(QStringLiteral(", ")) + QStringLiteral("\n\n");
    text += tr("Borders") + sep + borders.join(QStringLiteral(", ")) + QStringLiteral("\n\n");
    text += tr("Remaining media") + QLatin1Char('\n');
    for (const QString &line : std::as_const(remaining))
        text += line + QLatin1Char('\n');
    return text;
}

QString SoftwareSummaryDialog::getColorProfileName(const LMRepository *repository, ZovEnums::ZovDeviceIDs model,
                                                   ZovEnums::ZovMediaClass mediaClass)
{
    const SettingsModel *settings = repository ? repository->GetSettings() : nullptr;
    // With ICM off no profile applies, so the name is empty.
    if (!settings || !settings->IsUseIcm())
        return QString();
    return PrintersColorProfile::ForPrinter(model, mediaClass, *settings).fileName;
}

SoftwareSummaryDialog::~SoftwareSummaryDialog()
{
    qDebug() << "SoftwareSummaryDialog::~SoftwareSummaryDialog";
}

void SoftwareSummaryDialog::onCloseButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "SoftwareSummaryDialog::onCloseButtonClicked";
    close();
}
