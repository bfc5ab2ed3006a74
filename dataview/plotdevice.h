#pragma once
// What the graph reads of a record's driver object beyond the record itself: the name block
// for the title, the graph text, the channel bits of the configuration, the second channel's
// ranges and alarm bits, the reassessment window, the trips and the saved annotations. Each
// driver class gives these in its own overload of FillPlotInfo (plotdevice.cpp), reached through
// the dispatch of devices/driverdispatch.h; a family plugs in with that overload, and until it
// has one its graph shows the record's names and the driver's graph text.

#include "app/loggerrecord.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// A text note on the graph: key in epoch seconds, value in the display unit.
struct PlotAnnotation
{
    QString text;
    double x = 0.0;
    double y = 0.0;
};

// One trip of a multi-trip recording, epoch seconds.
struct PlotTrip
{
    double start = 0.0;
    double end = 0.0;
};

struct PlotDeviceInfo
{
    // Name block of the configuration: model name, serial, description.
    QString model;
    QString serial;
    QString description;
    QString graphText; // second title line, saved with the data file

    bool humidity = false;    // byte 11 bit 2: the second channel is humidity (q7LcdMu, q7Mu)
    bool light = false;       // byte 11 bit 3: the second channel is light (q7LcdMu)
    bool secondProbe = false; // q7Mu byte 148 bit 2: a second temperature probe is fitted
    quint8 channel2AlarmEnable = 0; // enable bits of the second channel's alarm block, bit 0 EH
    std::array<qint32, 2> humidityRange{}; // q7LcdMu, whole %
    std::array<qint32, 2> lightRange{};    // q7LcdMu, whole lux
    std::array<qint32, 2> channel2Range{}; // q7Mu, whole units

    bool tripMarking = false; // q7LcdMu status2 bit 5: the logger marks its trips
    QList<PlotTrip> trips;

    bool reassessmentOn = false;
    quint16 reassessmentStart = 0; // sample indexes
    quint16 reassessmentStop = 0;

    bool keepsAnnotations = false; // the family saves graph annotations with its data file
    QList<PlotAnnotation> annotations;

    // The average of the first and second channel as the sector keeps it for the recording shown
    // (hundredths of °C, or of % for humidity), which the Data tab and the reports show; none
    // where the sector keeps no such figure.
    std::array<std::optional<qint16>, 2> storedAverage{};
};

// The facts of the record's driver; a record without one (q8, or a family whose driver is not
// there) gives its own names and nothing else.
PlotDeviceInfo ReadPlotDeviceInfo(const LoggerRecord& record);

// A model with a second temperature probe where others measure humidity ("...HT", "Ardor Plus").
bool IsTwoProbeModel(const QString& model);

// The graph text of the record's driver; false when the record has no driver.
bool SetGraphText(LoggerRecord& record, const QString& text);

// Copies the graph's annotations into the driver of a family that saves them; false for the
// others, whose annotations live only until the next drawing.
bool StoreAnnotations(LoggerRecord& record, const QList<PlotAnnotation>& annotations);

// Saves the record as a data file at path through its driver, its recording as the Configure tab
// evaluates it, as File > Save does; false when it has none or the file could not be written.
bool SaveRecordFile(LoggerRecord& record, const QString& path);
