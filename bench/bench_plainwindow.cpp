// The floor of bench/start_time.sh: a plain Qt main window, empty, in the program's style and paint
// setting. Run with QUORV_EXIT_WHEN_SHOWN set, it prints the moment its first frame is shown and
// quits.
#include "platform/paintthreads.h"
#include "ui/firstframe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    Platform::PaintWithOneWorker();
    QApplication::setStyle("Fusion");
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1000, 800);
    FirstFrame::ExitWhenShownIfAsked(&window);
    window.show();
    return app.exec();
}
