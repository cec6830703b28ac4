// A second program that saves a file as the program saves its analyses:
// concurrent-save TARGET LETTER SIZE writes SIZE times LETTER. It says
// "ready" once started, saves when a line arrives on its input, prints what
// failed (nothing when the file is in place) and ends with 0 when saved.
#include "core/files/FileSave.h"
#include "core/files/FileSystemCalls.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    const QByteArray contents(arguments[3].toInt(), arguments[2].front().toLatin1());

    std::cout << "ready" << std::endl;
    std::string start;
    std::getline(std::cin, start);

    FileSystemCalls calls;
    const QString failure = saveFileContents(arguments[1], contents, calls);
    QTextStream(stdout) << failure;
    return failure.isEmpty() ? 0 : 1;
}
