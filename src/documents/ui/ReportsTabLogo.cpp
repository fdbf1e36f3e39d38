// The reports tab's "Сменить логотип".
#include "ReportsTab.h"

#include "ReportsLinks.h"
#include "documents/LogoSize.h"
#include "documents/messages.h"
#include "platform/Errors.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"

#include <QImage>
#include <QPushButton>

// "Сменить логотип" under the logo preview.
void ReportsTab::buildLogoButton(QWidget& page)
{
    Button4 = new QPushButton(QStringLiteral("Сменить логотип"), &page);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setGeometry(16, 145, 129, 28);
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

// A picture the user chooses becomes the logo when it can be read and fits 125 x 120 pixels and
// the settings file takes its path; otherwise the user is told why and nothing changes.
void ReportsTab::Button4Click()
{
    const std::optional<QString> chosen = AskOpenFileName(DocumentMessages::logoFilter, {}, &page_);
    if (!chosen)
        return;
    QImage logo;
    if (!logo.load(*chosen)) {
        ShowError(DocumentMessages::logoUnreadable(*chosen), &page_);
        return;
    }
    if (!LogoSizeAccepted(logo.size())) {
        ShowError(DocumentMessages::logoTooLarge, &page_);
        return;
    }
    try {
        links_.changeLogo(*chosen, logo);
    } catch (const FileError& error) {
        ShowError(error.message(), &page_);
    }
}
