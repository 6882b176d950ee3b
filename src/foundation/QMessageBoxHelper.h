#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>

// The program's modal message boxes: application-modal, no parent, no title,
// no icon. Each returns the standard-button code of the pressed button
// (Escape counts as OK, No or Cancel). Their texts can be selected with the
// mouse and copied.
//
// For tests (and anything that must not block), a responder can be
// installed: every request is then handed to it instead of being shown, and
// its result is returned as the pressed button.
class QMessageBoxHelper
{
public:
    enum class Kind { SimpleAlert, YesNo, SaveDiscard };

    struct Request
    {
        Kind kind = Kind::SimpleAlert;
        QString text;
        QString informativeText;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    };

    using Responder = std::function<int(const Request &request)>;

    static int ShowSimpleAlert(const QString &text, const QString &informativeText = QString());
    static int ShowYesNoDialog(const QString &text, const QString &informativeText = QString());
    static int ShowSaveDiscardDialog(const QString &text, const QString &informativeText = QString());

    // A simple alert that does not wait: the box is shown over `parent`,
    // which owns it, and goes when OK is pressed, when the caller closes it
    // or with the parent. Null when a responder took the request (it is
    // answered at once then). For notices that lose their point when the
    // work they speak of ends: the caller closes the box then.
    static QMessageBox *OpenSimpleAlert(const QString &text, QWidget *parent);

    // nullptr restores the real message boxes.
    static void SetResponder(Responder responder);
    // A responder that appends every request to *log and answers with
    // `answer`, or with the request's default button when answer is
    // QMessageBox::NoButton. *log must outlive its use.
    static Responder Recorder(QList<Request> *log, QMessageBox::StandardButton answer = QMessageBox::NoButton);

    // The style sheet every box is shown with. A box has no parent and so
    // inherits no window's sheet: the user interface hands its look here
    // once. Empty (the default) leaves the boxes in the platform's style.
    static void SetStyleSheet(const QString &styleSheet);
    static QString StyleSheet();

    // The request each Show... operation makes: its buttons, default and
    // escape button.
    static Request MakeRequest(Kind kind, const QString &text, const QString &informativeText = QString());

    // The box a request would show (not yet executed); the caller owns it.
    // Its content is at least s_minimumWidth wide.
    static QMessageBox *CreateBox(const Request &request);
    static const int s_minimumWidth = 300;
    // A button of a box is at least this wide (wider when its text is).
    static const int s_minimumButtonWidth = 100;

private:
    static int show(const Request &request);
};
