/*
 * Three cascading lists. A location refills the operators, and an operator refills the access
 * point names. Each level selects its first item and passes it down. The lists are refilled with
 * their signals blocked, and the next level is then called directly, so each cascade runs once.
 * The panel starts hidden. start fills it only while it is hidden, and OK hides it and then emits
 * apnChosen with the current name.
 */
#include "ApnSearchPanel.h"

#include "NamedWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace qel::ui {

ApnSearchPanel::ApnSearchPanel(QWidget* parent)
    : QWidget(parent), m_locationLabel(named<QLabel>("apnLocationLabel", "Location:")), m_location(new QComboBox),
      m_operatorLabel(named<QLabel>("apnOperatorLabel", "Operator:")), m_operator(new QComboBox),
      m_apnLabel(named<QLabel>("apnSearchListLabel", "APN:")), m_apn(new QComboBox),
      m_ok(named<QPushButton>("apnSearchOkButton", "OK")),
      m_cancel(named<QPushButton>("apnSearchCancelButton", "Cancel"))
{
    setObjectName(QStringLiteral("apnSearchPanel"));
    m_location->setObjectName(QStringLiteral("apnLocationList"));
    m_operator->setObjectName(QStringLiteral("apnOperatorList"));
    m_apn->setObjectName(QStringLiteral("apnSearchList"));
    for (QComboBox* list : {m_location, m_operator, m_apn})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_locationLabel, 0, 0);
    grid->addWidget(m_location, 0, 1, Qt::AlignLeft);
    grid->addWidget(m_operatorLabel, 1, 0);
    grid->addWidget(m_operator, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_apnLabel, 2, 0);
    grid->addWidget(m_apn, 2, 1, Qt::AlignLeft);
    grid->addLayout(buttons, 3, 1);
    grid->setColumnStretch(1, 1);

    connect(m_location, &QComboBox::currentIndexChanged, this, &ApnSearchPanel::onLocation);
    connect(m_operator, &QComboBox::currentIndexChanged, this, &ApnSearchPanel::onOperator);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // The text is read before the panel is hidden, and the signal is emitted after.
        const QString apn = m_apn->currentText();
        hide();
        emit apnChosen(apn);
    });
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void ApnSearchPanel::start(int nationId)
{
    // A repeated start while the lists are shown would reset the user's choice, so it is ignored.
    if (!isHidden())
        return;
    {
        const QSignalBlocker blocker(m_location);
        m_location->clear();
        for (const config::TAPNItem& location : m_locations)
            m_location->addItem(location.name);
        // The preselection is made while signals are blocked, so it triggers no onLocation of its
        // own.
        m_location->setCurrentIndex(int(config::ApnList::indexOfGeoId(m_locations, nationId)));
    }
    // Called directly because the blocker swallowed the signal; this fills the operator and name
    // lists once for the preselected location.
    onLocation(m_location->currentIndex());
    show();
}

void ApnSearchPanel::onLocation(int index)
{
    // Also false for index -1, the value a list reports when it is empty or has no selection.
    const bool chosen = index >= 0 && index < m_locations.size();
    {
        const QSignalBlocker blocker(m_operator);
        m_operator->clear();
        if (chosen) {
            for (const config::TOperator& op : m_locations.at(index).operators)
                m_operator->addItem(op.name);
        }
        // The first operator is selected, or none when the location lists no operators.
        m_operator->setCurrentIndex(m_operator->count() > 0 ? 0 : -1);
    }
    // With no location only Cancel remains.
    m_operatorLabel->setVisible(chosen);
    m_operator->setVisible(chosen);
    // Called directly for the same reason as in start, since the operator list's own signal was
    // blocked.
    onOperator(m_operator->currentIndex());
}

void ApnSearchPanel::onOperator(int index)
{
    const int location = m_location->currentIndex();
    // Both indices are checked again here, because the operator list's signal calls this with only
    // its own index.
    const bool chosen = location >= 0 && location < m_locations.size() && index >= 0 &&
                        index < m_locations.at(location).operators.size();
    {
        const QSignalBlocker blocker(m_apn);
        m_apn->clear();
        if (chosen)
            m_apn->addItems(m_locations.at(location).operators.at(index).apns);
        m_apn->setCurrentIndex(m_apn->count() > 0 ? 0 : -1);
    }
    m_apnLabel->setVisible(chosen);
    m_apn->setVisible(chosen);
    // OK is shown only together with an operator's names.
    m_ok->setVisible(chosen);
}

} // namespace qel::ui
