// Every window and dialog the renderer draws, in one language (the
// ZOVLUMO_FIT_LANGUAGE of the test's run, English by default), checked as it
// is drawn: each label, button, tab, combo box and group title shows its
// text whole in the room it has, or shortened with an ellipsis and the whole
// text in its tooltip; nothing is pushed outside its window or squeezed below
// the room its layout needs; a window of fixed size keeps its size.
// The checks walk the widget tree of whatever the renderer draws, so a new
// window of the renderer is checked as soon as it is drawn.

#include "RenderRegistry.h"

#include "ElidedLabel.h"
#include "LMApplication.h"
#include "Mapper.h"
#include "Repository.h"
#include "ZovEnums.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QMetaEnum>
#include <QPushButton>
#include <QResource>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The options Qt builds for painting these widgets (protected in Qt).
struct PushButtonOptions : QPushButton
{
    using QPushButton::initStyleOption;
};
struct CheckBoxOptions : QCheckBox
{
    using QCheckBox::initStyleOption;
};
struct RadioButtonOptions : QRadioButton
{
    using QRadioButton::initStyleOption;
};
struct ComboBoxOptions : QComboBox
{
    using QComboBox::initStyleOption;
};
struct GroupBoxOptions : QGroupBox
{
    using QGroupBox::initStyleOption;
};
struct TabBarOptions : QTabBar
{
    using QTabBar::initStyleOption;
};
struct ToolButtonOptions : QToolButton
{
    using QToolButton::initStyleOption;
};

const QChar s_ellipsis(0x2026);
// Qt's icon and text on a button are this far apart.
const int s_iconSpacing = 4;

// The text as drawn with a mnemonic: "&&" shows one "&", a lone "&" none.
QString withoutMnemonic(const QString &text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                shown += QLatin1Char('&'), ++i;
            continue;
        }
        shown += text.at(i);
    }
    return shown;
}

// A short name of `widget` for the report: its class and object name and
// those of the window-level ancestors that have one.
QString describe(QWidget *widget)
{
    QStringList path;
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (w == widget || (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))))
            path.prepend(name.isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                        : QStringLiteral("%1#%2").arg(QString::fromLatin1(w->metaObject()->className()), name));
        if (w->isWindow())
            break;
    }
    return path.join(QLatin1Char('/'));
}

// The tooltip the operator sees on `widget`: its own or that of the
// nearest ancestor inside its window.
QString toolTipOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty())
            return w->toolTip();
        if (w->isWindow())
            break;
    }
    return QString();
}

// True when `shown` is a text shortened with an ellipsis whose whole text
// the tooltip tells: the letters on each side of every ellipsis are found
// in the tooltip, which itself is whole.
bool shortenedWithTip(const QString &shown, const QString &tip)
{
    if (!shown.contains(s_ellipsis) || tip.isEmpty() || tip.contains(s_ellipsis))
        return false;
    const QStringList pieces = shown.split(s_ellipsis);
    for (int i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces.at(i).trimmed();
        if (piece.isEmpty())
            continue;
        const QString before = i > 0 ? piece.left(6) : QString();
        const QString after = i + 1 < pieces.size() ? piece.right(6) : QString();
        if (!tip.contains(before) || !tip.contains(after))
            return false;
    }
    return true;
}

// The readable names of the printer states: shown whole, never shortened
// (a state is not data the operator can look up elsewhere).
bool isStateName(const QString &text)
{
    const QMetaEnum states = QMetaEnum::fromType<ZovEnums::ZovPrinterState>();
    for (int i = 0; i < states.keyCount(); ++i) {
        if (ZovEnums::ZovPrinterStateToString(ZovEnums::ZovPrinterState(states.value(i))) == text)
            return true;
    }
    return false;
}

// A resource a Qt resource file lists: its path (":/prefix/name") and the
// language it is given for (empty: for every language).
struct Resource
{
    QString path;
    QString language;
};

