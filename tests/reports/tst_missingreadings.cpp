// Reports and the Data tab of recordings some readings of which are missing: each channel's
// time within specification counts that channel's own readings, and a channel without any
// reading (a probe unplugged) shows no figures, only its empty curve and the note, while the other
// channel's are as recorded, on each family's trip report and on the report of several loggers.
// A q7LcdMu's own no-reading mark is listed as such, with its bookmark, in every listing of one
// logger, while another missing reading is an empty cell.
#include <QApplication>

#include "testenv.h"
#include "reportfixtures.h"
#include "../devices/familyrows.h"

#include "devices/driverdispatch.h"
#include "export/tableexport.h"
#include "reports/reportlayout.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <limits>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 3, 2), QTime(6, 0));
constexpr int kSamples = 12;
const double kNone = std::numeric_limits<double>::quiet_NaN();

QList<double> Ramp(double from, double step)
{
    QList<double> values;
    for (int i = 0; i < kSamples; ++i)
        values << from + step * i;
    return values;
}

// The temperature ramp from 4.00 °C by 0.50, and the second channel: humidity from 50.00 % by
// 1.00, an oRik's external probe from -18.00 °C by 0.10.
QList<double> Values(quint16 type, int channel)
{
    if (channel == 0)
        return Ramp(4.0, 0.5);
    return type == DeviceTypeORik ? Ramp(-18.0, 0.1) : Ramp(50.0, 1.0);
}

// The family's two channels, every value of one unwritten but, with lastRead, its last.
std::array<QList<double>, 2> OneChannelUnread(quint16 type, int channel, bool lastRead)
{
    std::array<QList<double>, 2> values{Values(type, 0), Values(type, 1)};
    QList<double>& unread = values[size_t(channel)];
    const double last = unread.last();
    unread.fill(kNone);
    if (lastRead)
        unread.last() = last;
    return values;
}

// The block of each channel in the family's sector.
AlarmChannel* Block(Q7LcdConfig& sector, int channel) { return channel == 0 ? &sector.intTemp : nullptr; }
AlarmChannel* Block(Q7LcdMuConfig& sector, int channel) { return channel == 0 ? &sector.intTemp : &sector.intHum; }
AlarmChannel* Block(Q7MuConfig& sector, int channel) { return channel == 0 ? &sector.intTemp : &sector.intHum; }
AlarmChannel* Block(ORikConfig& sector, int channel) { return channel == 0 ? &sector.intTemp : &sector.extTemp; }

// What a logger may leave in the block of a channel it read nothing of: an earlier recording's
// figures (77.77, 11.11, 44.44) and a High level at 10.00 (°C or %), flagged as passed by three
// samples where flagged.
QByteArray WithEarlierFigures(quint16 type, int channel, QByteArray file, bool flagged)
{
    DispatchType(type, [&](auto tag) {
        using Sector = typename decltype(tag)::Type::LoggerConfig;
        Sector sector = LayoutFrom<Sector>(file);
        AlarmChannel& block = *Block(sector, channel);
        block.maxValue = 7777;
        block.minValue = 1111;
        block.avgValue = 4444;
        block.alarm[LevelH] = 1000;
        block.alarmDelay[LevelH] = 1;
        block.alarmEnable = quint8(block.alarmEnable | 1 << LevelH);
        block.alarmCount[LevelH] = flagged ? 3 : 0;
        block.alarmStatus = quint8(block.alarmStatus | (flagged ? 1 << LevelH : 0));
        file.replace(0, Sector::Size, LayoutBytes(sector));
    });
    return file;
}

// A q7HT's recording of its external probe and its ambient probe (15-bit words), 0xFFFF where the
// logger wrote no word.
QByteArray HighTemperatureFile(const std::array<QList<double>, 2>& values)
{
    const Q7MuConfig sector = LoggerDouble::Q7MuHtRecordingSector(kStart, 300, quint16(kSamples));
    const auto word = [](double v) { return std::isnan(v) ? quint16(0xFFFF) : LoggerDouble::Word15(v); };
    QList<quint16> words;
    for (int i = 0; i < kSamples; ++i)
        words << word(values[0][i]) << word(values[1][i]);
    return LoggerDouble::Q7MuDataFile(sector, words);
}

