#pragma once
// A grid of short 8-bit texts (the name lists, the SMS phrases) over a TextListModel: typing starts editing,
// the cell editor takes at most the list's length and only characters of the current code page. refused()
// carries the message for a character refused while typing or a text refused at commit.

#include <QTableView>

namespace qel::ui {

class TextListModel;

class TextGrid : public QTableView
{
    Q_OBJECT
public:
    explicit TextGrid(const char* objectName, QWidget* parent = nullptr);

    TextListModel* textModel() const { return m_model; }
    // Sizes the columns to the current font: the label column to its widest label, the text column to
    // textChars characters.
    void fitColumns(int textChars);

signals:
    void refused(const QString& message);

private:
    TextListModel* m_model;
};

} // namespace qel::ui
