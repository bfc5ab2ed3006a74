#pragma once
// The q8 block on the main window's Configure tab: shown in the tab's widgets, and the tab
// taken back into it, in memory only (nothing is written to a drive or a file). The block
// lives in the record; ConfigTab(driver) makes this short-lived view.

#include "devices/q8/cq8.h"

namespace Ui {
class MainWindow;
}

class Cq8ConfigTab
{
public:
    void ConfigToUi(Ui::MainWindow* form, LoggerRecord& record);
    void ConfigFromUi(Ui::MainWindow* form, LoggerRecord& record);
};

// The q8 driver holds nothing the exchange needs: the block is the record's.
inline Cq8ConfigTab ConfigTab(CQ8&) { return Cq8ConfigTab(); }
