#pragma once
// Recomputes what a logger keeps about one channel of its recording, from the decoded values:
// last, minimum, average and maximum in hundredths, and which alarm levels were reached and for
// how many samples. Shared by the families whose channel block has the AlarmChannel layout.

#include "sharedlayouts.h"

#include <QList>

// values in the display unit (°F when celsius is false).
void ReassessChannel(AlarmChannel& channel, const QList<double>& values, bool celsius);