// The resources a Qt resource file lists, or an error text in `error`.
QList<Resource> resourcePaths(const QString &qrcFile, QString *error)
{
    QFile file(qrcFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = qrcFile + QLatin1String(": ") + file.errorString();
        return {};
    }
    QList<Resource> paths;
    QString prefix;
    QString language;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("qresource")) {
            prefix = xml.attributes().value(QLatin1String("prefix")).toString();
            language = xml.attributes().value(QLatin1String("lang")).toString();
        } else if (xml.name() == QLatin1String("file")) {
            const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
            const QString name = xml.readElementText().trimmed();
            QString path = prefix + QLatin1Char('/') + (alias.isEmpty() ? name : alias);
            while (path.contains(QLatin1String("//")))
                path.replace(QLatin1String("//"), QLatin1String("/"));
            paths << Resource{QLatin1Char(':') + path, language};
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2").arg(qrcFile, xml.errorString());
    return paths;
}

// Qt's word that a paint device could not be painted on: a pixmap that was
// never loaded (an image missing from the program) is drawn so.
const char s_nullPaintDevice[] = "QPainter::begin: Paint device returned engine == 0";
QAtomicInt s_nullPaints;
QtMessageHandler s_previousHandler = nullptr;

void countNullPaints(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String(s_nullPaintDevice)))
        s_nullPaints.fetchAndAddRelaxed(1);
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

class Checker
{
public:
    QStringList problems;
    QStringList shortened;
    int windows = 0;
    int texts = 0;

    void checkWindow(QWidget *window, const QString &picture)
    {
        ++windows;
        m_picture = picture;
        // A window of fixed size (a dialog, or a tab drawn at the dialog's
        // size) keeps it: its content does not push it wider or taller.
        if (window->minimumSize() == window->maximumSize() && window->size() != window->maximumSize())
            report(window, QStringLiteral("the window of fixed size %1x%2 is drawn at %3x%4")
                               .arg(window->maximumWidth())
                               .arg(window->maximumHeight())
                               .arg(window->width())
                               .arg(window->height()));
        else if (window->width() > window->maximumWidth() || window->height() > window->maximumHeight())
            report(window, QStringLiteral("drawn at %1x%2, larger than its %3x%4")
                               .arg(window->width())
                               .arg(window->height())
                               .arg(window->maximumWidth())
                               .arg(window->maximumHeight()));
        checkTree(window, window);
    }

private:
    QString m_picture;

    void report(QWidget *widget, const QString &what)
    {
        QString problem = QStringLiteral("%1: %2: %3").arg(m_picture, describe(widget), what);
        problem.replace(QLatin1Char('\n'), QLatin1String(" | "));
        if (!problems.contains(problem))
            problems << problem;
    }

