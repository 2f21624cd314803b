#pragma once
// What the window shows while no module is attached: "Please connect QEL module...", a drawing of a
// module on its USB cable, and a template prepared without a module for a product chosen below.

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace qel::ui {

class ConnectPrompt : public QWidget
{
    Q_OBJECT
public:
    explicit ConnectPrompt(QWidget* parent = nullptr);

    // "New Template" for the product chosen (or typed) in the list beside it.
    QComboBox* productList() const { return m_products; }
    QPushButton* newTemplateButton() const { return m_newTemplate; }
    void applyPhrases();

signals:
    void newTemplateRequested(const QByteArray& productString);

private:
    QLabel* m_productLabel;
    QComboBox* m_products;
    QPushButton* m_newTemplate;
};

} // namespace qel::ui
