#pragma once

#include <QDialog>
#include <QStringList>

class ISettingTab;
class QTabWidget;

// The modal dialog that holds the manual prints tab and the settings tabs.
// Every opening builds all tabs afresh, so each tab reads the settings when
// the dialog opens. Return or Enter on the prints tab always means Print,
// whichever of the tab's widgets has the focus.
class OptionsContainerDialog : public QDialog
{
    Q_OBJECT

public:
    static const int s_dialogWidth = 800;
    static const int s_dialogHeight = 400;

    // `files` goes to the prints tab only (images to load; may be empty).
    explicit OptionsContainerDialog(QStringList files, QWidget *parent = nullptr);
    ~OptionsContainerDialog() override;

    QTabWidget *TabWidget() const { return m_tabs; }
    ISettingTab *Tab(int index) const;
    // The list handed to the prints tab.
    QStringList Files() const { return m_files; }

public slots:
    // Escape and the window's close end here; refused while the prints tab
    // is still handing a run to the print queue.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onTabChanged(int index);
    void onClose();

private:
    // Return or Enter while the prints tab is current: press its Print button.
    bool routeToPrint(const QKeyEvent *event);
    void dropAutoDefault();
    // Shortens the longest tab titles, as little as needed, so that every
    // tab shows at the dialog's width; each keeps its whole title as tooltip.
    void fitTabTitles();
    // Asks the prints tab whether the dialog may close now (it tells the
    // operator why not).
    bool printsTabAllowsClose();

    QTabWidget *m_tabs;
    QStringList m_files;
    // The tabs' whole titles.
    QStringList m_titles;
};
