// Whether the data file a save would replace holds the record's recording or an earlier part of
// it, for every family: sample by sample over every channel, the point that draws a single
// sample as a line taken for no sample; and the base a recording's set of files takes in a folder
// beside the files of its own and of another recording.
#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/loggerrecord.h"
#include "export/recordfiles.h"
#include "export/savenames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

// Where a 16-bit word of one sample lies in the recording's data file: word 0 is the first
// channel's, word 1 the second's.
qsizetype WordAt(const LoggerDouble::Recording& recording, int samples, int wordsPerSample, int sample, int word)
{
    const qsizetype head = recording.recordingBytes - 2 * wordsPerSample * samples;
    return head + 2 * (wordsPerSample * sample + word);
}

// The recording's data file with that word changed.
QByteArray WithWordChanged(const LoggerDouble::Recording& recording, int samples, int wordsPerSample, int sample,
                           int word)
{
    QByteArray file = recording.file;
    const qsizetype at = WordAt(recording, samples, wordsPerSample, sample, word);
    file[at] = char(file[at] ^ 0x01);
    return file;
}

// The recording's data file with that word left unwritten (0xFFFF): no reading beside the other.
QByteArray WithWordUnwritten(const LoggerDouble::Recording& recording, int samples, int wordsPerSample, int sample,
                             int word)
{
    return QByteArray(recording.file).replace(WordAt(recording, samples, wordsPerSample, sample, word), 2, "\xFF\xFF");
}

// A "brek T1" logger marking trips whose fourth temperature word is unwritten (0xFFFF, its mark
// on), its samples 15-bit words, a light word beside each with light.
QByteArray BrekTMarkedFile(const QList<double>& celsius, bool light)
{
    QList<quint16> words;
    for (qsizetype i = 0; i < celsius.size(); ++i) {
        words << LoggerDouble::TripMarked(i == 3 ? 0xFFFF : LoggerDouble::Word15(celsius[i]));
        if (light)
            words << 150;
    }
    Q7LcdMuConfig sector =
        LoggerDouble::RecordingSectorMu("brek T1", light ? 0x09 : 0x01, kStart, 300, quint16(celsius.size()));
    SetBit(sector.status2, Q7LcdMuBit::HvtMode, true);
    return LoggerDouble::DataFileMu(sector, words);
}

// Where the family's sector keeps the logger's zone.
qsizetype ZoneAt(quint16 type)
{
    switch (type) {
    case DeviceTypeQ7Mu:
        return offsetof(Q7MuConfig, gmtCode);
    case DeviceTypeORik:
        return offsetof(ORikConfig, gmtCode);
    default:
        return offsetof(Q7LcdConfig, gmtCode);
    }
}

// The mark of a q7Lcd recording of 9 lines every 300 s from kStart, its logger's clock in GMT+1.
RecordingMark Mark(const QString& serial)
{
    const QString first = kStart.toString("dd/MM/yyyy hh:mm:ss");
    return {serial, "q7Lcd", 300, first, first + " GMT+1:00", 9, 1};
}

// A PDF whose information dictionary holds the subject.
QByteArray Report(const QString& subject)
{
    return "%PDF-1.3\n1 0 obj\n<< /Producer (Haru) /Subject (" + subject.toLatin1() + ") >>\nendobj\n%%EOF\n";
}

// A text export of one recording as the automatic save writes it, its summary rows (or the
// label rows given) before its lines every interval from kStart.
const QStringList kSummaryRows = {"Maximum Temperature:\t+8.00\u00b0C", "Minimum Temperature:\t+4.00\u00b0C",
                                  "Active Bookmarks:\t0"};
QByteArray Text(int lines, const QStringList& labelRows = kSummaryRows, int interval = 300)
{
    QString text = "File Created at:\t01/02/26 10:00:00\r\n" + labelRows.join("\r\n")
        + "\r\n#\tElapsed\t\tDate\t\tTime\t\tInternal T.\u00b0C\t\r\n";
    for (int line = 0; line < lines; ++line) {
        const int elapsed = interval * line;
        const QDateTime time = kStart.addSecs(elapsed);
        text += QString("%1\t%2\t%3\t%4\t 4.00\t\r\n")
                    .arg(QString::number(line + 1),
                         QString::asprintf("000 %02d:%02d:%02d", elapsed / 3600, elapsed / 60 % 60, elapsed % 60),
                         time.toString("dd/MM/yyyy"), time.toString("hh:mm:ss"));
    }
    return text.toLatin1();
}

} // namespace

