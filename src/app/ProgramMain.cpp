#include "ProgramMain.h"

#include "TForm1.h"
#include "platform/Edition.h"
#include "platform/Errors.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>

int ProgramMain(const Edition& edition, int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(edition.applicationTitle);
    QApplication::setApplicationDisplayName(edition.applicationTitle);

    TForm1 form1(edition, QApplication::applicationDirPath());
    try {
        form1.openCatalogue();
    } catch (const UserError& error) {
        // The window still opens; what needs the catalogue stays unavailable.
        ShowError(error.message());
    }
    form1.show();
    return application.exec();
}
