/*
 * Compares the lines a module was read as with the edited or templated ones, so the window can
 * show what a write would change. between() takes the key-by-key differences from ModuleHistory
 * and keeps only keys the edited configuration has that are not file-only. afterTemplate() loads
 * the held lines, then the template, into a scratch model that carries the module's context, and
 * rebuilds lines from that model.
 */
#include "PendingChanges.h"

#include "ConfigModel.h"
#include "ModuleHistory.h"
#include "ModuleSettings.h"
#include "TemplateLines.h"

#include <QSet>

namespace qel::loader {

QList<PendingChange> PendingChanges::between(const QList<QByteArray>& held, const QList<QByteArray>& edited)
{
    // The keys are collected first so that a change whose key only the held lines have (such as
    // another firmware's line) can be skipped.
    QSet<QByteArray> editedKeys;
    for (const QByteArray& line : edited)
        editedKeys.insert(config::TemplateLines::keyOf(line));
    QList<PendingChange> list;
    for (const ModuleHistory::Change& change : ModuleHistory::changes(held, edited)) {
        if (config::ModuleSettings::fileOnly(change.key) || !editedKeys.contains(change.key))
            continue;
        list << PendingChange{change.key, config::ModuleSettings::readableName(change.key), change.before, change.after,
                              config::ModuleSettings::isSecret(change.key)};
    }
    return list;
}

PendingChanges::TemplateOutcome PendingChanges::afterTemplate(const config::ModuleContext& module,
                                                              const QList<QByteArray>& held,
                                                              const QList<QByteArray>& templateLines,
                                                              const QByteArray& languageName,
                                                              const config::TemplateLanguages& languages)
{
    config::ConfigModel model;
    // A private model with a copy of the module's context applies that module class's rules
    // without touching the module's own model.
    model.context().copyFrom(module);
    // Languages are not switched here: the window's language is the one its lines are written in.
    config::TemplateLanguages names{languages.names, {}};
    // Held lines go in first, so template lines override them; the held load's result is ignored
    // and only the template's is reported.
    config::TemplateFile::apply(held, model, names);
    TemplateOutcome outcome;
    outcome.load = config::TemplateFile::apply(templateLines, model, names);
    // Lines are built even when the load failed; the caller must check outcome.load first.
    outcome.lines = config::TemplateFile::buildLines(model, languageName);
    return outcome;
}

} // namespace qel::loader
