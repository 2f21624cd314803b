#include "NewLanguageDialog.h"

#include "CodePage.h"
#include "EditedText.h"
#include "MessageBox.h"
#include "NewLanguage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qel::editor {

NewLanguageDialog::NewLanguageDialog(lang::LanguageList* table, std::function<int()> sourceLanguage, QWidget* parent)
    : QDialog(parent), m_table(table), m_sourceLanguage(std::move(sourceLanguage))
{
    setObjectName(QStringLiteral("TNLForm")); // the form's name in the language file
    setWindowTitle(QStringLiteral("New language section"));
    setWindowModality(Qt::NonModal);

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("Edit1"));
    m_codePageCombo = new QComboBox(this);
    m_codePageCombo->setObjectName(QStringLiteral("ComboBox2"));
    m_codePageCombo->setEditable(true);
    m_codePageCombo->setInsertPolicy(QComboBox::NoInsert);
    for (const char* name : moduleCodePageChoices())
        m_codePageCombo->addItem(QString::fromLatin1(name));
    m_charsetCombo = new QComboBox(this);
    m_charsetCombo->setObjectName(QStringLiteral("ComboBox1"));
    m_charsetCombo->setPlaceholderText(QStringLiteral("Select CharSet"));
    for (const CharsetChoice& choice : charsetChoices())
        m_charsetCombo->addItem(QString::fromLatin1(choice.text));

    auto* okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(okButton, &QPushButton::clicked, this, &NewLanguageDialog::tryAdd);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QVBoxLayout;
    fields->addWidget(new QLabel(QStringLiteral("Language name"), this));
    fields->addWidget(m_nameEdit);
    fields->addWidget(new QLabel(QStringLiteral("QEL3 Codepage"), this));
    fields->addWidget(m_codePageCombo);
    fields->addWidget(new QLabel(QStringLiteral("CharSet"), this));
    fields->addWidget(m_charsetCombo);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    // A fixed dialog border, at least the designed client area (a fixed-size layout alone would shrink
    // the dialog to its size hint).
    setFixedSize(layout->sizeHint().expandedTo(QSize(243, 147)));
}

void NewLanguageDialog::showEvent(QShowEvent* event)
{
    m_nameEdit->clear();
    m_codePageCombo->setCurrentIndex(-1);
    m_codePageCombo->setEditText(QString());
    m_charsetCombo->setCurrentIndex(-1);
    m_nameEdit->setFocus();
    QDialog::showEvent(event);
}

void NewLanguageDialog::tryAdd()
{
    const QString typedCodePage = m_codePageCombo->currentText();
    const int moduleCodePage = typedCodePage.isEmpty() ? -1 : m_codePageCombo->findText(typedCodePage);
    const int charsetChoice = m_charsetCombo->currentIndex();
    const int codePage = charsetChoice >= 0 ? lang::codePageOfCharset(charsetChoices()[charsetChoice].charset) : 1250;

    // The name is one field of the language line; a pasted tab or line break would make every save fail.
    const QString name = flattenLine(m_nameEdit->text());
    // Names are compared as the translator reads them, each existing one in its own code page; a name that
    // a language has is that language's name, whatever charset is chosen.
    const QString composedName = name.normalized(QString::NormalizationForm_C);
    std::optional<QByteArray> encodedName;
    for (const lang::Language& language : *m_table)
        if (lang::toUnicode(language.name, language.codePage).normalized(QString::NormalizationForm_C) ==
            composedName.left(lang::MaxNameLength))
            encodedName = language.name;
    if (!encodedName) {
        lang::Language target;
        target.codePage = codePage;
        encodedName = encodeForLanguage(name, target).bytes;
    }
    if (!encodedName) {
        if (moduleCodePage >= 0 && charsetChoice >= 0) {
            MessageBox::critical(
                this, QStringLiteral("The language name cannot be written in code page windows-%1.").arg(codePage));
            m_nameEdit->setFocus();
            return;
        }
        // Only for the checks that come first; nothing is added without both choices.
        encodedName = name.toUtf8();
    }
    const AddLanguageResult result =
        addLanguage(*m_table, m_sourceLanguage(), *encodedName, moduleCodePage, charsetChoice);
    if (!result.ok) {
        MessageBox::critical(this, result.error);
        m_nameEdit->setFocus();
        return;
    }
    accept();
    emit languageAdded();
}

} // namespace qel::editor
