#include "applicationstyle.h"
#include "tform1.h"
#include "base/version.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new ApplicationStyle);
    // Qt's own dialogs (the file dialogs, their questions) speak Czech too.
    QTranslator qtCzech;
    if (qtCzech.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtCzech);
    // The result window and the font dialog are made when first wanted.
    TForm1 form1(ProgramDirectory());
    form1.show();
    return app.exec();
}
