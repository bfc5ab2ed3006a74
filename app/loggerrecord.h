#pragma once
// One open logger or data file: a logger read from its drive, an opened file, a template
// or a File > New configuration. Held by value in CMainApp::m_loggers; the raw configuration
// stays in the driver object it points to (never owned here), except a q8 block.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>

class Cq7Mu;
class Cq7Lcd;
class Cq7LcdMu;
class CQ8;
class CoRik;

// 16-bit device type code; also byte 1 of every configuration sector after the marker 0xAA.
enum DeviceType : quint16 {
    DeviceTypeNone = 0,
    DeviceTypeOldQ7 = 15, // old single-use q7 file without the marker; nothing opens it
    DeviceTypeQ7Mu = 16,
    DeviceTypeQ7Lcd = 17,
    DeviceTypeQ7LcdMu = 18,
    DeviceTypeQ8 = 32,
    DeviceTypeORik = 33,
};

constexpr quint8 SectorMarker = 0xAA;

// Alarm settings and results of one channel.
struct ChannelAlarms
{
    qint16 rangeLow = 0;  // whole degrees Celsius
    qint16 rangeHigh = 0; // whole degrees Celsius
    std::array<double, 4> thresholds{}; // EH, H, L, EL in °C
    std::array<qint32, 4> counters{};   // EH, H, L, EL
    quint16 flags = 0; // low byte alarm enable bits, high byte alarm status bits
};

struct LoggerRecord
{
    static constexpr int Q8ConfigSize = 760;
    // Indexes into m_stats: per channel maximum, average, minimum, MKT.
    enum StatIndex { StatMax = 0, StatAvg = 1, StatMin = 2, StatMkt = 3 };
    enum Channel { ChannelA = 0, ChannelB = 1, ChannelC = 2, ChannelD = 3 };
    // Codes in m_channelKinds: what a channel measures.
    enum ChannelKindCode { KindHumidity = 5, KindLight = 6 };

    QByteArray m_q8Config; // q8 only: the 760-byte configuration block

    Cq7Mu* m_q7Mu = nullptr;
    Cq7Lcd* m_q7Lcd = nullptr;
    Cq7LcdMu* m_q7LcdMu = nullptr;
    CQ8* m_q8 = nullptr;
    CoRik* m_oRik = nullptr;

    QList<QList<double>> m_times;  // per channel, seconds since 1970-01-01 00:00 UTC
    QList<QList<double>> m_values; // per channel, display unit
    QList<double> m_tripMarks;
    QList<qint32> m_channelKinds;

    quint8 m_connected = 0;
    // Channel A, B, C: maximum (°C), average (display unit), minimum (°C), MKT; then two more.
    std::array<double, 14> m_stats{};
    // Per channel A, B, C and the fourth: index of maximum, of minimum, and a spare; -1 none.
    std::array<std::array<qint32, 3>, 4> m_statIndex{};

    quint8 m_recoverMode = 0;
    qint16 m_marker = 0;
    quint16 m_type = DeviceTypeNone;

    QString m_label;
    QString m_serial;
    QString m_deviceName;
    QString m_description;
    QString m_password;

    quint16 m_firmwareVersion = 0;
    quint32 m_currentTrip = 0;
    quint32 m_maxTrip = 0;
    quint32 m_interval = 0; // seconds
    std::array<bool, 8> m_channelShown{};
    quint8 m_bookmarkCount = 0;
    std::array<quint16, 8> m_bookmarks{};
    quint32 m_statusFlags = 0; // configuration bytes 8 to 11; bit 0 recording
    std::array<ChannelAlarms, 4> m_alarms{};
    QDateTime m_start;
    std::array<qint32, 4> m_range{}; // channel A low, high, channel C low, high; whole °C
    QString m_openedPath;
    quint8 m_fromFile = 0;
    quint8 m_locked = 0;
    qint32 m_sampleCount = 0;
    qint32 m_wordsPerRecord = 0;
    QString m_dataPath;
    // The data file of the logger's drive that this record was read from before Recover Mode
    // reassessed it into a file: that drive is not read again as another record until it goes
    // away. Empty otherwise.
    QString m_heldDrive;

    quint8 m_calAdjust = 0;
    quint8 m_firstCal = 0;
    quint8 m_asFound = 0;
    quint8 m_asLeft = 0;

    QDateTime m_pdfCreatedAt;
    qint32 m_selectedTrip = 0;
    // Samples of the recording when its data file was last written in this session; -1 never.
    qint32 m_savedSamples = -1;
    // What did not fit in the recording as read (it shows the samples the file held); empty for
    // a whole one and once Recover Mode decoded it again.
    QString m_damage;
};