class TstRecordFiles : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();
    QTemporaryDir m_dir;
    QObject m_drivers; // of the records read

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_dir.filePath(name);
        QuorvTest::WriteTestFile(path, bytes);
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void holdsPartOfRecording_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QByteArray>("there");     // the file a save would replace
        QTest::addColumn<QByteArray>("recording"); // the data file the record was read from
        QTest::addColumn<bool>("part");
        for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
            const quint16 type = family.type;
            const LoggerDouble::Recording one = LoggerDouble::RecordingOf(type, kStart, 1);
            const QByteArray grown = LoggerDouble::RecordingOf(type, kStart, 12).file;
            QTest::addRow("%s, one sample, grown", family.name) << type << one.file << grown << true;
            const int words = type == DeviceTypeORik ? 2 : 1;
            QTest::addRow("%s, one sample of another value", family.name)
                << type << WithWordChanged(one, 1, words, 0, 0) << grown << false;
            // The logger's clock set to another zone, or turned back an hour, since the part began.
            QByteArray otherZone = one.file;
            otherZone[ZoneAt(type)] = char(otherZone[ZoneAt(type)] ^ 0x08);
            QTest::addRow("%s, one sample, the same clock time in another zone", family.name)
                << type << otherZone << grown << false;
        }
        // The second channel counts as much as the first.
        const struct
        {
            const char* name;
            quint16 type;
            bool humidity;
        } twoWords[] = {{"q7Mu", DeviceTypeQ7Mu, true}, {"q7LcdMu", DeviceTypeQ7LcdMu, true}, {"oRik", DeviceTypeORik, false}};
        for (const auto& family : twoWords) {
            const auto recordingOf = [&](int samples) {
                return family.humidity ? LoggerDouble::HumidityRecordingOf(family.type, kStart, samples)
                                       : LoggerDouble::RecordingOf(family.type, kStart, samples);
            };
            const LoggerDouble::Recording part = recordingOf(8);
            const QByteArray grown = recordingOf(12).file;
            QTest::addRow("%s, both channels grown", family.name) << family.type << part.file << grown << true;
            QTest::addRow("%s, second channel of another value", family.name)
                << family.type << WithWordChanged(part, 8, 2, 3, 1) << grown << false;
            const LoggerDouble::Recording one = recordingOf(1);
            QTest::addRow("%s, one sample, second channel of another value", family.name)
                << family.type << WithWordChanged(one, 1, 2, 0, 1) << grown << false;
            // A reading missing in the part and in the grown recording alike, of either channel.
            const LoggerDouble::Recording whole = recordingOf(12);
            for (int word : {0, 1}) {
                QTest::addRow("%s, grown, a reading of channel %d missing", family.name, word + 1)
                    << family.type << WithWordUnwritten(part, 8, 2, 3, word) << WithWordUnwritten(whole, 12, 2, 3, word)
                    << true;
            }
        }
        // The earlier download's words give the 14-bit BrekT form, which reads its 0xFFFF under the
        // trip mark as no reading; the grown recording's cold samples give it the 15-bit form, which
        // reads the same word as -0.01 °C. The earlier download stays part of it.
        for (bool light : {true, false}) {
            QTest::addRow("brek T1 marking trips, an unwritten word, grown into the 15-bit form%s",
                          light ? ", light beside" : "")
                << quint16(DeviceTypeQ7LcdMu) << BrekTMarkedFile({4.0, 5.0, 6.0, 0.0, 7.0, 8.0}, light)
                << BrekTMarkedFile({4.0, 5.0, 6.0, 0.0, 7.0, 8.0, -5.0, -6.0}, light) << true;
        }
        // The earlier download's words give the 14-bit BrekT form, in which its second word reads
        // -5.00 °C; a colder word written since gives the grown recording the 15-bit form, in which
        // the same word reads 158.84 °C. Read as the grown recording reads it, it is the same sample.
        const auto brekT = [](const QList<quint16>& words) {
            const Q7LcdMuConfig sector =
                LoggerDouble::RecordingSectorMu("brek T1", 0x01, kStart, 300, quint16(words.size()));
            return LoggerDouble::DataFileMu(sector, words);
        };
        const QList<quint16> earlier{LoggerDouble::Word14(4.0), LoggerDouble::Word14(-5.0), LoggerDouble::Word14(6.0)};
        const QByteArray grown = brekT(earlier + QList<quint16>{LoggerDouble::Word15(-6.0)});
        QTest::newRow("brek T1, grown from the 14-bit into the 15-bit form")
            << quint16(DeviceTypeQ7LcdMu) << brekT(earlier) << grown << true;
        QTest::newRow("brek T1, grown into the 15-bit form, a word of another value")
            << quint16(DeviceTypeQ7LcdMu)
            << brekT({LoggerDouble::Word14(4.0), LoggerDouble::Word14(-5.01), LoggerDouble::Word14(6.0)}) << grown
            << false;
    }
    void holdsPartOfRecording()
    {
        QFETCH(quint16, type);
        QFETCH(QByteArray, there);
        QFETCH(QByteArray, recording);
        QFETCH(bool, part);
        LoggerRecord record;
        QVERIFY(ReadRecordFile(type, Write("read.qrv", recording), true, &m_drivers, m_settings, &record));
        QCOMPARE(HoldsPartOfRecording(record, Write("there.qrv", there), m_settings), part);
    }

    // A report's subject names its recording's logger, model and interval, its count of lines and
    // its first line on the logger's clock, in the logger's zone; texts of a serial are kept as
    // they are.
    void reportSubjectSaysItsRecording()
    {
        QCOMPARE(ReportSubject(Mark("Q%1L%2")),
                 "Trip report of logger Q%1L%2 (q7Lcd, every 300 s): 9 lines from 01/01/2026 00:00:00 GMT+1:00");
        QCOMPARE(PictureText(Mark("LS9A123456")),
                 "Graph of logger LS9A123456 (q7Lcd, every 300 s): 9 lines from 01/01/2026 00:00:00 GMT+1:00");
    }

    void fileShowsItsRecording_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty: an endless file of no line end
        QTest::addColumn<QString>("serial");   // of the mark
        QTest::addColumn<bool>("recording");   // ShowsRecording
        QTest::addColumn<bool>("logger");      // ShowsLogger
        const QString serial = "LS9A123456";
        RecordingMark part = Mark(serial);
        part.lines = 5;
        RecordingMark twin = Mark(serial);
        twin.model = "q7Mu";
        RecordingMark slower = Mark(serial);
        slower.interval = 600;
        RecordingMark later = Mark(serial);
        later.loggerClock.replace("GMT+1:00", "GMT+0:00");
        QTest::newRow("report") << "a.pdf" << Report(ReportSubject(Mark(serial))) << serial << true << true;
        QTest::newRow("report of an earlier part") << "a.pdf" << Report(ReportSubject(part)) << serial << true << true;
        QTest::newRow("report of a serial holding % and digits")
            << "a.pdf" << Report(ReportSubject(Mark("Q%1L%2"))) << "Q%1L%2" << true << true;
        QTest::newRow("report of another model of the serial") << "a.pdf" << Report(ReportSubject(twin)) << serial
                                                               << false << false;
        QTest::newRow("report of the logger at another interval")
            << "a.pdf" << Report(ReportSubject(slower)) << serial << false << true;
        QTest::newRow("report of the same clock time in another zone")
            << "a.pdf" << Report(ReportSubject(later)) << serial << false << true;
        QTest::newRow("report of the last version")
            << "a.pdf" << Report("Trip report of logger LS9A123456: 9 lines from 01/01/2026 00:00:00") << serial
            << true << true;
        QTest::newRow("report of the last version, another logger")
            << "a.pdf" << Report("Trip report of logger LS9A654321: 9 lines from 01/01/2026 00:00:00") << serial
            << false << false;
        QTest::newRow("text named by serial and trip") << "LS9A123456_0003.txt" << Text(9) << serial << true << true;
        QTest::newRow("text of another interval") << "LS9A123456_0003.txt" << Text(9, kSummaryRows, 600)
                                                  << serial << false << true;
        QTest::newRow("text of its logger's rows")
            << "rows.txt" << Text(9, {"Device Name:\tq7Lcd", "Serial Number:\tLS9A123456", "Trip Number:\t3"})
            << serial << true << true;
        QTest::newRow("text named by serial and trip, alarm rows")
            << "LS9A123456_0003.txt"
            << Text(9, {"Extra High Alarm:\tnot set", "Extra High Consecutive delay before alarm:\tnot set",
                        "High Alarm:\tnot set"})
            << serial << true << true;
        QTest::newRow("text of another model's rows")
            << "rows.txt" << Text(9, {"Device Name:\tq7Mu", "Serial Number:\tLS9A123456", "Trip Number:\t3"})
            << serial << false << false;
        // "AB/1" and "AB_1" are named alike: the name tells neither.
        QTest::newRow("text named by a serial whose name another serial takes")
            << "AB_1_0003.txt" << Text(9) << "AB/1" << false << false;
        QTest::newRow("text named by a serial that another serial's name takes")
            << "AB_1_0003.txt" << Text(9) << "AB_1" << false << false;
        QTest::newRow("endless text of no line end") << "LS9A123456_0003.txt" << QByteArray() << serial << false << false;
    }
    void fileShowsItsRecording()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, serial);
        QFETCH(bool, recording);
        QFETCH(bool, logger);
        const QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QVERIFY(bytes.isEmpty() ? QFile::link("/dev/zero", path) : QuorvTest::WriteTestFile(path, bytes));
        QCOMPARE(ShowsRecording(path, Mark(serial)), recording);
        QCOMPARE(ShowsLogger(path, Mark(serial)), logger);
    }

    // An entry of the record of writers that the last version wrote names the recording without
    // its logger's zone: it is still the recording's, and its logger's. That version recorded a text
    // of several recordings as the current one's: it is none of theirs.
    void writersOfTheLastVersionStillKnown()
    {
        const QTemporaryDir folder;
        LoggerRecord record;
        const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 8);
        QVERIFY(ReadRecordFile(DeviceTypeQ7Lcd, Write("own.qrv", recording.file), true, &m_drivers, m_settings, &record));
        const QString key = RecordingKey(record);
        const QString path = folder.filePath("B.pdf");
        const QString earlier = QString::number(DeviceTypeQ7Lcd) + "|" + record.m_serial + "|";
        const KnownFiles lastVersion({{PathKey(path), earlier + "2026-01-01T00:00:00.000"}});
        QVERIFY(lastVersion.Holds(path, key));
        QVERIFY(lastVersion.OfLogger(path, key));
        const KnownFiles anotherStart({{PathKey(path), earlier + "2026-01-02T00:00:00.000"}});
        QVERIFY(!anotherStart.Holds(path, key));
        QVERIFY(anotherStart.OfLogger(path, key));
        const KnownFiles anotherLogger({{PathKey(path), "17|LS9A654321|2026-01-01T00:00:00.000"}});
        QVERIFY(!anotherLogger.OfLogger(path, key));
        const QString text = folder.filePath("B.txt");
        const KnownFiles textOfLastVersion({{PathKey(text), earlier + "2026-01-01T00:00:00.000"}});
        QVERIFY(QuorvTest::WriteTestFile(text, Text(9)));
        QVERIFY(textOfLastVersion.Holds(text, key));
        const QByteArray columns = (record.m_serial + "\tLS9A654321").toLatin1();
        QVERIFY(QuorvTest::WriteTestFile(text, Text(9).replace("Internal T.\xb0" "C", columns)));
        QVERIFY(!textOfLastVersion.Holds(text, key));
    }

    void setBaseBesideOtherFiles_data()
    {
        // Each file "name:whose": a data file holding this recording ("own") or another one's; a
        // text, report or picture written this session for this recording ("own"), for another
        // one ("another"), or by nobody the session knows (no ":").
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("set");      // RecordingFileBase: where the automatic save writes
        QTest::addColumn<QString>("dataFile"); // DataFileBase: where File > Save writes
        QTest::newRow("nothing there") << QStringList() << "B" << "B";
        QTest::newRow("its own set") << QStringList{"B.qrv:own", "B.pdf:own"} << "B" << "B";
        QTest::newRow("its own report alone") << QStringList{"B.pdf:own", "B.txt:own"} << "B" << "B";
        QTest::newRow("another's report alone") << QStringList{"B.pdf:another"} << "B_2" << "B_2";
        QTest::newRow("a report nobody wrote this session") << QStringList{"B.jpg"} << "B_2" << "B_2";
        QTest::newRow("another's data file alone") << QStringList{"B.qrv:another"} << "B_2" << "B";
        QTest::newRow("another's data file, its report beside")
            << QStringList{"B.qrv:another", "B.csv"} << "B_2" << "B_2";
        QTest::newRow("another's data file alone, its own set numbered")
            << QStringList{"B.qrv:another", "B_2.pdf:own"} << "B_2" << "B_2";
        // Its data file put over another one's on the user's word: the other's files stay its own.
        QTest::newRow("its data file, another's report beside")
            << QStringList{"B.qrv:own", "B.pdf:another", "B_2.pdf:own"} << "B_2" << "B_2";
        // A file that nobody is known to have written is another recording's, whatever data
        // file lies beside it, unless it shows the recording (nothing here shows one).
        QTest::newRow("its data file, a report nobody wrote this session")
            << QStringList{"B.qrv:own", "B.PDF"} << "B_2" << "B_2";
    }
    void setBaseBesideOtherFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, set);
        QFETCH(QString, dataFile);
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const LoggerDouble::Recording own = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 8);
        const LoggerDouble::Recording another = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart.addDays(1), 8);
        LoggerRecord record;
        LoggerRecord other;
        QVERIFY(ReadRecordFile(DeviceTypeQ7Lcd, Write("own.qrv", own.file), true, &m_drivers, m_settings, &record));
        QVERIFY(ReadRecordFile(DeviceTypeQ7Lcd, Write("another.qrv", another.file), true, &m_drivers, m_settings, &other));
        WrittenFiles session;
        for (const QString& file : files) {
            const QString path = folder.filePath(file.section(':', 0, 0));
            const QString whose = file.section(':', 1);
            if (path.endsWith(".qrv")) {
                QVERIFY(QuorvTest::WriteTestFile(path, whose == "own" ? own.file : another.file));
                continue;
            }
            QVERIFY(QuorvTest::WriteTestFile(path, "x"));
            if (!whose.isEmpty())
                session.insert(PathKey(path), RecordingKey(whose == "own" ? record : other));
        }
        QCOMPARE(RecordingFileBase(record, {folder.path(), ".qrv"}, "B", session, {}, m_settings), set);
        QCOMPARE(DataFileBase(record, {folder.path(), ".qrv"}, "B", session, m_settings), dataFile);
    }

    // Who each file was written for, as this session, a later start or another program reads
    // it: the files of the folder asked for that are as they were written. A file gone, or
    // replaced since by anything, is no longer known; one on a medium unplugged, or under a mount
    // point left empty, is known again once it is back.
    void writtenFilesKeptFromStartToStart()
    {
        const QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString folder = home.filePath("saves");
        const QString stick = home.filePath("stick");
        QVERIFY(QDir().mkpath(folder + "/sub") && QDir().mkpath(stick));
        const QString kept = folder + "/A.pdf";
        const QString gone = folder + "/B.pdf";
        const QString replaced = folder + "/C.pdf";
        const QString deeper = folder + "/sub/E.pdf";
        const QString away = stick + "/D.pdf";
        WrittenFilesRecord session;
        const QList<std::pair<QString, QString>> written = {
            {kept, "first"}, {gone, "second"}, {replaced, "third"}, {away, "fourth"}, {deeper, "fifth"},
            {kept, "sixth"}}; // the last written again, for another recording
        for (const auto& [path, recording] : written) {
            QVERIFY(QuorvTest::WriteTestFile(path, recording.toUtf8()));
            session.Keep(path, recording);
        }
        const QDateTime awayWritten = QFileInfo(away).lastModified();
        QVERIFY(QFile::remove(gone));
        QVERIFY(QuorvTest::WriteTestFile(replaced, "not ours"));
        QVERIFY(QDir(stick).removeRecursively() && QDir().mkpath(stick)); // an empty mount point
        const WrittenFiles expected{{PathKey(kept), "sixth"}};
        QCOMPARE(session.In(folder), expected);
        QCOMPARE(WrittenFilesRecord().In(folder), expected);
        QCOMPARE(WrittenFilesRecord().In(folder + "/sub/"), WrittenFiles({{PathKey(deeper), "fifth"}}));
        QCOMPARE(WrittenFilesRecord().In(stick), WrittenFiles());

        QVERIFY(QuorvTest::WriteTestFile(gone, "second, written by another hand"));
        QCOMPARE(WrittenFilesRecord().In(folder), expected);
        // The stick back, its file as it was.
        QVERIFY(QuorvTest::WriteTestFile(away, "fourth"));
        QFile back(away);
        QVERIFY(back.open(QIODevice::ReadWrite) && back.setFileTime(awayWritten, QFileDevice::FileModificationTime));
        back.close();
        QCOMPARE(WrittenFilesRecord().In(stick), WrittenFiles({{PathKey(away), "fourth"}}));

        // A folder of the same name in another case holds files of its own.
        const QString other = home.filePath("SAVES");
        QVERIFY(QDir().mkpath(other));
        QFile::copy(kept, other + "/A.pdf");
        QFile copy(other + "/A.pdf");
        QVERIFY(copy.open(QIODevice::ReadWrite) && copy.setFileTime(QFileInfo(kept).lastModified(),
                                                                    QFileDevice::FileModificationTime));
        copy.close();
        QCOMPARE(WrittenFilesRecord().In(other), WrittenFiles());
    }
};

QUORV_TEST_MAIN(TstRecordFiles)
#include "tst_recordfiles.moc"
} // namespace QUORV_TEST_UNIT
