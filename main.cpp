#include "app/language.h"
#include "platform/executable.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // Plug-ins only from the program's own folder, never from the working folder.
    const QString programDir = Platform::ExecutableDir();
    QCoreApplication::addLibraryPath(programDir + "/");
    QCoreApplication::addLibraryPath(programDir + "/platforms");
    QApplication::setStyle("Fusion");
    // The Home page's web view shares OpenGL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    QApplication app(argc, argv);
    QTranslator translator;
    const QString translation = TranslationFileForLanguage(LanguageFromSettings());
    if (!translation.isEmpty() && translator.load(translation))
        app.installTranslator(&translator);

    int result;
    {
        MainWindow window;
        if (window.m_loginCancelled)
            return 0;
        window.show();
        if (argc >= 2 && argv[1])
            window.OpenCommandLineFile(QString::fromUtf8(argv[1]));
        result = app.exec();
    }
    return result;
}
