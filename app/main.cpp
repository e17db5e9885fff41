#include "app/ModuleMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Sorvadelline"));
    return ModuleMain::Main(argc, argv);
}
