#pragma once
// q7Lcd sector and sample words to a logger record, without a drive: the driver class hands its
// sector and data-file bytes in, so a saved dump decodes the same way in a test.

#include "q7lcdsector.h"

#include "app/appsettings.h"
#include "devices/samplewords.h"
#include "app/loggerrecord.h"

#include <QByteArray>
#include <QString>

// How a 16-bit sample word becomes a temperature.
enum class Q7LcdSampleForm {
    Bits14, // 14-bit two's complement hundredths of a degree (most models)
    Signed16, // signed 16-bit hundredths ("C" models, down to -100 °C)
    Raw, // the unscaled word (raw-data calibration mode)
};

Q7LcdSampleForm SampleFormOf(const QString& deviceName, const Q7LcdConfig& sector);

// °C, or the raw word in raw-data mode.
inline double SampleCelsius(quint16 word, Q7LcdSampleForm form)
{
    switch (form) {
    case Q7LcdSampleForm::Signed16:
        return qint16(word) / 100.0;
    case Q7LcdSampleForm::Raw:
        return word;
    case Q7LcdSampleForm::Bits14:
        break;
    }
    return Bits14Celsius(word);
}

// Whether a word of erased memory (0xFFFF) reads as no temperature of the recording: outside the
// channel's measuring range (491.51 °C), where a signed 16-bit model reads it as -0.01 °C.
bool ErasedIsNoReading(const Q7LcdConfig& sector);

// Identity, flags, range and alarms of the sector into the record, marked as read from a
// logger. The marker and type are written into the sector as well.
void FillQ7LcdRecord(Q7LcdConfig& sector, const QString& dataPath, LoggerRecord& record);

// The samples of raw (a whole data file: the sector, then big-endian words) into the record's
// channel-A series with extremes, indexes and average; the mean kinetic temperature into the
// sector. Without fromStart a reassessment window starts the series at its first sample.
void DecodeQ7LcdData(Q7LcdConfig& sector, const QByteArray& raw, bool fromStart, const AppSettings& settings,
                     LoggerRecord& record);
