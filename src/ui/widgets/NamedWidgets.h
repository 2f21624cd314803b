#pragma once
// Widgets made with the object name the language file addresses them by and their design text.

#include <QString>

namespace qel::ui {

template <typename Widget> Widget* named(const char* objectName, const char* designText)
{
    auto* widget = new Widget(QString::fromLatin1(designText));
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// The same for names made in code ("input3GroupLabel").
template <typename Widget> Widget* named(const QString& objectName, const char* designText)
{
    auto* widget = new Widget(QString::fromLatin1(designText));
    widget->setObjectName(objectName);
    return widget;
}

} // namespace qel::ui