// A one-temperature q7LcdMu recording of the model and firmware version, five minutes a word,
// sample 1 bookmarked, its trips marked in bit 15 of the words where asked.
QByteArray BookmarkedOneChannelFile(const QString& model, quint16 version, const QList<quint16>& words, bool trips)
{
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, 1 << Q7LcdMuBit::IntTempChannel, kStart, 300,
                                                           quint16(words.size()));
    sector.version = version;
    sector.intTemp.rangeLow = -40;
    sector.intTemp.rangeHigh = 80;
    sector.bookmarkCount = 1;
    sector.bookmarks[0] = 1;
    SetBit(sector.status2, Q7LcdMuBit::HvtMode, trips);
    return LoggerDouble::DataFileMu(sector, words);
}

// The first value of a text export's line of the sample number (the field after its time), the
// fields parted by separator.
QString ExportedValue(const QString& path, QChar separator, int number)
{
    const QStringList lines = QString::fromLatin1(QuorvTest::ReadTestFile(path)).split("\r\n");
    for (const QString& line : lines) {
        if (line.section(separator, 0, 0) == QString::number(number))
            return line.section(separator, 4, 4);
    }
    return "<no line " + QString::number(number) + " in " + path + ">";
}

// The measuring range of a channel's block, in whole degrees or percent.
std::pair<int, int> RangeOf(quint16 type, int channel, const QByteArray& file)
{
    std::pair<int, int> range;
    DispatchType(type, [&](auto tag) {
        using Sector = typename decltype(tag)::Type::LoggerConfig;
        Sector sector = LayoutFrom<Sector>(file);
        range = {Block(sector, channel)->rangeLow, Block(sector, channel)->rangeHigh};
    });
    return range;
}

// The value axis's labels of a drawn graph, from the lowest: the integers left of the plot.
QList<int> ValueLabels(const PdfTest::Content& content, int plotLeft)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?\d+$)"));
    QList<PdfTest::TextRun> found;
    for (const PdfTest::TextRun& t : content.texts) {
        if (!t.turned && t.x < plotLeft && number.match(QString::fromLatin1(t.bytes)).hasMatch())
            found.append(t);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    QList<int> labels;
    for (const PdfTest::TextRun& t : found)
        labels << t.bytes.trimmed().replace('+', "").toInt();
    return labels;
}

// The summary's labels as each page of the channel prints them, in the order pdftotext reads
// them: each followed by its value, or by the next label when it has none.
struct PageLabels
{
    QString maximum, minimum, average;
};

PageLabels LabelsOf(quint16 type, int channel)
{
    if (channel == 1 && type != DeviceTypeORik)
        return {"Maximum Humidity:", "Minimum Humidity:", "Average Humidity:"};
    return {"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:"};
}

} // namespace

class TstMissingReadings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<TextTableEntry> m_table;
    std::unique_ptr<CMainApp> m_app;
    QList<LoggerRecord> m_records;

    // The logger's data file, read as from its drive into a record whose driver the test owns.
    LoggerRecord& ReadDataFile(quint16 type, const QByteArray& file, const QString& serial)
    {
        const QString path = m_dir.filePath(QStringLiteral("LOGGER%1.QRV").arg(m_records.size()));
        QuorvTest::WriteTestFile(path, file);
        LoggerRecord record = ReadLoggerFile(*m_app, type, path);
        record.m_serial = serial;
        m_records.append(record);
        return m_records.last();
    }

    // The trip report's pages as text; empty when it was not written.
    QStringList ReportPages(LoggerRecord& record)
    {
        const DriverFacts facts = FactsOf(record);
        const TableSource source{&record, ConfigView(record.m_type, facts.config), facts.downloadTime, facts.f0Total};
        const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
        const WrittenReport w = WriteTripReport(*m_app, m_table, source, record, path, QStringLiteral("missing-"));
        QStringList pages;
        for (int page = 1; w.saved && page <= w.pages; ++page)
            pages << PageText(path, page);
        return pages;
    }

    // The sentence of the summary box around a label: the label and what follows up to the next
    // one, e.g. "Maximum Humidity: +61.00%".
    static QString Summary(const QString& page, const QString& label, const QString& next)
    {
        const qsizetype from = page.indexOf(label);
        const qsizetype to = page.indexOf(next, from + label.size());
        return from < 0 || to < 0 ? "<no " + label + ">" : page.mid(from, to - from).trimmed();
    }

