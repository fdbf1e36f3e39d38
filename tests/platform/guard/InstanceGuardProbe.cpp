// A program start cut down to its start-up check, for the tests of starts at the same moment.
// Arguments: the scope, the program's own title, then the titles it looks for. It says "ready",
// waits for a line on its input (all starts of a test are released together), checks and
// registers as a program's start-up does, says "run" or "halt", and holds its registration
// until its input closes.
#include "platform/InstanceGuard.h"

#include <QCoreApplication>
#include <QStringList>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    InstanceGuard guard(arguments[1]);
    std::cout << "ready" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    const bool runs = guard.claim(arguments.mid(3), arguments[2]);
    std::cout << (runs ? "run" : "halt") << std::endl;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
