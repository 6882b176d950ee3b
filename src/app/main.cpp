/*
 * Creates the application, sets its name and version, and returns 0.
 */
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZOV | Lumo"));
    QApplication::setApplicationVersion(QStringLiteral("1.2.22"));
    return 0;
}
