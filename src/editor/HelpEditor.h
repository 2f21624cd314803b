#pragma once
// The help and hint editor: the destination language's help text (or hint) beside the source language's.
// Enter anywhere means "Save", Esc "Cancel".

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QSplitter;

namespace qel::editor {

class HelpEditor : public QDialog
{
    Q_OBJECT
public:
    explicit HelpEditor(QWidget* parent = nullptr);

    // Fills both parts; the source part and the splitter are shown only when sourceText is not empty.
    void setTexts(const QString& destinationName, const QString& destinationText, const QString& sourceName,
                  const QString& sourceText);
    QString destinationText() const;
    bool sourceShown() const;

    // Called by "Save" with the edited text; the dialog closes only when it returns true.
    void setSaveHandler(std::function<bool(const QString&)> handler) { m_saveHandler = std::move(handler); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void save();

    QLabel* m_destinationHeader;
    QLabel* m_sourceHeader;
    QPlainTextEdit* m_destinationMemo;
    QPlainTextEdit* m_sourceMemo;
    QWidget* m_sourcePart;
    QSplitter* m_splitter;
    std::function<bool(const QString&)> m_saveHandler;
};

} // namespace qel::editor
