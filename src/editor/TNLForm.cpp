#include "TNLForm.h"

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

TNLForm::TNLForm(lang::LanguageList* table, std::function<int()> sourceLanguage, QWidget* parent)
    : QDialog(parent), table_(table), sourceLanguage_(std::move(sourceLanguage))
{
    setObjectName(QStringLiteral("TNLForm"));
    setWindowTitle(QStringLiteral("New language section"));
    setWindowModality(Qt::NonModal);

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("Edit1"));
    codePageCombo_ = new QComboBox(this);
    codePageCombo_->setObjectName(QStringLiteral("ComboBox2"));
    codePageCombo_->setEditable(true);
    codePageCombo_->setInsertPolicy(QComboBox::NoInsert);
    for (const char* name : ModuleCodePageChoices())
        codePageCombo_->addItem(QString::fromLatin1(name));
    charsetCombo_ = new QComboBox(this);
    charsetCombo_->setObjectName(QStringLiteral("ComboBox1"));
    charsetCombo_->setPlaceholderText(QStringLiteral("Select CharSet"));
    for (const CharsetChoice& choice : CharsetChoices())
        charsetCombo_->addItem(QString::fromLatin1(choice.text));

    auto* okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(okButton, &QPushButton::clicked, this, &TNLForm::tryAdd);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QVBoxLayout;
    fields->addWidget(new QLabel(QStringLiteral("Language name"), this));
    fields->addWidget(nameEdit_);
    fields->addWidget(new QLabel(QStringLiteral("QEL3 Codepage"), this));
    fields->addWidget(codePageCombo_);
    fields->addWidget(new QLabel(QStringLiteral("CharSet"), this));
    fields->addWidget(charsetCombo_);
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

void TNLForm::showEvent(QShowEvent* event)
{
    nameEdit_->clear();
    codePageCombo_->setCurrentIndex(-1);
    codePageCombo_->setEditText(QString());
    charsetCombo_->setCurrentIndex(-1);
    nameEdit_->setFocus();
    QDialog::showEvent(event);
}

void TNLForm::tryAdd()
{
    const QString typedCodePage = codePageCombo_->currentText();
    const int moduleCodePage = typedCodePage.isEmpty() ? -1 : codePageCombo_->findText(typedCodePage);
    const int charsetChoice = charsetCombo_->currentIndex();
    const int codePage = charsetChoice >= 0 ? lang::CharsetToCodePage(CharsetChoices()[charsetChoice].charset) : 1250;

    // The name is one field of the language line; a pasted tab or line break would make every save fail.
    const QString name = FlattenLine(nameEdit_->text());
    // Names are compared as the translator reads them, each existing one in its own code page; a name that
    // a language has is that language's name, whatever charset is chosen.
    const QString composedName = name.normalized(QString::NormalizationForm_C);
    std::optional<QByteArray> encodedName;
    for (const lang::Language& language : *table_)
        if (lang::ConvertToUnicode(language.Name, language.CodePage).normalized(QString::NormalizationForm_C) ==
            composedName.left(lang::MaxNameLength))
            encodedName = language.Name;
    if (!encodedName) {
        lang::Language target;
        target.CodePage = codePage;
        encodedName = EncodeForLanguage(name, target).bytes;
    }
    if (!encodedName) {
        if (moduleCodePage >= 0 && charsetChoice >= 0) {
            MessageBox::critical(
                this, QStringLiteral("The language name cannot be written in code page windows-%1.").arg(codePage));
            nameEdit_->setFocus();
            return;
        }
        // Only for the checks that come first; nothing is added without both choices.
        encodedName = name.toUtf8();
    }
    const AddLanguageResult result =
        AddLanguage(*table_, sourceLanguage_(), *encodedName, moduleCodePage, charsetChoice);
    if (!result.ok) {
        MessageBox::critical(this, result.error);
        nameEdit_->setFocus();
        return;
    }
    accept();
    emit languageAdded();
}

} // namespace qel::editor
