#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

// First-start choice of the interface language and the station's region.
// OK stores both, fills the repository's colour-profile folder from the
// region's profile package and resets the profile names to the region's
// defaults. There is no cancel button: Escape rejects the dialog.
//
// Its texts are shown as they are: it runs before any translation is loaded.
class LanguageChooserDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LanguageChooserDialog(QWidget *parent = nullptr);
    ~LanguageChooserDialog() override;

    // The folder beside the program with one profile package per region.
    static const QString s_iccPackagesFolderName;

    QComboBox *LanguageComboBox() const { return m_language; }
    QComboBox *RegionComboBox() const { return m_region; }

private slots:
    void onOkButtonClicked();

private:
    QComboBox *m_language = nullptr;
    QComboBox *m_region = nullptr;
    QPushButton *m_ok = nullptr;
};
