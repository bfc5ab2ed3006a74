#pragma once
// Recomputes what a logger keeps about one channel of its recording, from the decoded values:
// last, minimum, average and maximum in hundredths, and which alarm levels were reached and for
// how many samples. Shared by the families whose channel block has the AlarmChannel layout.

#include "sharedlayouts.h"

#include <QList>

// The figures a family's logger leaves for a channel without values (the average at startMax),
// and whether it takes a value at the range's low end as a minimum.
struct ReassessStart
{
    qint16 startMin = 10000;
    qint16 startMax = -10000;
    bool minimumAboveRangeLow = false; // a value at rangeLow or below is no minimum
};

// The second channel's block (humidity, or the ambient temperature of an HT model) is left with
// its average and maximum at 0 without values.
constexpr ReassessStart SecondChannelStart{10000, 0, false};

// values in the display unit (°F when celsius is false); a channel other than a temperature
// passes true, its values being taken as they are. Values all without a reading (NaN) keep the
// levels still on and their counts as the logger flagged them.
void ReassessChannel(AlarmChannel& channel, const QList<double>& values, bool celsius,
                     const ReassessStart& start = {});