private slots:
    void initTestCase()
    {
        m_app = ReportApp();
        m_app->m_settings = ReportSettings();
        m_app->m_settings.pdfstatus = 1; // with the listing
    }
    void cleanupTestCase()
    {
        m_records.clear();
        m_app.reset();
    }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu|not read|report not written"))); }

    void channelCountsItsOwnGaps_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::newRow("q7LcdMuH") << quint16(DeviceTypeQ7LcdMu);
        QTest::newRow("q7MuH") << quint16(DeviceTypeQ7Mu);
    }

    // Two of twelve humidity words unwritten, every temperature read: the humidity page and the
    // Data tab's second column are within specification for ten samples, the temperature's for
    // twelve.
    void channelCountsItsOwnGaps()
    {
        QFETCH(quint16, type);
        QList<double> humidity = Values(type, 1);
        humidity[3] = humidity[7] = kNone;
        LoggerRecord& record = ReadDataFile(
            type, LoggerDouble::TwoChannelRecordingOf(type, kStart, Values(type, 0), humidity).file, "NR0000003");
        const QStringList pages = ReportPages(record);
        QVERIFY2(pages.size() > 2, "the trip report was not written");
        QCOMPARE(Summary(pages[0], "Time within Spec:", "Mean Kinetic Temp:"), QString("Time within Spec: 01:00:00"));
        QCOMPARE(Summary(pages[1], "Time within Spec:", "Active Bookmarks:"), QString("Time within Spec: 00:50:00"));
        const TableSheet& sheet = m_app->m_table->m_sheet;
        QCOMPARE(TableValue(sheet, "Time within Specifications:", 3), QString("01:00:00"));
        QCOMPARE(TableValue(sheet, "Time within Specifications:", 4), QString("00:50:00"));
    }

    void channelWithoutReadings_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("lastRead"); // the channel's last record holds a reading
        QTest::addColumn<bool>("flagged");  // never read, its sector flags its High level passed
        QTest::addColumn<QString>("named"); // the note's name of a channel never read
        for (const TwoChannelRow& c : TwoChannelRows()) {
            for (const bool flagged : {true, false}) {
                QTest::addRow("%s never read, %s", c.name, flagged ? "High flagged" : "no level flagged")
                    << c.type << c.channel << false << flagged << QString(c.named);
            }
            QTest::addRow("%s read in its last record only", c.name)
                << c.type << c.channel << true << false << QString(c.named);
        }
    }

    // Every word of one channel unwritten (but the last record's, in the "last record" rows), the
    // other channel complete. The trip report is written. The channel's page and Data tab column
    // show no figure and no time within or out of specification, though the logger's sector keeps
    // figures; its curve is empty. Never read, its indicator is no pass ("OK") but says it holds
    // no reading, or shows the level the logger flagged, and the note names the channel as holding
    // no reading. With its last reading, that reading is each of its figures and the note says
    // some readings are missing. The other channel keeps its own figures and its pass.
    void channelWithoutReadings()
    {
        QFETCH(quint16, type);
        QFETCH(int, channel);
        QFETCH(bool, lastRead);
        QFETCH(bool, flagged);
        QFETCH(QString, named);
        const bool oRik = type == DeviceTypeORik;
        const auto values = OneChannelUnread(type, channel, lastRead);
        QByteArray file = LoggerDouble::TwoChannelRecordingOf(type, kStart, values[0], values[1]).file;
        if (!lastRead)
            file = WithEarlierFigures(type, channel, file, flagged);
        LoggerRecord& record = ReadDataFile(type, file, "NR0000001");

        const QString highest[2] = {"+9.50°C", oRik ? "-16.90°C" : "+61.00%"};
        const QString figure = lastRead ? highest[channel] : QString();
        const QString within = lastRead ? "00:05:00" : QString();
        const auto labelled = [](const QString& label, const QString& value) {
            return (label + ' ' + value).trimmed();
        };

        // The oRik prints its internal probe's figures alone, on one page; the others a page a channel.
        const QStringList pages = ReportPages(record);
        const int shownChannels = oRik ? 1 : 2;
        QVERIFY2(pages.size() > shownChannels, "the trip report was not written");
        const QString someMissing = "Some readings of NR0000001 are missing.";
        const QString noneRead = "NR0000001 recorded no " + named + " reading.";
        for (int shown = 0; shown < shownChannels; ++shown) {
            const QString& text = pages[shown];
            QVERIFY2(text.simplified().contains(lastRead ? someMissing : noneRead), qPrintable(text));
            QVERIFY2(!text.simplified().contains(lastRead ? noneRead : someMissing), qPrintable(text));
            QVERIFY2(!text.contains("77.77") && !text.contains("11.11") && !text.contains("44.44"), qPrintable(text));
            const PageLabels labels = LabelsOf(type, shown);
            const QString next = shown == 0 ? "Mean Kinetic Temp:" : "Active Bookmarks:";
            const QString maximum = Summary(text, labels.maximum, "Status:");
            if (shown != channel) {
                QCOMPARE(maximum, labelled(labels.maximum, highest[shown]));
                QCOMPARE(Summary(text, "Time within Spec:", next), QString("Time within Spec: 01:00:00"));
                QVERIFY2(!text.contains("ALARM") && text.contains(" OK "), qPrintable(text));
                continue;
            }
            // The indicator: a pass only with a reading; the level the logger flagged stays shown.
            QCOMPARE(text.contains(" OK "), lastRead);
            QCOMPARE(text.contains("ALARM"), flagged);
            QCOMPARE(text.contains("NO READING"), !lastRead && !flagged);
            QCOMPARE(maximum, labelled(labels.maximum, figure));
            QCOMPARE(Summary(text, labels.minimum, "Trip Duration:"), labelled(labels.minimum, figure));
            QCOMPARE(Summary(text, labels.average, "Time within Spec:"), labelled(labels.average, figure));
            QCOMPARE(Summary(text, "Time within Spec:", next), labelled("Time within Spec:", within));
            if (shown == 0)
                QCOMPARE(Summary(text, "Mean Kinetic Temp:", "Started Time:"), labelled("Mean Kinetic Temp:", figure));
            // The level the logger flagged: its threshold and delays, no time out of specification.
            if (!lastRead)
                QVERIFY2(text.contains(QRegularExpression(R"( H: \+10\.00(%|°C)( \d\d:\d\d:\d\d){2} L: )")),
                         qPrintable(text));
        }

        // The Data tab and its exports: a column a channel, the oRik's internal probe's alone.
        const TableSheet& sheet = m_app->m_table->m_sheet;
        const auto column = [&](int c) { return oRik && c == 1 ? -1 : 3 + c; };
        for (int c = 0; c < 2; ++c) {
            if (column(c) < 0)
                continue;
            const QString maximum = TableValue(sheet, "Maximum Temperature:", column(c));
            if (c != channel) {
                QCOMPARE(maximum, highest[c]);
                QCOMPARE(TableValue(sheet, "Time within Specifications:", column(c)), QString("01:00:00"));
                continue;
            }
            QCOMPARE(maximum, figure);
            QCOMPARE(TableValue(sheet, "Minimum Temperature:", column(c)), figure);
            QCOMPARE(TableValue(sheet, "Average Temperature:", column(c)), figure);
            QCOMPARE(TableValue(sheet, "Time within Specifications:", column(c)), within);
            QCOMPARE(TableValue(sheet, "High Out of Specification:", column(c)), QString());
            if (c == 0)
                QCOMPARE(TableValue(sheet, "Mean Kinetic Temperature:"), figure);
        }
    }

    void axisOfAChannelWithoutReadings_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<bool>("highTemperature"); // a q7HT: external and ambient probe
        QTest::addColumn<int>("channel");
        QTest::newRow("q7LcdMuH temperature") << quint16(DeviceTypeQ7LcdMu) << false << 0;
        QTest::newRow("q7LcdMuH humidity") << quint16(DeviceTypeQ7LcdMu) << false << 1;
        QTest::newRow("q7MuH temperature") << quint16(DeviceTypeQ7Mu) << false << 0;
        QTest::newRow("q7MuH humidity") << quint16(DeviceTypeQ7Mu) << false << 1;
        QTest::newRow("q7HT external probe") << quint16(DeviceTypeQ7Mu) << true << 0;
        QTest::newRow("q7HT ambient probe") << quint16(DeviceTypeQ7Mu) << true << 1;
    }

    // A channel that read nothing, its sector keeping an earlier recording's extremes (11.11 to
    // 77.77): the value axis of its report page, as the page draws it, spans the sensor's
    // measuring range (its first label at or below the low end, its last within a step of the
    // high end), not those extremes; a label below 0 reads as a negative number.
    void axisOfAChannelWithoutReadings()
    {
        QFETCH(quint16, type);
        QFETCH(bool, highTemperature);
        QFETCH(int, channel);
        const auto values = OneChannelUnread(type, channel, false);
        const QByteArray file = WithEarlierFigures(
            type, channel,
            highTemperature ? HighTemperatureFile(values)
                            : LoggerDouble::TwoChannelRecordingOf(type, kStart, values[0], values[1]).file,
            false);
        LoggerRecord& record = ReadDataFile(type, file, "NR0000004");
        const QString path = m_dir.filePath(QStringLiteral("axis.pdf"));
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, CPdf::FontSet::Standard);
        if (type == DeviceTypeQ7LcdMu)
            pdf.DrawGraphLcdMu(record, 35, 612 - 190, 792 - 70, 380, QStringLiteral("Description:"), channel);
        else
            pdf.DrawGraphMu(record, 35, 612 - 190, 792 - 70, 380, QStringLiteral("Description:"), channel);
        QVERIFY(pdf.CloseDocument(path));
        const QList<int> labels = ValueLabels(PdfTest::ReadContent(PdfTest::FileBytes(path)), 35 + 100);
        const auto [low, high] = RangeOf(type, channel, file);
        QVERIFY2(labels.size() > 2 && labels.first() <= low && labels.last() > high - (labels[1] - labels[0]),
                 qPrintable(QString("range %1 to %2, labels").arg(low).arg(high) + QDebug::toString(labels)));
    }

    void noReadingMarkListedBookmarked_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint16>("version");
        QTest::addColumn<QList<quint16>>("words"); // sample 1 bookmarked
        QTest::addColumn<bool>("trips");           // marked in bit 15
        QTest::addColumn<QString>("listed");       // its text in every listing
        const auto word16 = LoggerDouble::Word16;
        const auto word14 = LoggerDouble::Word14;
        const auto marked = LoggerDouble::TripMarked;
        QTest::newRow("q7LcdMuC, 0x8000")
            << "q7LcdMuC" << quint16(0x0508) << QList<quint16>{word16(-10.0), 0x8000, word16(10.0)} << false
            << "--> ----- <--";
        QTest::newRow("q7LcdMuE, -50.00")
            << "q7LcdMuE" << quint16(0x0110) << QList<quint16>{word14(-10.0), word14(-50.0), word14(10.0)} << false
            << "--> ----- <--";
        QTest::newRow("brek T1, -50.00")
            << "brek T1" << quint16(0x0508) << QList<quint16>{word14(-10.0), word14(-50.0), word14(10.0)} << false
            << "--> ----- <--";
        QTest::newRow("brek T1 marking trips, -50.00 in a trip")
            << "brek T1" << quint16(0x0508)
            << QList<quint16>{marked(word14(-10.0)), marked(word14(-50.0)), marked(word14(10.0))} << true
            << "--> ----- <--";
        // A word the logger never wrote, under a trip mark that its 14-bit form cannot read, is no
        // mark of the logger's: an empty cell.
        QTest::newRow("brek T1 marking trips, 0xFFFF")
            << "brek T1" << quint16(0x0508) << QList<quint16>{marked(word14(-10.0)), 0xFFFF, marked(word14(10.0))}
            << true << "";
    }

    // The logger's no-reading mark at a bookmarked sample: the Data tab, the TXT and CSV exports
    // and the report's listing show the rule with the bookmark's marks, while the figures leave the
    // sample out.
    void noReadingMarkListedBookmarked()
    {
        QFETCH(QString, model);
        QFETCH(quint16, version);
        QFETCH(QList<quint16>, words);
        QFETCH(bool, trips);
        QFETCH(QString, listed);
        m_records.clear();
        LoggerRecord& record = ReadDataFile(DeviceTypeQ7LcdMu, BookmarkedOneChannelFile(model, version, words, trips), "NR0000005");
        const QStringList pages = ReportPages(record);
        QVERIFY2(pages.size() > 1, "the trip report was not written");
        const TableSheet& sheet = m_app->m_table->m_sheet;
        QCOMPARE(TableValue(sheet, "Minimum Temperature:"), QString("-10.00°C"));

        int dataTitle = 0;
        while (dataTitle < sheet.RowCount() && sheet.Text(dataTitle, 0) != "Data")
            ++dataTitle;
        QCOMPARE(sheet.Text(dataTitle + 2, 0), QString("2"));
        QCOMPARE(sheet.Text(dataTitle + 2, 3), listed);
        for (const QString& name : {QString("rows.txt"), QString("rows.csv")}) {
            const QString path = m_dir.filePath(name);
            QString error;
            QVERIFY2(ExportTableText(path, {0}, *m_app->m_table, {}, 1, 0, &error), qPrintable(error));
            QCOMPARE(ExportedValue(path, name.endsWith(".csv") ? ';' : '\t', 2), listed);
        }
        // The listing's row, whose bookmark the page draws in bold without its arrows.
        const DriverFacts facts = FactsOf(record);
        const TableSource source{&record, ConfigView(record.m_type, facts.config), facts.downloadTime, facts.f0Total};
        const QString row = CPdf::FormatDataRowLcdMu(source, m_app->m_table->m_loggerColumns.first(), 1);
        QCOMPARE(row.section(kCell, 3, 3), listed);
        const QString shown = QString(listed).remove("--> ").remove(" <--");
        QVERIFY2(pages.last().contains(QString("00002 000 00:05:00 02-Mar-2026 06:05:00 %1 00003").arg(shown).simplified()),
                 qPrintable(pages.last()));
    }

    void severalLoggersReport_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("lastRead");
        QTest::addColumn<QString>("cells"); // of the logger's statistics row
        QTest::newRow("humidity never read") << 1 << false << "9.50 4.00 6.75 6.93 - - -";
        QTest::newRow("temperature never read") << 0 << false << "- - - - 61.00 50.00 55.50";
        QTest::newRow("humidity read in its last record only") << 1 << true << "9.50 4.00 6.75 6.93 61.00 61.00 61.00";
        QTest::newRow("temperature read in its last record only")
            << 0 << true << "9.50 9.50 9.50 9.50 61.00 50.00 55.50";
    }

    // A q7LcdMuH without readings of a channel beside a whole one: the report of both is written,
    // the logger's statistics row shows its own readings' figures, a "-" where it has none, its
    // note (naming a channel never read) is on the summary pages and its missing channel has no
    // extreme readings there.
    void severalLoggersReport()
    {
        QFETCH(int, channel);
        QFETCH(bool, lastRead);
        QFETCH(QString, cells);
        const auto values = OneChannelUnread(DeviceTypeQ7LcdMu, channel, lastRead);
        m_records.clear();
        const auto read = [&](const QList<double>& first, const QList<double>& second, const QString& serial) {
            const LoggerDouble::Recording recording =
                LoggerDouble::TwoChannelRecordingOf(DeviceTypeQ7LcdMu, kStart, first, second);
            ReadDataFile(DeviceTypeQ7LcdMu, recording.file, serial);
        };
        read(values[0], values[1], "NR0000001");
        read(Values(DeviceTypeQ7LcdMu, 0), Values(DeviceTypeQ7LcdMu, 1), "NR0000002");
        m_app->m_settings.pdfstatus = 1 | 4; // listing and mean kinetic temperature
        const QString path = m_dir.filePath(QStringLiteral("several.pdf"));
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        QVERIFY(pdf.CreateMultiSelectionReport({0, 1}, m_records, path));
        m_app->m_settings.pdfstatus = 1;
        const QString note = lastRead ? "Some readings of NR0000001 are missing."
                                      : QString("NR0000001 recorded no %1 reading.").arg(channel == 0 ? "temperature" : "humidity");
        for (int page = 1; page <= 2; ++page) {
            const QString summary = PageText(path, page);
            QVERIFY2(summary.contains(note), qPrintable(summary));
            QCOMPARE(summary.contains("Highest: NR0000001"), lastRead || page != channel + 1);
        }
        const QString stats = PageText(path, 3);
        QVERIFY2(stats.contains("1 NR0000001 " + cells + " 2 NR0000002"), qPrintable(stats));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstMissingReadings)
#include "tst_missingreadings.moc"
} // namespace QUORV_TEST_UNIT
