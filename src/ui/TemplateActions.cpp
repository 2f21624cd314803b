/*
 * Carries out template loading and saving for the window: the file dialogs, reading and writing
 * through config::TemplateFile, and the message boxes that follow. The constructor's connections
 * track whether a read-out has finished since the last connection. A load requested before that is
 * held and replayed after the read-out. load fills the model, then has the window apply its work
 * mode. save stores the user panel's selection, asks before overwriting, and reports the outcome.
 */
#include "TemplateActions.h"

#include "FileBox.h"
#include "LanguageContext.h"
#include "LanguageSwitch.h"
#include "MainScreen.h"
#include "MainWindow.h"
#include "MessageDialog.h"
#include "PhraseNumbers.h"
#include "PrintableText.h"
#include "TQEL2.h"
#include "TemplateFile.h"
#include "UnsentChanges.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <utility>

namespace qel::ui {

TemplateActions::TemplateActions(MainWindow& window) : m_window(window)
{
    loader::LoaderController* controller = &m_window.controller();
    // A new connection means the module is not read yet, so requests from now on wait for
    // readOutCompleted.
    QObject::connect(controller, &loader::LoaderController::connected, &m_window, [this] { m_readOutDone = false; });
    QObject::connect(controller, &loader::LoaderController::readOutCompleted, &m_window, [this] {
        m_readOutDone = true;
        // After the window has shown the read-out, as a click on "Load Template" would come.
        if (!m_requested.isEmpty()) {
            // Queued for the next event-loop turn. std::exchange empties m_requested before load
            // runs, so the path is loaded once.
            QTimer::singleShot(0, &m_window, [this] {
                // Checked again because two quick read-outs queue two calls, and only the first
                // finds a path.
                if (!m_requested.isEmpty())
                    load(std::exchange(m_requested, QString()));
            });
        }
    });
}

bool TemplateActions::moduleRead() const
{
    const TQEL2* link = m_window.controller().link();
    // A finished read-out alone is not enough: the link must still be up and no sequence running.
    return m_readOutDone && link && link->isConnected() && !m_window.controller().isSequenceRunning();
}

void TemplateActions::requestLoad(const QString& path)
{
    // Only the latest request is held: a second path before the read-out replaces the first.
    if (moduleRead())
        load(path);
    else
        m_requested = path;
}

void TemplateActions::chooseAndLoad()
{
    // Declining the loss of unsent changes ends here, before any file dialog.
    if (!m_window.unsentChanges().confirm(lang::phrase::LoadAnyway))
        return;
    const QString path =
        FileBox(&m_window, FileBox::Kind::Template, QFileDialog::AcceptOpen, m_window.options().programDir).choose();
    // Nothing is loaded for an empty path.
    if (!path.isEmpty())
        load(path);
}

void TemplateActions::chooseAndSave()
{
    FileBox dialog(&m_window, FileBox::Kind::Template, QFileDialog::AcceptSave, m_window.options().programDir);
    // Overwriting is asked with the loader's own question below.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (const QString path = dialog.choose(); !path.isEmpty())
        save(path);
}

QString TemplateActions::loadMessage(const config::TemplateLoadResult& result, const QString& fileName)
{
    // A missing language gets its own text, with an English fallback and the template's language
    // name, but no file name.
    if (result.status == config::TemplateLoadResult::Status::LanguageMissing) {
        const QString text = lang::widePhraseOr(lang::phrase::TemplateLanguageMissing,
                                                QStringLiteral("Couldn't find %1 language on loader"));
        return text.arg(qel::text::printable(result.language));
    }
    // Otherwise the status phrase, a space and the file name, e.g. "<phrase> site.tpl". An
    // explanation, when the result gives one, goes on a second line, its phrases looked up by
    // number.
    QString message = lang::widePhrase(result.phrase()) + QLatin1Char(' ') + fileName;
    if (const QString why = result.explanation([](int n) { return lang::widePhrase(n); }); !why.isEmpty())
        message += QLatin1Char('\n') + why;
    return message;
}

void TemplateActions::load(const QString& path)
{
    auto& languages = lang::LanguageContext::instance();
    // Names keep the table's order, so the index switchTo receives is an index into the language
    // list.
    config::TemplateLanguages names;
    for (const lang::Language& language : languages.table())
        names.names << language.name;
    // The switch goes through the main screen's language combo and then the language switch, as a
    // choice made there would.
    names.switchTo = [this](int index) {
        m_window.mainScreen()->languageList()->setCurrentIndex(index);
        m_window.languageSwitch().run(false);
    };
    loader::LoaderController& controller = m_window.controller();
    const config::TemplateLoadResult result = config::TemplateFile::load(
        path, m_window.model(), m_window.options().templatePassPhrase, names, &controller.userPanel());
    // The name shown and the loaded mark are set whatever the result, before the message.
    m_window.mainScreen()->showTemplateName(QFileInfo(path).fileName());
    controller.markTemplateLoaded();
    MessageDialog::show(&m_window, loadMessage(result, QFileInfo(path).fileName()),
                        result.ok() ? MessageDialog::Information : MessageDialog::Error, MessageDialog::Ok);
    // A template whose language is missing returns before the work mode is applied.
    if (result.status == config::TemplateLoadResult::Status::LanguageMissing)
        return;
    m_window.applyWorkMode();
}

bool TemplateActions::save(const QString& path)
{
    // Done before the overwrite question, so it happens even when the user then declines.
    m_window.controller().userPanel().storeSelected();
    // An existing file is written only after Yes. Any other answer returns false with nothing
    // written.
    if (QFileInfo::exists(path) &&
        MessageDialog::show(&m_window,
                            lang::widePhrase(lang::phrase::OverwriteTemplateQuestion) + QFileInfo(path).fileName() +
                                lang::widePhrase(lang::phrase::OverwriteTemplateQuestionEnd),
                            MessageDialog::Confirmation,
                            MessageDialog::Yes | MessageDialog::No) != MessageDialog::ResultYes)
        return false;
    const lang::Language* language = lang::LanguageContext::instance().current();
    QString why;
    // Without a current language an empty name is saved. Decimals use the system's separator.
    if (!config::TemplateFile::save(path, m_window.model(), language ? language->name : QByteArray(),
                                    m_window.options().templatePassPhrase,
                                    config::TemplateFile::systemDecimalSeparator(), &why)) {
        // The failure text names the path in native separators and adds the reason on its own
        // line.
        const QString text =
            lang::widePhraseOr(lang::phrase::TemplateNotSaved, QStringLiteral("The template could not be saved:"));
        MessageDialog::show(&m_window,
                            text + QLatin1Char(' ') + QDir::toNativeSeparators(path) + QLatin1Char('\n') + why,
                            MessageDialog::Error, MessageDialog::Ok);
        return false;
    }
    MessageDialog::show(&m_window, lang::widePhrase(lang::phrase::TemplateSaved) + QLatin1Char(' ') + path,
                        MessageDialog::Information, MessageDialog::Ok);
    return true;
}

} // namespace qel::ui
