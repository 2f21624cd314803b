#pragma once
// One template load in progress: the file's values by key, the model and the users panel they go to, and the
// outcome. The first bad value ends the load; what was applied before it stays.

#include "ConfigModel.h"
#include "TemplateLines.h"
#include "UserFlagPanel.h"
#include "ValueLimit.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace qel::config {

struct TemplateLoadResult;

class TemplateLoad
{
public:
    TemplateLoad(const TemplateLines& lines, TemplateLoadResult& result, ConfigModel& model, UserFlagPanel& panel);

    ConfigModel& model;
    UserFlagPanel& panel;

    bool failed() const;
    QByteArray text(const QByteArray& key) const { return m_lines.value(key); }
    bool boolean(const QByteArray& key) const;
    // nullopt, and the load failed, when the value is no number.
    std::optional<qint32> integer(const QByteArray& key);
    std::optional<quint32> word(const QByteArray& key);
    void fail(const QByteArray& key, const QByteArray& value);
    // A value the module could not hold as it stands; false, for the loader's return.
    bool refuse(const QByteArray& key, const QByteArray& value, const ValueLimit& limit);

private:
    const TemplateLines& m_lines;
    TemplateLoadResult& m_result;
};

} // namespace qel::config
