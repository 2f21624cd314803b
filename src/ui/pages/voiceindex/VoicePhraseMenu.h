#pragma once
// The voice phrase menu (VoicePop1): a borderless scrolling list of the voice phrases, 20 rows of 16 pixels
// high and as wide as its widest item. The item under the mouse is highlighted; a click or Enter chooses
// the highlighted item and closes the list; Esc or the list losing the focus closes it without a choice.
// Assistive technology meets it as a popup menu: named, announced when it opens and closes, its items
// those of the list.

#include "VoicePhraseList.h"

#include <QFrame>
#include <QList>

class QListWidget;

namespace qel::ui {

class VoicePhraseMenu : public QFrame
{
    Q_OBJECT
public:
    static constexpr int VisibleRows = 20;
    static constexpr int RowHeight = 16;

    explicit VoicePhraseMenu(QWidget* parent = nullptr);

    // The items: number 0 ("none") first, then the voice phrases; captions 8-bit in the language's code page.
    void setItems(const QList<config::VoicePhrase>& items);
    const QList<config::VoicePhrase>& items() const { return m_items; }
    // The caption shown for a number, converted; nothing when no item carries it.
    std::optional<QString> caption(int number) const;

    // Opens at a screen point with the first item highlighted.
    void popup(const QPoint& globalPos);
    QListWidget* list() const { return m_list; }

signals:
    void chosen(int number);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void choose(int row);

    QListWidget* m_list;
    QList<config::VoicePhrase> m_items;
};

} // namespace qel::ui
