#pragma once
// What the window shows while no module is attached: "Please connect QEL module..." and a drawing of a
// module on its USB cable.

#include <QWidget>

namespace qel::ui {

class ConnectPrompt : public QWidget
{
    Q_OBJECT
public:
    explicit ConnectPrompt(QWidget* parent = nullptr);
};

} // namespace qel::ui
