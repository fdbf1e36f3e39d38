#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// Every text of the main window, its start-up, news strip and progress window, exactly as shown.
namespace AppMessages {

// The error box when the system's decimal separator is ';'; the support address follows it.
inline QString separatorRefused(const QString& supportEmail)
{
    return QStringLiteral("  Языковые настройки операционной  \rсистемы не совместимы с программой.\r"
                          "  Программа завершает свою работу. \r С вопросами обращайтесь по адресу \r"
                          "           ")
           + supportEmail + QStringLiteral(".        ");
}

inline const QString largeFontWarning = QStringLiteral(
    "  В настройках системы установлен крупный(другой) шрифт.\rДля нормальной работы приложения, завершите свою работу и\r"
    "       смените в настойках системы шрифт на мелкий.");

inline const QString tooSmall = QStringLiteral("  Дальше уменьшать форму нельзя,\rчтобы все окна программы были видны.");

inline const QString saveChanges = QStringLiteral("Сохранить изменения?");

inline const QString newsUnavailable = QStringLiteral("На текущий момент связь с сайтом VORMAK отсутствует.");
inline const QString newsMalformed = QStringLiteral("Новости загрузились не корректно!");
inline const QString newsHeading = QStringLiteral("Новости VORMAK");

inline const QString pleaseWait = QStringLiteral("Подождите, пожалуйста.");
inline const QString pleaseWaitWord = QStringLiteral("Подождите, пожалуйста. Не пользуйтесь MS Word.");
inline const QString pleaseWaitExcel = QStringLiteral("Подождите, пожалуйста. Не пользуйтесь MS Excel.");

inline QString clockTime(const QString& time) { return QStringLiteral("Время  ") + time; }
inline QString clockDate(const QString& date) { return QStringLiteral("Дата  ") + date; }

inline QString logoUnreadable(const QString& path)
{
    return QStringLiteral("Не удалось загрузить рисунок \"%1\".").arg(path);
}

// A start that finds a program of the family running ends after this message; the user goes on
// in the running program's window.
inline QString alreadyRunning(const QString& title)
{
    return QStringLiteral("Программа \"%1\" уже запущена.\rПерейдите в ее окно.").arg(title);
}

// A project file of another program of the family is not opened.
inline QString projectOfOtherProgram(const QString& path, const QString& program)
{
    return QStringLiteral("Файл \"%1\" является проектом программы %2.\rОткройте его в этой программе.")
        .arg(QDir::toNativeSeparators(path), program);
}

// A logo whose path the settings file (Windows-1251, one line) could not give back unchanged.
inline QString logoPathNotKept(const QString& path)
{
    return QStringLiteral("Путь к логотипу \"%1\" не может быть записан в файл настроек: в нем есть знаки, "
                          "которых нет в кодировке Windows-1251.")
        .arg(path);
}

inline QString modelPageMissing(const QString& model)
{
    return QStringLiteral("Страница с информацией о модели \"%1\" не найдена.").arg(model);
}

// A written document, an order or a model's page that no application on the desktop could open.
inline QString documentNotOpened(const QString& path)
{
    const QFileInfo file(path);
    return QStringLiteral("Файл \"%1\" записан в папку\r%2,\rно открыть его не удалось: нет программы для файлов "
                          "этого типа.\rОткройте его вручную.")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}
inline QString modelPageNotOpened(const QString& model, const QString& path)
{
    const QFileInfo file(path);
    return QStringLiteral("Страницу с информацией о модели \"%1\" открыть не удалось: нет программы для "
                          "файлов этого типа.\rЭто файл \"%2\" в папке\r%3.")
        .arg(model, file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

inline const QString newSystemDialogCaption = QStringLiteral("Тип новой системы");
inline const QString orderMailDialogCaption = QStringLiteral("Отправка заказа на оборудование в Вормак");
// The order e-mail dialog.
inline const QString orderMailSent = QStringLiteral("Заявка успешно отправлена.");
inline const QString orderMailFailed = QStringLiteral(
    "    Программа не может отправить письмо с указанного ящика.    \r"
    " \r"
    " Возможно с ошибкой введены логин или пароль, либо заблокирован\r"
    "                ввход программы на почтовый сервер             \r"
    " \r"
    "Можите сформировать заказ, используя кнопку Заказ оборудования,\r"
    "        и отправьте его в Вормак через Ваш почтовый клиент.     ");
// The mail server's certificate is not trusted or the secure connection failed otherwise.
inline QString orderMailNoSecureConnection(const QString& server)
{
    return QStringLiteral("    Программа не может отправить письмо: не удалось установить\r"
                          "    защищенное соединение с почтовым сервером %1.\r"
                          " \r"
                          "Можете сформировать заказ, используя кнопку Заказ оборудования,\r"
                          "        и отправьте его в Вормак через Ваш почтовый клиент.     ")
        .arg(server);
}
inline QString orderMailUnknownDomain(const QString& domain)
{
    return QStringLiteral("Почтовый домен \"%1\" не входит в список программы.\rВыберите, пожалуйста, домен из списка.")
        .arg(domain);
}
inline const QString orderMailSending = QStringLiteral("Отправка письма...");

inline const QString helpCaption = QStringLiteral("Справка");

}  // namespace AppMessages