    void checkTree(QWidget *widget, QWidget *window)
    {
        if (!widget->isVisible())
            return;
        if (widget != window && widget->isWindow())
            return;
        checkRoom(widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(label);
        else if (auto *button = qobject_cast<QPushButton *>(widget))
            checkPushButton(button);
        else if (auto *box = qobject_cast<QCheckBox *>(widget))
            checkIndicatorButton(box, QStyle::SE_CheckBoxContents);
        else if (auto *radio = qobject_cast<QRadioButton *>(widget))
            checkIndicatorButton(radio, QStyle::SE_RadioButtonContents);
        else if (auto *tool = qobject_cast<QToolButton *>(widget))
            checkToolButton(tool);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            checkCombo(combo);
        else if (auto *bar = qobject_cast<QTabBar *>(widget))
            checkTabBar(bar);
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            checkGroupTitle(group);
        for (QObject *child : widget->children()) {
            if (auto *w = qobject_cast<QWidget *>(child))
                checkTree(w, window);
        }
    }

    // A widget gets the room its layout needs, and lies inside each of its
    // ancestors up to the window (or up to the view of a scrolling area,
    // whose content scrolls into sight).
    void checkRoom(QWidget *widget)
    {
        if (QLayout *layout = widget->layout()) {
            const QSize needed = layout->totalMinimumSize();
            if (widget->width() < needed.width() || widget->height() < needed.height())
                report(widget, QStringLiteral("squeezed to %1x%2, its content needs %3x%4")
                                   .arg(widget->width())
                                   .arg(widget->height())
                                   .arg(needed.width())
                                   .arg(needed.height()));
        }
        if (widget->isWindow())
            return;
        QRect rect(QPoint(0, 0), widget->size());
        for (QWidget *child = widget, *up = widget->parentWidget(); up; child = up, up = up->parentWidget()) {
            rect.translate(child->pos());
            // Inside a scrolling area the content scrolls into sight, along
            // the directions whose scroll bar shows.
            auto *area = qobject_cast<QAbstractScrollArea *>(up->parentWidget());
            if (area && area->viewport() == up) {
                const QScrollBar *across = area->horizontalScrollBar();
                const QScrollBar *down = area->verticalScrollBar();
                const bool cutAcross = (rect.right() > up->width() - 1 || rect.left() < 0)
                                       && !(across->isVisible() && across->maximum() > 0);
                const bool cutDown = (rect.bottom() > up->height() - 1 || rect.top() < 0)
                                     && !(down->isVisible() && down->maximum() > 0);
                if (cutAcross || cutDown)
                    report(widget, QStringLiteral("at %1,%2 %3x%4 in a view of %5x%6 that does not scroll there")
                                       .arg(rect.x())
                                       .arg(rect.y())
                                       .arg(rect.width())
                                       .arg(rect.height())
                                       .arg(up->width())
                                       .arg(up->height()));
                return;
            }
            if (!up->rect().contains(rect)) {
                report(widget, QStringLiteral("at %1,%2 %3x%4 reaches outside %5 (%6x%7)")
                                   .arg(rect.x())
                                   .arg(rect.y())
                                   .arg(rect.width())
                                   .arg(rect.height())
                                   .arg(describe(up))
                                   .arg(up->width())
                                   .arg(up->height()));
                return;
            }
            if (up->isWindow())
                return;
        }
    }

    // `shown` drawn in `width` pixels: whole, or shortened with the whole
    // text in the tooltip (never a printer state's name).
    void checkText(QWidget *widget, const QString &what, const QString &whole, const QString &shown, int needed,
                   int width)
    {
        ++texts;
        if (shown == whole && needed <= width)
            return;
        if (needed <= width && shortenedWithTip(shown, toolTipOf(widget)) && !isStateName(whole)) {
            // Listed for the reader of the run: only data (names, paths)
            // should be among them.
            shortened << QStringLiteral("%1: %2: \"%3\" as \"%4\"").arg(m_picture, describe(widget), whole, shown);
            return;
        }
        if (needed > width)
            report(widget, QStringLiteral("%1 \"%2\" needs %3 pixels, has %4").arg(what, shown).arg(needed).arg(width));
        else
            report(widget, QStringLiteral("%1 \"%2\" shown as \"%3\" without the whole text in its tooltip")
                               .arg(what, whole, shown));
    }

    void checkLabel(QLabel *label)
    {
        const QString text = label->text();
        if (text.trimmed().isEmpty())
            return;
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        if (auto *elided = qobject_cast<ElidedLabel *>(label)) {
            const QString shown = elided->ShownText();
            // The label gives its whole text as tooltip when hovered.
            QHelpEvent hover(QEvent::ToolTip, QPoint(1, 1), label->mapToGlobal(QPoint(1, 1)));
            QCoreApplication::sendEvent(label, &hover);
            checkText(label, QStringLiteral("label"), text, shown, label->fontMetrics().horizontalAdvance(shown),
                      room.width());
            checkHeight(label, text, label->fontMetrics().height(), room.height());
            return;
        }
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QSize needed;
        if (rich || label->wordWrap()) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            if (rich)
                document.setHtml(text);
            else
                document.setPlainText(text);
            if (label->wordWrap())
                document.setTextWidth(room.width());
            needed = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
        } else {
            const QString shown = label->buddy() ? withoutMnemonic(text) : text;
            needed = label->fontMetrics()
                         .boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, shown)
                         .size();
        }
        const QString plain = rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
        checkText(label, label->wordWrap() ? QStringLiteral("wrapping label") : QStringLiteral("label"), plain, plain,
                  needed.width(), room.width());
        checkHeight(label, plain, needed.height(), room.height());
    }

    // A line cut by less than this is still read whole (the last line's
    // descent and the leading below it).
    static constexpr int s_heightSlack = 3;

    void checkHeight(QWidget *widget, const QString &text, int needed, int height)
    {
        if (needed > height + s_heightSlack)
            report(widget, QStringLiteral("\"%1\" needs %2 pixels of height, has %3").arg(text).arg(needed).arg(height));
    }

    int iconWidth(const QIcon &icon, const QSize &size)
    {
        return icon.isNull() ? 0 : icon.actualSize(size).width() + s_iconSpacing;
    }

    void checkPushButton(QPushButton *button)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        static_cast<PushButtonOptions *>(button)->initStyleOption(&option);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        int needed = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()))
                     + iconWidth(option.icon, option.iconSize);
        if (button->menu())
            needed += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
        checkText(button, QStringLiteral("button"), button->text(), button->text(), needed, room.width());
        checkHeight(button, button->text(), button->fontMetrics().height(), room.height());
    }

    template <class Options> void checkIndicatorButton(QAbstractButton *button, QStyle::SubElement contents)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        static_cast<Options *>(button)->initStyleOption(&option);
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const int needed = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()))
                           + iconWidth(option.icon, option.iconSize);
        checkText(button, QStringLiteral("button"), button->text(), button->text(), needed, room.width());
    }
    void checkIndicatorButton(QCheckBox *box, QStyle::SubElement contents)
    {
        checkIndicatorButton<CheckBoxOptions>(box, contents);
    }
    void checkIndicatorButton(QRadioButton *radio, QStyle::SubElement contents)
    {
        checkIndicatorButton<RadioButtonOptions>(radio, contents);
    }

    void checkToolButton(QToolButton *button)
    {
        if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        QStyleOptionToolButton option;
        static_cast<ToolButtonOptions *>(button)->initStyleOption(&option);
        if (option.toolButtonStyle == Qt::ToolButtonIconOnly && !option.icon.isNull())
            return;
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        const QRect room = button->style()
                               ->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, button)
                               .adjusted(frame, frame, -frame, -frame);
        int needed = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()));
        if (option.toolButtonStyle == Qt::ToolButtonTextBesideIcon)
            needed += iconWidth(option.icon, option.iconSize);
        checkText(button, QStringLiteral("button"), button->text(), button->text(), needed, room.width());
    }

    void checkCombo(QComboBox *combo)
    {
        if (combo->isEditable() || combo->currentText().isEmpty())
            return;
        QStyleOptionComboBox option;
        static_cast<ComboBoxOptions *>(combo)->initStyleOption(&option);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // Qt draws the text one pixel in from each side of the field.
        const int needed = combo->fontMetrics().horizontalAdvance(option.currentText)
                           + iconWidth(option.currentIcon, option.iconSize) + 2;
        checkText(combo, QStringLiteral("combo box"), combo->currentText(), option.currentText, needed, field.width());
    }

    void checkTabBar(QTabBar *bar)
    {
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            QStyleOptionTab option;
            static_cast<TabBarOptions *>(bar)->initStyleOption(&option, i);
            const QRect tab = bar->tabRect(i);
            if (!bar->rect().contains(tab)) {
                report(bar, QStringLiteral("tab \"%1\" lies outside its bar").arg(bar->tabText(i)));
                continue;
            }
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            const QString text = withoutMnemonic(bar->tabText(i));
            const int needed = bar->fontMetrics().horizontalAdvance(text);
            // The bar shortens a title too long with an ellipsis as it
            // paints it; its tooltip then holds the whole title.
            QString shown = text;
            if (needed > room.width() && bar->elideMode() != Qt::ElideNone)
                shown = bar->fontMetrics().elidedText(text, bar->elideMode(), room.width());
            const QString tip = bar->tabToolTip(i);
            ++texts;
            if (shown == text && needed <= room.width())
                continue;
            if (shown != text || text.contains(s_ellipsis)) {
                if (!tip.isEmpty() && !tip.contains(s_ellipsis)
                    && (shortenedWithTip(shown, tip)))
                    continue;
                report(bar, QStringLiteral("tab \"%1\" shown as \"%2\" without the whole title in its tooltip")
                                .arg(text, shown));
            } else {
                report(bar, QStringLiteral("tab \"%1\" needs %2 pixels, has %3").arg(text).arg(needed).arg(room.width()));
            }
        }
    }

    void checkGroupTitle(QGroupBox *group)
    {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        static_cast<GroupBoxOptions *>(group)->initStyleOption(&option);
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const int needed = group->fontMetrics().horizontalAdvance(withoutMnemonic(group->title()));
        const QRect room = title.intersected(group->rect());
        checkText(group, QStringLiteral("group title"), group->title(), group->title(), needed, room.width());
    }
};

} // namespace

