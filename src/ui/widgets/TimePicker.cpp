#include "TimePicker.h"

#include "LanguageContext.h"
#include "PhraseNumbers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimeEdit>

#include <algorithm>

namespace qel::ui::TimePicker {

namespace {

// The picker's sections in "HH:mm:ss": where each begins in the text; each is two digits wide.
struct SectionPlace
{
    QDateTimeEdit::Section section;
    int start;
};
constexpr SectionPlace SectionPlaces[] = {
    {QDateTimeEdit::HourSection, 0},
    {QDateTimeEdit::MinuteSection, 3},
    {QDateTimeEdit::SecondSection, 6},
};
constexpr int SectionWidth = 2;

// A time edit that takes typing as any text edit does. QDateTimeEdit types into one section only: over a
// selection of several sections it keeps the old digits ("01:02:03" over a selected "12:34:56" gave
// 12:02:03), and a separator typed right after a section filled up skips the next section ("01:02:03" into
// the hours gave 01:00:02). Here typing over such a selection first empties the selected sections, and a
// separator that follows a filled-up section is taken as already typed.
class TypedTimeEdit : public QTimeEdit
{
public:
    TypedTimeEdit()
    {
        connect(this, &QAbstractSpinBox::editingFinished, this, [this] { reportReplacedValue(); });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = event->text();
        // Return reports the value whether it changed or not.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            m_replacing = false;
        if (typed.size() != 1 || !typed.front().isPrint()) {
            m_sectionFilled = false;
            QTimeEdit::keyPressEvent(event);
            return;
        }
        const bool digit = typed.front().isDigit();
        if (selectionSpansSections())
            emptySelectedSections();
        else if (!digit && m_sectionFilled) {
            m_sectionFilled = false;
            event->accept();
            return;
        }
        const Section before = currentSection();
        QTimeEdit::keyPressEvent(event);
        m_sectionFilled = digit && currentSection() != before;
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        m_sectionFilled = false;
        QTimeEdit::focusOutEvent(event);
    }

private:
    bool selectionSpansSections() const
    {
        const QString selected = lineEdit()->selectedText();
        return std::any_of(selected.begin(), selected.end(), [](QChar c) { return !c.isDigit(); });
    }

    // Zeroes the sections the selection touches and selects the first of them, so that what is typed next
    // fills them from there. The value changes silently: the finished edit reports it (reportReplacedValue).
    void emptySelectedSections()
    {
        const int from = lineEdit()->selectionStart();
        const int to = from + int(lineEdit()->selectedText().size());
        int values[3] = {time().hour(), time().minute(), time().second()};
        Section first = NoSection;
        for (int i = 0; i < int(std::size(SectionPlaces)); ++i) {
            const SectionPlace& place = SectionPlaces[i];
            if (place.start + SectionWidth <= from || place.start >= to)
                continue;
            values[i] = 0;
            if (first == NoSection)
                first = place.section;
        }
        if (!m_replacing) {
            m_replacing = true;
            m_valueBefore = time();
        }
        {
            const QSignalBlocker blocker(this);
            setTime(QTime(values[0], values[1], values[2]));
        }
        m_replacedValue = time();
        setSelectedSection(first);
        m_sectionFilled = false;
    }

    // Leaving the picker reports a finished edit only when it differs from the value the picker last held,
    // which for a replaced selection is the emptied one: typing "00:00:00" over 12:34:56 must still count.
    void reportReplacedValue()
    {
        if (!m_replacing)
            return;
        m_replacing = false;
        if (time() == m_replacedValue && time() != m_valueBefore)
            emit timeChanged(time());
    }

    bool m_sectionFilled = false;
    bool m_replacing = false;
    QTime m_valueBefore;
    QTime m_replacedValue;
};

} // namespace

QTime fromSeconds(int seconds)
{
    return QTime(seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

int toSeconds(const QTime& time)
{
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

QString unitsCaption()
{
    const QString colon = QStringLiteral(":");
    return lang::widePhrase(lang::phrase::Hours) + colon + lang::widePhrase(lang::phrase::Minutes) + colon +
           lang::widePhrase(lang::phrase::Seconds);
}

QTimeEdit* make(const QString& objectName)
{
    auto* picker = new TypedTimeEdit;
    picker->setObjectName(objectName);
    picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    picker->setKeyboardTracking(false);
    return picker;
}

} // namespace qel::ui::TimePicker
