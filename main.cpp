#include "app/installation.h"
#include "app/language.h"
#include "app/version.h"
#include "platform/executable.h"
#include "platform/fonts.h"
#include "platform/heap.h"
#include "platform/paintthreads.h"
#include "ui/firstframe.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    // Before anything else, while a setgid installation's group still allows it: its key.
    if (!TakeKeyAndGiveUpGroup(&argc, argv))
        return 1;
    Platform::KeepFreedMemory();
    Platform::PaintWithOneWorker();
    // Plug-ins only from the program's own folder, never from the working folder.
    const QString programDir = Platform::ExecutableDir();
    QCoreApplication::addLibraryPath(programDir + "/");
    QCoreApplication::addLibraryPath(programDir + "/platforms");
    QApplication::setStyle("Fusion");

    QApplication app(argc, argv);
    Platform::AnswerWindowsFontNames();
    InstallTranslations(LanguageFromSettings());
    const QString problem = InstallationProblem();
    if (!problem.isEmpty()) {
        QMessageBox::critical(nullptr, ProgramTitle(), problem);
        return 1;
    }

    int result;
    {
        MainWindow window;
        if (window.m_loginCancelled)
            return 0;
        FirstFrame::ExitWhenShownIfAsked(&window);
        window.show();
        // The toolkit's own argument list decodes the file name as the system passed it.
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() >= 2)
            window.OpenCommandLineFile(arguments.at(1));
        result = app.exec();
    }
    return result;
}
