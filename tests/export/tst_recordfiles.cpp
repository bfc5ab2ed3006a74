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
