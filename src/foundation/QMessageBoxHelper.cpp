#include "QMessageBoxHelper.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QStyle>
#include <QMutex>
#include <QSpacerItem>

namespace {
QMutex s_responderMutex;
QMessageBoxHelper::Responder &responder()
{
    static QMessageBoxHelper::Responder *const instance = new QMessageBoxHelper::Responder();
    return *instance;
}

QString &styleSheet()
{
    static QString *const instance = new QString();
    return *instance;
}

// The icon Qt's dialog buttons carry for a standard button, as
// QDialogButtonBox picks it; SP_CustomBase for none.
QStyle::StandardPixmap standardIcon(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return QStyle::SP_DialogOkButton;
    case QMessageBox::Save:
        return QStyle::SP_DialogSaveButton;
    case QMessageBox::Open:
        return QStyle::SP_DialogOpenButton;
    case QMessageBox::Cancel:
        return QStyle::SP_DialogCancelButton;
    case QMessageBox::Close:
        return QStyle::SP_DialogCloseButton;
    case QMessageBox::Apply:
        return QStyle::SP_DialogApplyButton;
    case QMessageBox::Reset:
        return QStyle::SP_DialogResetButton;
    case QMessageBox::Help:
        return QStyle::SP_DialogHelpButton;
    case QMessageBox::Discard:
        return QStyle::SP_DialogDiscardButton;
    case QMessageBox::Yes:
        return QStyle::SP_DialogYesButton;
    case QMessageBox::No:
        return QStyle::SP_DialogNoButton;
    default:
        return QStyle::SP_CustomBase;
    }
}

// Each button at least as wide as a plain button of a dialog, and as wide as
// its icon and text under the box's style sheet. (A least width stands for
// the button's own wish in the layout, so it must take the text in.)
void fitButtons(QMessageBox *box)
{
    box->ensurePolished();
    for (QAbstractButton *button : box->buttons()) {
        button->setMinimumWidth(0);
        button->setMinimumWidth(qMax(QMessageBoxHelper::s_minimumButtonWidth, button->sizeHint().width()));
    }
}

} // namespace

QMessageBoxHelper::Request QMessageBoxHelper::MakeRequest(Kind kind, const QString &text, const QString &informativeText)
{
    QMessageBoxHelper::Request request;
    request.kind = kind;
    request.text = text;
    request.informativeText = informativeText;
    switch (kind) {
    case QMessageBoxHelper::Kind::SimpleAlert:
        request.buttons = QMessageBox::Ok;
        request.defaultButton = QMessageBox::Ok;
        request.escapeButton = QMessageBox::Ok;
        break;
    case QMessageBoxHelper::Kind::YesNo:
        request.buttons = QMessageBox::Yes | QMessageBox::No;
        request.defaultButton = QMessageBox::Yes;
        request.escapeButton = QMessageBox::No;
        break;
    case QMessageBoxHelper::Kind::SaveDiscard:
        request.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        request.defaultButton = QMessageBox::Save;
        request.escapeButton = QMessageBox::Cancel;
        break;
    }
    return request;
}

int QMessageBoxHelper::ShowSimpleAlert(const QString &text, const QString &informativeText)
{
    return show(MakeRequest(Kind::SimpleAlert, text, informativeText));
}

int QMessageBoxHelper::ShowYesNoDialog(const QString &text, const QString &informativeText)
{
    return show(MakeRequest(Kind::YesNo, text, informativeText));
}

int QMessageBoxHelper::ShowSaveDiscardDialog(const QString &text, const QString &informativeText)
{
    return show(MakeRequest(Kind::SaveDiscard, text, informativeText));
}

QMessageBox *QMessageBoxHelper::OpenSimpleAlert(const QString &text, QWidget *parent)
{
    const Request request = MakeRequest(Kind::SimpleAlert, text, QString());
    Responder current;
    {
        QMutexLocker locker(&s_responderMutex);
        current = responder();
    }
    if (current) {
        current(request);
        return nullptr;
    }
    QMessageBox *box = CreateBox(request);
    box->setParent(parent, box->windowFlags() | Qt::Dialog);
    fitButtons(box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->show();
    return box;
}

void QMessageBoxHelper::SetResponder(Responder r)
{
    QMutexLocker locker(&s_responderMutex);
    responder() = std::move(r);
}

void QMessageBoxHelper::SetStyleSheet(const QString &sheet)
{
    QMutexLocker locker(&s_responderMutex);
    styleSheet() = sheet;
}

QString QMessageBoxHelper::StyleSheet()
{
    QMutexLocker locker(&s_responderMutex);
    return styleSheet();
}

QMessageBoxHelper::Responder QMessageBoxHelper::Recorder(QList<Request> *log, QMessageBox::StandardButton answer)
{
    return [log, answer](const Request &request) {
        if (log)
            log->append(request);
        return static_cast<int>(answer == QMessageBox::NoButton ? request.defaultButton : answer);
    };
}

QMessageBox *QMessageBoxHelper::CreateBox(const Request &request)
{
    auto *box = new QMessageBox();
    box->setWindowModality(Qt::ApplicationModal);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(QString());
    const QString sheet = StyleSheet();
    if (!sheet.isEmpty())
        box->setStyleSheet(sheet);
    box->setText(request.text);
    if (!request.informativeText.isEmpty())
        box->setInformativeText(request.informativeText);
    // What a box says can be selected and copied (a path, a command to run),
    // as a desktop's own boxes let it be.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setStandardButtons(request.buttons);
    box->setDefaultButton(request.defaultButton);
    box->setEscapeButton(request.escapeButton);
    // The desktop's styles put the standard icons on a box's buttons (the
    // box is laid out for them); they are set here as those styles do, so
    // that a box looks, and is as wide, wherever it opens.
    for (QAbstractButton *button : box->buttons()) {
        const QStyle::StandardPixmap icon = standardIcon(box->standardButton(button));
        if (button->icon().isNull() && icon != QStyle::SP_CustomBase)
            button->setIcon(box->style()->standardIcon(icon, nullptr, button));
    }
    fitButtons(box);
    // A box sizes itself to its text; a short alert is still as wide as a
    // dialog rather than a tooltip. The box's own layout (complete now) gets
    // a row that holds it at least that wide.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(s_minimumWidth, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0,
                      1, grid->columnCount());
    return box;
}

int QMessageBoxHelper::show(const Request &request)
{
    Responder current;
    {
        QMutexLocker locker(&s_responderMutex);
        current = responder();
    }
    if (current)
        return current(request);

    QMessageBox *box = CreateBox(request);
    const int result = box->exec();
    delete box;
    return result;
}
