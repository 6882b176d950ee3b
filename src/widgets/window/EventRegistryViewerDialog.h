#pragma once

#include <QDialog>
#include <QString>

// Shows the event registry ("txt/eventRegistry.txt" beside the program) in a
// read-only text view, as it was when the dialog was built.
class EventRegistryViewerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EventRegistryViewerDialog(QWidget *parent = nullptr);
    ~EventRegistryViewerDialog() override;

    // The registry's text (UTF-8); empty when there is no readable file.
    static QString ReadRegistry(const QString &path);

private slots:
    void onCloseButtonClicked(bool checked);
};
