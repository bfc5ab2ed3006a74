#pragma once
// Records for the data-table tests, of every family, built by hand: a logger record with its
// series and statistics, and a configuration sector written field by field at the offsets the
// table reads. The families whose drivers come later are tested this way, without a driver.

#include "app/cmainapp.h"
#include "app/devicetime.h"
#include "dataview/ctable.h"
#include "dataview/tablesheet.h"
#include "dataview/tablesource.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

// The name block of each family.
inline int NameBlockOf(quint16 type)
{
    switch (type) {
    case DeviceTypeQ7Mu:
        return 244;
    case DeviceTypeORik:
        return 444;
    default:
        return 164;
    }
}

struct Fixture
{
    LoggerRecord record;
    QByteArray config = QByteArray(1024, '\0');
    QDateTime downloadTime;
    std::optional<double> f0Total;

    // A logger of type with model name and serial in its record and its sector.
    Fixture(quint16 type, const QString& model, const QString& serial)
    {
        record.m_type = type;
        record.m_deviceName = model;
        record.m_serial = serial;
        record.m_wordsPerRecord = 1;
        U8(0, 0xAA).U8(1, quint8(type)).Text(NameBlockOf(type), model).Text(NameBlockOf(type) + 17, serial);
        for (auto& indexes : record.m_statIndex)
            indexes.fill(-1);
    }

    Fixture& U8(int offset, quint8 value)
    {
        config[offset] = char(value);
        return *this;
    }
    Fixture& U16(int offset, quint16 value) { return U8(offset, quint8(value)).U8(offset + 1, quint8(value >> 8)); }
    Fixture& S16(int offset, qint16 value) { return U16(offset, quint16(value)); }
    Fixture& U32(int offset, quint32 value) { return U16(offset, quint16(value)).U16(offset + 2, quint16(value >> 16)); }
    Fixture& SetBit(int offset, int bit) { return U8(offset, quint8(quint8(config[offset]) | (1u << bit))); }
    Fixture& Time(int offset, const QDateTime& time)
    {
        const DeviceDateTime bytes = EncodeDeviceTime(time);
        for (int i = 0; i < 8; ++i)
            U8(offset + i, bytes[size_t(i)]);
        return *this;
    }
    Fixture& Text(int offset, const QString& text)
    {
        const QByteArray latin = text.toLatin1();
        for (int i = 0; i < latin.size(); ++i)
            U8(offset + i, quint8(latin[i]));
        return U8(offset + int(latin.size()), 0);
    }

    // First-channel series in the display unit, one sample per interval from start.
    Fixture& Samples(const QList<double>& values, const QDateTime& start = QDateTime(QDate(2024, 3, 1), QTime(10, 0)),
                     quint32 interval = 60)
    {
        return Series(0, values, start, interval);
    }
    Fixture& Series(int channel, const QList<double>& values, const QDateTime& start, quint32 interval)
    {
        while (record.m_values.size() <= channel)
            record.m_values.append(QList<double>());
        while (record.m_times.size() <= channel)
            record.m_times.append(QList<double>());
        record.m_values[channel] = values;
        record.m_times[channel].clear();
        for (int i = 0; i < values.size(); ++i)
            record.m_times[channel].append(double(start.toSecsSinceEpoch() + qint64(i) * interval));
        record.m_start = start;
        record.m_interval = interval;
        record.m_sampleCount = int(values.size()) * record.m_wordsPerRecord;
        return U32(12, interval).U16(64, quint16(record.m_sampleCount)).Time(48, start);
    }
    Fixture& Stat(int channel, int stat, double value)
    {
        record.m_stats[size_t(4 * channel + stat)] = value;
        return *this;
    }
    Fixture& StatIndexes(int channel, int maxAt, int minAt)
    {
        record.m_statIndex[size_t(channel)][0] = maxAt;
        record.m_statIndex[size_t(channel)][1] = minAt;
        return *this;
    }

    TableSource Source() const { return {&record, ConfigView(record.m_type, config), downloadTime, f0Total}; }
};

inline QList<TableSource> SourcesOf(const QList<const Fixture*>& fixtures)
{
    QList<TableSource> sources;
    for (const Fixture* fixture : fixtures)
        sources.append(fixture->Source());
    return sources;
}

// An application object for table tests: °C, the usual colours of the alarm levels, its timer
// stopped.
inline std::unique_ptr<CMainApp> TableApp()
{
    auto app = std::make_unique<CMainApp>(nullptr);
    app->m_timer1Sec->stop();
    AppSettings& s = app->m_settings;
    s.modeCelsius = true;
    s.mktActivationEvergy = 83.1447;
    s.alarmHHColor = QColor(255, 0, 0);
    s.alarmHColor = QColor(255, 128, 0);
    s.alarmLColor = QColor(0, 128, 255);
    s.alarmLLColor = QColor(0, 0, 255);
    s.dataStatus = 0x0F | (1 << 7);
    s.showStatisticsTable = true;
    return app;
}

// The texts of a table row, column by column.
inline QStringList SheetRow(const TableSheet& sheet, int row)
{
    QStringList texts;
    for (int column = 0; column < sheet.ColumnCount(); ++column)
        texts << sheet.Text(row, column);
    return texts;
}

// The table row whose label (column 0) is label; -1 when none.
inline int RowOf(const TableSheet& sheet, const QString& label)
{
    for (int row = 0; row < sheet.RowCount(); ++row) {
        if (sheet.Text(row, 0) == label)
            return row;
    }
    return -1;
}

// The value texts of the section row labelled label, from column 3 on.
inline QStringList ValuesOf(const TableSheet& sheet, const QString& label)
{
    const int row = RowOf(sheet, label);
    return row < 0 ? QStringList{"<no row " + label + ">"} : SheetRow(sheet, row).mid(3);
}

inline bool HasSpan(const TableSheet& sheet, int row, int column, int columns)
{
    for (const TableSheet::Span& span : sheet.Spans()) {
        if (span.row == row && span.column == column && span.rows == 1 && span.columns == columns)
            return true;
    }
    return false;
}

// The row labelled label; a row of "<missing>" texts when there is none.
inline const SectionRow& RowLabelled(const QList<SectionRow>& rows, const QString& label)
{
    for (const SectionRow& row : rows) {
        if (row.label == label)
            return row;
    }
    static const SectionRow missing{"<missing>", {"<missing>"}, {"<missing>"}};
    return missing;
}

// The table of the application object filled for the fixtures, with the sections and colouring
// of dataStatus.
inline void FillFor(CMainApp& app, const QList<const Fixture*>& fixtures, quint16 dataStatus)
{
    app.m_settings.dataStatus = dataStatus;
    const QList<TableSource> sources = SourcesOf(fixtures);
    app.m_table->FillHeader(sources);
    app.m_table->FillTable(sources);
}
