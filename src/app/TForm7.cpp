#include "TForm7.h"

#include "messages.h"
#include "platform/mail/MailboxSending.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowOnScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

template <typename Control>
Control* addControl(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

}  // namespace

TForm7::TForm7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(AppMessages::orderMailDialogCaption);
    setFixedSize(430, 404);
    buildControls();
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
}

// A sending still running works on copies of its letter and settings; it ends by its time limits.
TForm7::~TForm7() = default;

QLabel* TForm7::addLabel(const char* name, const QString& text, const QRect& geometry, bool bold)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}


void TForm7::buildControls()
{
    addLabel("Label1", QStringLiteral("Ваша почта"), {12, 10, 200, 18}, true);
    addLabel("Label2", QStringLiteral("Логин"), {12, 40, 56, 18});
    Edit1 = addControl<QLineEdit>(this, "Edit1", {70, 37, 120, 24});
    addLabel("Label3", QStringLiteral("@"), {195, 40, 16, 18}, true);
    ComboBox1 = addControl<QComboBox>(this, "ComboBox1", {212, 37, 206, 24});
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    addLabel("Label4", QStringLiteral("Пароль"), {12, 72, 56, 18});
    Edit2 = addControl<QLineEdit>(this, "Edit2", {70, 69, 120, 24});
    Edit2->setEchoMode(QLineEdit::Password);
    Edit2->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // '*'
    addLabel("Label5", QStringLiteral("Программа не сохраняет логины и пароли почтовых ящиков"), {12, 100, 406, 18});
    addLabel("Label6", QStringLiteral("Тема"), {12, 132, 56, 18});
    Edit3 = addControl<QLineEdit>(this, "Edit3", {70, 129, 348, 24});
    addLabel("Label7", QStringLiteral("Текст письма"), {12, 162, 200, 18});
    Memo1 = addControl<QPlainTextEdit>(this, "Memo1", {12, 182, 406, 168});
    StatusLabel = addLabel("StatusLabel", AppMessages::orderMailSending, {12, 362, 186, 16});
    ProgressBar1 = addControl<QProgressBar>(this, "ProgressBar1", {12, 380, 186, 12});
    ProgressBar1->setRange(0, 0);  // busy: the exchange has no steps to count
    ProgressBar1->setTextVisible(false);
    Button2 = addControl<QPushButton>(this, "Button2", {238, 364, 85, 28});
    Button2->setText(QStringLiteral("Отмена"));
    Button1 = addControl<QPushButton>(this, "Button1", {333, 364, 85, 28});
    Button1->setText(QStringLiteral("Отправить"));
    for (QPushButton* button : {Button1, Button2})
        button->setAutoDefault(false);  // Enter in a field neither sends nor cancels
    setSending(false);
}

void TForm7::setMailSettings(const MailSettings& settings)
{
    settings_ = settings;
    ComboBox1->clear();
    ComboBox1->addItems(settings.domains);
}

void TForm7::showForOrder(const QString& attachmentPath)
{
    attachmentPath_ = attachmentPath;
    newOrder_ = true;
    FitOnScreen(*this);
    show();
    raise();
    activateWindow();
}

void TForm7::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// The fields are emptied when the dialog opens for an order, not each time it becomes active
// again: what was typed stays after a failure message, so the dealer can correct and resend.
void TForm7::FormActivate()
{
    if (!newOrder_)
        return;
    newOrder_ = false;
    clearFields();
}

void TForm7::clearFields()
{
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    if (ComboBox1->count() > 0)
        ComboBox1->setEditText(ComboBox1->itemText(0));
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Memo1->clear();
}

void TForm7::Button1Click()
{
    if (isSending())
        return;
    const QString domain = ComboBox1->currentText();
    if (DomainIndex(settings_, domain) < 0) {
        ShowWarning(AppMessages::orderMailUnknownDomain(domain.trimmed()), this);
        return;
    }
    const MailboxLetter letter = letterFromFields();
    const MailSettings settings = settings_;
    setSending(true);
    sending_.start([settings, letter] { return SendFromMailbox(settings, letter); });
}

MailboxLetter TForm7::letterFromFields() const
{
    MailboxLetter letter;
    letter.login = Edit1->text();
    letter.domain = ComboBox1->currentText();
    letter.password = Edit2->text();
    letter.subject = Edit3->text();
    letter.bodyLines = Memo1->toPlainText().split(QLatin1Char('\n'));
    letter.attachmentPath = attachmentPath_;
    letter.mailer = QApplication::applicationDisplayName();
    return letter;
}

void TForm7::sendingDone(const MailResult& result)
{
    setSending(false);
    if (result.sent()) {
        ShowWarning(AppMessages::orderMailSent, this);
        hide();
    } else {
        qWarning("Order e-mail not sent: %s (%s)", qUtf8Printable(MailFailureName(result.failure)),
                 qUtf8Printable(result.detail));
        ShowWarning(failureText(result), this);
    }
    emit sendingFinished(result.sent());
}

// The message of a failed sending: a domain outside the list and a secure connection that could
// not be made (the server's certificate not trusted) are told as such; every other failure gets
// the one long message.
QString TForm7::failureText(const MailResult& result) const
{
    switch (result.failure) {
    case MailFailure::UnknownDomain: return AppMessages::orderMailUnknownDomain(result.detail);
    case MailFailure::Certificate:
    case MailFailure::Tls: {
        const std::optional<MailServer> server = ServerForDomain(settings_, ComboBox1->currentText());
        return AppMessages::orderMailNoSecureConnection(server ? server->host : ComboBox1->currentText());
    }
    default: return AppMessages::orderMailFailed;
    }
}

// While sending, the fields and buttons are locked and the progress shows; the window stays
// responsive but cannot be closed until the exchange ends.
void TForm7::setSending(bool sending)
{
    sendingNow_ = sending;
    for (QWidget* control : std::initializer_list<QWidget*>{ComboBox1, Edit1, Edit2, Edit3, Memo1, Button1, Button2})
        control->setEnabled(!sending);
    StatusLabel->setVisible(sending);
    ProgressBar1->setVisible(sending);
}

void TForm7::Button2Click()
{
    if (!isSending())
        hide();
}

// Escape and the window frame's close button act as "Отмена".
void TForm7::reject() { Button2Click(); }

void TForm7::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;  // minimised, not closed
    Edit2->clear();
    emit hidden();
}
