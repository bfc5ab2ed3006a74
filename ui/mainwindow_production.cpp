// Firmware upgrade of loggers.
#include "mainwindow.h"
#include "ui_mainwindow.h"

