#pragma once
// What the production bench asks of the maker's server: a logger's calibration file and its
// calibration dates. The window connects these to the application's server channel; unset, a
// bench that is told to fetch a calibration stops the run as if the server had none.

#include <functional>

struct BenchServer
{
    // NotFound also stands for a request that failed or whose reply was refused: either way the
    // bench has no calibration of this logger to write.
    enum class Answer { Pending, Ready, NotFound };

    // Sends the calibration-file request for the current logger; false when nothing was sent.
    std::function<bool()> requestCalibration;
    std::function<Answer()> calibrationAnswer;
    // Sends the calibration-dates request for the current serial; false when nothing was sent.
    std::function<bool()> requestDates;
    std::function<bool()> datesPending;

    bool Connected() const { return requestCalibration && calibrationAnswer && requestDates && datesPending; }
};
