#pragma once
// The search lists of "APN Search": a location from APN.txt (preselected by the computer's country), one of
// its operators and one of the operator's access point names. Hidden until a search starts; OK hands the
// chosen name over, OK and Cancel close the lists.

#include "ApnList.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace qel::ui {

class ApnSearchPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ApnSearchPanel(QWidget* parent = nullptr);

    void setLocations(const QList<config::TAPNItem>& locations) { m_locations = locations; }
    // Fills the locations and selects the one of that nation identifier (none when no location has it),
    // then shows the lists. Ignored while the lists are shown.
    void start(int nationId);

    QComboBox* locationList() const { return m_location; }
    QComboBox* operatorList() const { return m_operator; }
    QComboBox* apnList() const { return m_apn; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    void apnChosen(const QString& apn);

private:
    void onLocation(int index);
    void onOperator(int index);

    QList<config::TAPNItem> m_locations;
    QLabel* m_locationLabel;
    QComboBox* m_location;
    QLabel* m_operatorLabel;
    QComboBox* m_operator;
    QLabel* m_apnLabel;
    QComboBox* m_apn;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace qel::ui