class TestFitWindows : public QObject
{
    Q_OBJECT

private slots:
    // The windows are drawn with the station's own images: every image its
    // resource files list is compiled into this program and can be read.
    void theStationsImagesAreThere()
    {
        const QStringList qrcFiles = QStringLiteral(ZOV_STATION_QRC_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        QVERIFY(!qrcFiles.isEmpty());
        QStringList missing;
        int images = 0;
        for (const QString &qrcFile : qrcFiles) {
            QString error;
            const QList<Resource> resources = resourcePaths(qrcFile, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QVERIFY2(!resources.isEmpty(), qPrintable(qrcFile + QLatin1String(" lists no file")));
            for (const Resource &resource : resources) {
                const QString &path = resource.path;
                const QLocale locale = resource.language.isEmpty() ? QLocale() : QLocale(resource.language);
                if (!QResource(path, locale).isValid()) {
                    missing << path + (resource.language.isEmpty() ? QString() : QLatin1Char(' ') + resource.language);
                    continue;
                }
                if (!resource.language.isEmpty())
                    continue;
                if (QImageReader::imageFormat(path).isEmpty())
                    continue;
                ++images;
                if (QImageReader(path).read().isNull())
                    missing << path + QLatin1String(" (unreadable)");
            }
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 resources of the station are not in the windows drawn here: %2")
                                .arg(missing.size())
                                .arg(missing.join(QLatin1String(", ")))));
        QVERIFY(images > 0);
    }

    // Everything the renderer draws in the language of this run, with 1, 5
    // and 18 printers where the window lists printers.
    void everyTextOfEveryWindowIsWhole()
    {
        const QString language = qEnvironmentVariableIsEmpty("ZOVLUMO_FIT_LANGUAGE")
                                     ? QStringLiteral("en_US")
                                     : qEnvironmentVariable("ZOVLUMO_FIT_LANGUAGE");
        QVERIFY2(QFile::exists(QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral("translations/lmapp_%1.qm").arg(language))),
                 qPrintable(language + QLatin1String(": no translation beside the program")));
        const QString filter = qEnvironmentVariable("ZOVLUMO_FIT_FILTER");
        Checker checker;
        render::SetOutputFolder(QString());
        render::SetInspector([&checker](QWidget *window, const QString &picture) { checker.checkWindow(window, picture); });
        s_nullPaints.storeRelaxed(0);
        s_previousHandler = qInstallMessageHandler(countNullPaints);
        int renders = render::RenderLanguage(language, filter, render::Pass::EveryLanguage);
        if (language == QLatin1String("en_US"))
            renders += render::RenderLanguage(language, filter, render::Pass::Once);
        render::SetInspector({});
        qInstallMessageHandler(s_previousHandler);
        QVERIFY(renders > 0);
        QVERIFY(checker.windows >= renders);
        QVERIFY(checker.texts > checker.windows);
        qInfo("%s: %d renders, %d pictures, %d texts", qPrintable(language), renders, checker.windows, checker.texts);
        for (const QString &text : std::as_const(checker.shortened))
            qInfo("shortened: %s", qPrintable(text));
        // Every fault on a line of its own (a failure message is cut short).
        for (const QString &problem : std::as_const(checker.problems))
            qWarning("does not fit: %s", qPrintable(problem));
        QVERIFY2(checker.problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts or windows do not fit in %2 (listed above)")
                                .arg(checker.problems.size())
                                .arg(language)));
        // An image that is not there is drawn as nothing, and Qt says so.
        QVERIFY2(s_nullPaints.loadRelaxed() == 0,
                 qPrintable(QStringLiteral("%1 times \"%2\": an image of the windows is missing")
                                .arg(s_nullPaints.loadRelaxed())
                                .arg(QLatin1String(s_nullPaintDevice))));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    LMApplication app(argc, argv);
    QTemporaryDir program;
    if (!program.isValid())
        return 1;
    Repository::Create(program.path());
    Mapper::Initialize();
    if (!app.Initialize() || !render::PrepareProgramFolder(app))
        return 1;
    TestFitWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_fit_windows.moc"
