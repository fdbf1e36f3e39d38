#pragma once

#include "platform/BackgroundWork.h"
#include "platform/mail/MailboxSending.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The order e-mail dialog "Отправка заказа на оборудование в Вормак". The dealer types the login
// and password of his own mailbox at one of the listed mail domains, a subject and a text;
// "Отправить" sends the order document to the order desk through the server of that domain.
// Created at start and kept; shown, not modally, by showForOrder. The sending runs on a worker
// thread while the dialog shows its progress. The password lives only in its field and is
// cleared whenever the dialog hides.
class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
    ~TForm7() override;

    // The domains offered (in order), their servers and the order desk.
    void setMailSettings(const MailSettings& settings);
    const MailSettings& mailSettings() const { return settings_; }

    // Shows the dialog centred on the screen for the order document at attachmentPath (attached
    // when the file exists at the time of sending). The fields start empty with the first domain.
    void showForOrder(const QString& attachmentPath);

    // From "Отправить" until the outcome is shown.
    bool isSending() const { return sendingNow_; }

    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
    QProgressBar* ProgressBar1;
    QLabel* StatusLabel;

    void FormActivate();
    void Button1Click();
    void Button2Click();

signals:
    // The dialog was hidden (sent, cancelled or closed): the main window takes over again.
    void hidden();
    // A sending ended; sent tells whether the order went out.
    void sendingFinished(bool sent);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override;

private:
    void buildControls();
    QLabel* addLabel(const char* name, const QString& text, const QRect& geometry, bool bold = false);
    void clearFields();
    MailboxLetter letterFromFields() const;
    void setSending(bool sending);
    void sendingDone(const MailResult& result);
    QString failureText(const MailResult& result) const;

    MailSettings settings_;
    QString attachmentPath_;
    bool newOrder_ = false;
    bool sendingNow_ = false;
    // On a thread of its own, apart from the documents' workers that it would hold up.
    BackgroundWork<MailResult> sending_{[this](MailResult result) { sendingDone(result); }};
};
