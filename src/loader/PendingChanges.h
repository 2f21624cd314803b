#pragma once
// What a write would change on the module: the configuration's template lines against those the module was
// last read as, key by key, with the readable name of each setting and whether its value is secret. The
// window lists them before "Send data to Module" and when it compares the module with a template; lines that
// name the file rather than the module (its language, the loader's version) are no change.

#include "TemplateFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace qel::config {
class ModuleContext;
}

namespace qel::loader {

struct PendingChange
{
    QByteArray key;
    QString name;     // readable ("user 3 number")
    QByteArray held;  // the module's value (as read)
    QByteArray value; // the new value
    bool secret = false;
};

namespace PendingChanges {

// Keys of `edited` whose value differs from `held`, in the order of `edited`. A key the edited configuration
// does not have (another firmware's line) is not sent and so is no change.
QList<PendingChange> between(const QList<QByteArray>& held, const QList<QByteArray>& edited);

// The configuration a template would leave on a module that holds `held`: the held lines, then the template's,
// loaded with the rules of the module's class (`module`) into a model of their own. The module's model is not
// touched. A template that would not load (a bad value, a language the loader lacks) has no such
// configuration: `load` says why, as loading it would, and `lines` are of no use.
struct TemplateOutcome
{
    config::TemplateLoadResult load;
    QList<QByteArray> lines;
};
TemplateOutcome afterTemplate(const config::ModuleContext& module, const QList<QByteArray>& held,
                              const QList<QByteArray>& templateLines, const QByteArray& languageName,
                              const config::TemplateLanguages& languages);

} // namespace PendingChanges
} // namespace qel::loader
