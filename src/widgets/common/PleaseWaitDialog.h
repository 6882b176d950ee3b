#pragma once

#include <QDialog>
#include <QString>

// A small frameless, application-modal box with a message above a busy bar;
// shown while work runs elsewhere.
class PleaseWaitDialog : public QDialog
{
    Q_OBJECT

public:
    // The parent is not used: the box stands on its own.
    explicit PleaseWaitDialog(QString message, QWidget *parent = nullptr);
    ~PleaseWaitDialog() override;
};
