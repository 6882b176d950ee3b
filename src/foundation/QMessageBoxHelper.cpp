#include "QMessageBoxHelper.h"

#include <QGridLayout>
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
    box->setStandardButtons(request.buttons);
    box->setDefaultButton(request.defaultButton);
    box->setEscapeButton(request.escapeButton);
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
