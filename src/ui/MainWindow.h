#pragma once
// The loader's main window (TForm1): the connect prompt, the page set (the Log page in service mode, the
// Main Screen, the configuration pages) and the status bar. It is the loader control's LoaderUi: the
// control runs the lifecycle and the rules below the widgets; the window shows their results and forwards
// what the user does.

#include "ConfigModel.h"
#include "DataPaths.h"
#include "LoaderController.h"
#include "LoaderUi.h"
#include "MainWindowOptions.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class QLabel;
class QScrollArea;
class QTabWidget;

namespace qel {
class HidBus;
}

namespace qel::loader {
class WriteCheck;
}

namespace qel::ui {

class ChangeListDialog;
class ConnectPrompt;
class HistoryDialog;
class LanguageSwitch;
class Led;
class LogPage;
class MainScreen;
class ProgressDialog;
class SummaryExport;
class TemplateActions;
class UnsentChanges;
class WizardSheet;

class MainWindow : public QMainWindow, public loader::LoaderUi
{
    Q_OBJECT
public:
    MainWindow(HidBus* bus, MainWindowOptions options, QWidget* parent = nullptr);
    ~MainWindow() override;

    loader::LoaderController& controller() { return *m_controller; }
    config::ConfigModel& model() { return m_model; }
    const MainWindowOptions& options() const { return m_options; }
    MainScreen* mainScreen() const { return m_mainScreen; }
    ConnectPrompt* connectPrompt() const { return m_connectPrompt; }
    WizardSheet* wizard() const { return m_wizard; }
    ProgressDialog* progress() const { return m_progress; }
    QTabWidget* pageSet() const { return m_pages; }
    // The scroll area that holds the window's content on a screen smaller than the window.
    QScrollArea* windowScrollArea() const { return m_scroll; }
    LogPage* logPage() const { return m_logPage; }

    bool escapePressed() const { return m_escapePressed; }
    bool modeChangeConfirmed() const { return m_modeChangeConfirmed; }
    // The control that blinks: 0 none, 2 "Alarm SMS", 3 "Communicator".
    int attentionBlink() const { return m_blinking; }

    // What the window's buttons and the language list run.
    LanguageSwitch& languageSwitch() { return *m_languageSwitch; }
    SummaryExport& summaryExport() { return *m_summaryExport; }
    TemplateActions& templateActions() { return *m_templateActions; }
    UnsentChanges& unsentChanges() { return *m_unsent; }
    loader::WriteCheck& writeCheck() { return *m_writeCheck; }
    // The changes before a write and the comparison with a template; the verification after a write.
    ChangeListDialog* reviewDialog() const { return m_review; }
    ChangeListDialog* verificationDialog() const { return m_verification; }
    HistoryDialog* historyDialog() const { return m_history; }
    // The status bar's notice: the last write's verification, or the changes a removal lost.
    QLabel* notice() const { return m_notice; }
    // "Module History": the change history of the module plugged in.
    void showHistory();
    // "New Template" without a module: the pages with the rules of the product's class and its start-up
    // values; "Save New Template" saves them. False, with a message, for text that names no product.
    bool prepareNewTemplate(const QByteArray& productString);

    // "Send data to Module": the list of changes first (unless the setting hides it), the write when the
    // user sends, then the verification of its read-back.
    void reviewAndSend();
    // "Compare with Template": how the module differs from the template; the user may load it from there.
    void chooseAndCompare();
    void compareWithTemplate(const QString& path);

    void showMainScreen();
    // "Manual Configuration".
    void openConfiguration();
    // The status bar's module: the connected module's name and serial number, else "No Module".
    void showModuleLabel();

    // LoaderUi
    std::optional<QByteArray> askPassword() override;
    std::optional<QByteArray> askText(const QString& title, const QString& prompt, const QByteArray& proposal) override;
    void showProgress(loader::ProgressKind kind) override;
    void closeProgress() override;
    void showMessage(loader::MessageKind kind, int phrase, const QString& text) override;
    void applyLockState(bool locked, bool wrongPassword) override;
    void applyWorkMode() override;
    void applyModuleClass() override;
    void moduleRemoved() override;
    void showWriteCheckFailure(int wizardStep) override;
    bool askYesNo(int phrase, const QString& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void onConnected();
    void onWorkModePressed(int mode);
    void onCancel();
    void onFactoryDefault();
    void startAttentionBlink(int which);
    void onBlinkTick();
    void applyOffered();
    void refreshStatusLights();
    void sendReviewed();
    void onReviewClosed(bool accepted);
    bool showChangesSetting() const;
    void setShowChangesSetting(bool show);

    MainWindowOptions m_options;
    config::ConfigModel m_model;
    std::unique_ptr<loader::LoaderController> m_controller;
    std::unique_ptr<LanguageSwitch> m_languageSwitch;
    std::unique_ptr<SummaryExport> m_summaryExport;
    std::unique_ptr<TemplateActions> m_templateActions;
    std::unique_ptr<UnsentChanges> m_unsent;
    loader::WriteCheck* m_writeCheck = nullptr;
    ChangeListDialog* m_review = nullptr;
    ChangeListDialog* m_verification = nullptr;
    HistoryDialog* m_history = nullptr;
    // What the review dialog was opened for, and the template compared.
    enum class Review { Send, Compare } m_reviewKind = Review::Send;
    QString m_comparedTemplate;
    ConnectPrompt* m_connectPrompt;
    QTabWidget* m_pages;
    QScrollArea* m_scroll = nullptr;
    LogPage* m_logPage = nullptr;
    MainScreen* m_mainScreen;
    WizardSheet* m_wizard;
    ProgressDialog* m_progress;
    QLabel* m_moduleLabel;
    Led* m_monitoringLed;
    QLabel* m_modemText;
    QLabel* m_notice; // the last write's verification, or what a removal lost
    QTimer m_blink;
    int m_blinking = 0;
    int m_blinkTicks = 0;
    bool m_modeChangeConfirmed = false;
    int m_modesSeen = 0; // the work modes shown since the module was plugged in (OfferContext)
    bool m_escapePressed = false;
    bool m_locked = false;
};

} // namespace qel::ui
