/*
 * Reads typed values for one template load and records the first failure into the shared result.
 * integer and word fail the load on their own when parsing fails, and callers check failed() to
 * stop applying further values.
 */
#include "TemplateLoad.h"

#include "TemplateFile.h"
#include "TextValues.h"

namespace qel::config {

TemplateLoad::TemplateLoad(const TemplateLines& lines, TemplateLoadResult& result, ConfigModel& model,
                           UserFlagPanel& panel)
    : model(model), panel(panel), m_lines(lines), m_result(result)
{
}

bool TemplateLoad::failed() const
{
    return m_result.status != TemplateLoadResult::Status::Loaded;
}

bool TemplateLoad::boolean(const QByteArray& key) const
{
    return TextValues::parseBoolean(m_lines.value(key));
}

std::optional<qint32> TemplateLoad::integer(const QByteArray& key)
{
    const QByteArray v = m_lines.value(key);
    const auto parsed = TextValues::parseInteger(v);
    // A missing key reads as empty text, which the parser refuses, so an absent number also fails
    // the load.
    if (!parsed)
        fail(key, v);
    return parsed;
}

std::optional<quint32> TemplateLoad::word(const QByteArray& key)
{
    const QByteArray v = m_lines.value(key);
    const auto parsed = TextValues::parseUnsigned(v);
    if (!parsed)
        fail(key, v);
    return parsed;
}

void TemplateLoad::fail(const QByteArray& key, const QByteArray& value)
{
    m_result.status = TemplateLoadResult::Status::BadValue;
    m_result.key = key;
    m_result.value = value;
    // The detail goes through shownValue, so a secret key's value is masked in the message.
    m_result.detail = QStringLiteral("bad value of %1: \"%2\"")
                          .arg(QString::fromLatin1(key), QString::fromLatin1(m_result.shownValue()));
}

bool TemplateLoad::refuse(const QByteArray& key, const QByteArray& value, const ValueLimit& limit)
{
    fail(key, value);
    // The limit is added after fail so the result carries the bad value as well as what the module
    // could hold.
    m_result.limit = limit;
    return false;
}

} // namespace qel::config
