#include "logcategories.h"

// Debug messages are off unless the logging rules ask for them; warnings stay on.
Q_LOGGING_CATEGORY(lcApp, "quorv.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDevices, "quorv.devices", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPdf, "quorv.pdf", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "quorv.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcGraph, "quorv.graph", QtInfoMsg)
Q_LOGGING_CATEGORY(lcReports, "quorv.reports", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCalibration, "quorv.calibration", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUserAdmin, "quorv.useradmin", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProduction, "quorv.production", QtInfoMsg)
