// Whether the data file a save would replace holds the record's recording or an earlier part of
// it, for every family: sample by sample over every channel, the point that draws a single
// sample as a line taken for no sample.
#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/loggerrecord.h"
#include "export/recordfiles.h"

#include <QTemporaryDir>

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
};

QUORV_TEST_MAIN(TstRecordFiles)
#include "tst_recordfiles.moc"
