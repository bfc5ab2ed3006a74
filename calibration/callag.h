#pragma once
// The lag between a reference and a logger recording of one run: the shift of the reference's
// sample-to-sample changes that correlates best (Pearson) with the logger's. Both series are
// sampled at the same instants.

#include <QList>

// Positive: a change the logger shows at step j shows in the reference at step j + lag. Lags that
// leave fewer than five changes, or less than half of the shorter series, side by side are not
// weighed: a handful of noisy changes correlates by chance. 0 when no lag can be weighed or none
// correlates positively; on equal scores the smaller lag.
int FindLag(const QList<double>& reference, const QList<double>& logger);
