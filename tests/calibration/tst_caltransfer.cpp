// A calibration's sector edits, checked on the bytes the loggers read: the coefficient block of
// a q7Lcd sector (flags, count field, floats lowest power first, nothing beyond), the humidity
// line, the two blocks of a high-temperature model, the calibration table and the offset switches;
// then what a q7LcdMu sector takes of them.
#include "testenv.h"

#include "app/loggerrecord.h"
#include "calibration/caltransfer.h"

#include <cmath>
#include <cstring>

namespace QUORV_TEST_UNIT {

namespace {

constexpr int kFlags = 118;       // alarm enable byte of the q7Lcd channel
constexpr int kStatus = 119;      // its alarm status byte
constexpr int kCoefficients = 120; // seven floats

QByteArray Bytes(const Q7LcdConfig& sector) { return LayoutBytes(sector); }
float FloatAt(const QByteArray& bytes, int offset) { return GetF32LE(bytes.constData() + offset); }

// A sector whose every byte is set, so that an edit beyond its field shows.
Q7LcdConfig FilledSector()
{
    Q7LcdConfig sector;
    std::memset(BytesOf(sector), 0xA5, sizeof sector);
    sector.intTemp.alarmEnable = 0xFF;
    sector.intTemp.alarmStatus = 0xFF;
    return sector;
}

CalibrationPoints Points(qint32 count)
{
    CalibrationPoints points;
    points.calNbPoint = count;
    for (int i = 0; i < CalTabCoef::MaxPoints; ++i)
        points.calCoeff[size_t(i)] = 0.5 + i; // highest power first
    return points;
}

} // namespace

class TstCalTransfer : public QObject
{
    Q_OBJECT

private slots:
    // The count field holds the number of coefficients minus 3 (bit 6 of F, bits 5 and 4 of
    // F + 1); the calibrated bit needs three points; bit 5 of F is cleared; the other flag bits
    // and every byte outside 118-147 keep their values.
    void q7LcdCoefficientBlock_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("coefficients");
        QTest::addColumn<int>("field");
        QTest::newRow("three points") << 3 << 3 << 0;
        QTest::newRow("five points") << 5 << 5 << 2;
        QTest::newRow("seven points") << 7 << 7 << 4;
        QTest::newRow("eight points") << 8 << 7 << 4;
        QTest::newRow("count 40") << 40 << 7 << 4;
    }
    void q7LcdCoefficientBlock()
    {
        QFETCH(int, count);
        QFETCH(int, coefficients);
        QFETCH(int, field);
        const Q7LcdConfig before = FilledSector();
        Q7LcdConfig sector = before;
        StoreCalibration(sector, Points(count), LoggerRecord());
        const QByteArray was = Bytes(before), now = Bytes(sector);

        const quint8 flags = quint8(now[kFlags]), status = quint8(now[kStatus]);
        QCOMPARE(int(TestBit(status, 7)), 1);
        QCOMPARE(int(TestBit(flags, 5)), 0);
        QCOMPARE((TestBit(flags, 6) << 2) | (TestBit(status, 5) << 1) | TestBit(status, 4), field);
        QCOMPARE(flags & 0x9F, 0x9F);  // alarm levels, offset and new-configuration bits
        QCOMPARE(status & 0x4F, 0x4F); // raw-data bit and alarm states
        // Lowest power first: the last coefficient of the record is the constant term.
        for (int i = 0; i < 7; ++i) {
            const float expected = i < coefficients ? float(Points(count).calCoeff[size_t(coefficients - 1 - i)]) : 0.0f;
            QCOMPARE(FloatAt(now, kCoefficients + 4 * i), expected);
        }
        QCOMPARE(now.left(kFlags), was.left(kFlags));
        QCOMPARE(now.mid(kCoefficients + 28), was.mid(kCoefficients + 28));
    }

    // Without points a q7Lcd sector keeps its calibration.
    void noPointsKeepsTheSector()
    {
        const Q7LcdConfig before = FilledSector();
        Q7LcdConfig sector = before;
        StoreCalibration(sector, Points(0), LoggerRecord());
        QCOMPARE(Bytes(sector), Bytes(before));
    }

    // One or two points leave the block uncalibrated, with the coefficients as they are.
    void fewerThanThreePoints()
    {
        Q7LcdConfig sector = FilledSector();
        StoreCalibration(sector, Points(2), LoggerRecord());
        QVERIFY(!TestBit(sector.intTemp.alarmStatus, 7));
        QCOMPARE(sector.intTemp.alarmStatus & 0x30, 0);
        QCOMPARE(sector.calibCoef[0].Get(), 1.5f);
        QCOMPARE(sector.calibCoef[2].Get(), 0.0f);
    }

    // The humidity line: constant term and slope with the calibrated bit; cleared without points.
    void humidityLine()
    {
        CalibrationPoints points;
        points.calNbPointHum = 4;
        points.calCoeffHumC0 = 1.25;
        points.calCoeffHumC1 = -0.5;
        quint8 status = 0x4F;
        F32LE constant, slope;
        StoreHumidityLine(status, constant, slope, points);
        QCOMPARE(status, quint8(0xCF));
        QCOMPARE(constant.Get(), 1.25f);
        QCOMPARE(slope.Get(), -0.5f);
        points.calNbPointHum = 0;
        StoreHumidityLine(status, constant, slope, points);
        QCOMPARE(status, quint8(0x4F));
        QCOMPARE(constant.Get(), 0.0f);
        QCOMPARE(slope.Get(), 0.0f);
    }

    // A high-temperature model: the internal channel's polynomial with the working count, the
    // ambient one with its own count.
    void highTemperatureBlocks()
    {
        CalibrationPoints points = Points(8);
        points.calTabCoefIntHT.calCoeff = points.calCoeff;
        points.calTabCoefAmbientHT.calNbPoint = 3;
        points.calTabCoefAmbientHT.calCoeff = {-2.0, 3.0, 4.0};
        quint8 enable = 0, status = 0, enable2 = 0, status2 = 0;
        CalibCoefficients first{}, second{};
        StoreHighTemperatureBlocks(enable, status, first, enable2, status2, second, points);
        QCOMPARE(enable, quint8(0x40));
        QCOMPARE(status, quint8(0x80));
        QCOMPARE(first[0].Get(), 6.5f);
        QCOMPARE(enable2, quint8(0x00));
        QCOMPARE(status2, quint8(0x80));
        QCOMPARE(second[0].Get(), 4.0f);
        QCOMPARE(second[2].Get(), -2.0f);
        QCOMPARE(second[3].Get(), 0.0f);
    }

    // References in signed hundredths cut toward zero, raw readings cut to whole numbers; at most
    // 32 points, and nothing past the 65 words of the table.
    void calibrationTable()
    {
        struct
        {
            CalTableBlock table;
            std::array<quint8, 16> after;
        } sector;
        std::memset(&sector, 0xEE, sizeof sector);
        CalibrationPoints::CalTable table;
        table.calNbPoint = 40;
        for (int i = 0; i < CalTabCoef::MaxPoints; ++i) {
            table.calRef[size_t(i)] = -12.345 + i;
            table.calLogg[size_t(i)] = 1873.9 + i;
        }
        StoreCalTable(sector.table, table);
        QCOMPARE(int(sector.table.count), 32);
        QCOMPARE(int(sector.table.reference[0]), -1234);
        QCOMPARE(int(sector.table.reading[0]), 1873);
        QCOMPARE(int(sector.table.reference[31]), 1865); // 18.655 cut to hundredths
        QCOMPARE(int(sector.table.reading[31]), 1904);
        for (quint8 byte : sector.after)
            QCOMPARE(byte, quint8(0xEE));

        table.calNbPoint = 2;
        StoreCalTable(sector.table, table);
        QCOMPARE(int(sector.table.count), 2);
    }

    // Unticking over a stored offset drops the channel's calibration; otherwise only the offset
    // bit follows the box.
    void offsetSwitches()
    {
        quint8 enable = 0x3F, status = 0xF0;
        CalibCoefficients block{};
        block[0] = 1.5f;
        block[6] = 2.0f;
        SwitchTemperatureOffset(enable, status, block, false);
        QCOMPARE(enable, quint8(0x2F)); // bit 6 was clear already; bit 5 stays
        QCOMPARE(status, quint8(0x40));
        QCOMPARE(block[0].Get(), 0.0f);
        QCOMPARE(block[6].Get(), 0.0f);

        enable = 0x00;
        status = 0xB0;
        block[0] = 1.5f;
        SwitchTemperatureOffset(enable, status, block, false);
        QCOMPARE(enable, quint8(0x00));
        QCOMPARE(status, quint8(0xB0));
        QCOMPARE(block[0].Get(), 1.5f);
        SwitchTemperatureOffset(enable, status, block, true);
        QCOMPARE(enable, quint8(0x10));

        quint8 humEnable = 0x30, humStatus = 0x80;
        F32LE constant, slope;
        constant = 3.0f;
        slope = 0.5f;
        SwitchHumidityOffset(humEnable, humStatus, constant, slope, false);
        QCOMPARE(humEnable, quint8(0x20));
        QCOMPARE(humStatus, quint8(0x00));
        QCOMPARE(constant.Get(), 0.0f);
        QCOMPARE(slope.Get(), 0.0f);
    }

    // A q7Lcd logger keeps no offsets.
    void q7LcdHasNoOffsets()
    {
        const Q7LcdConfig before = FilledSector();
        Q7LcdConfig sector = before;
        SwitchOffset(sector, CalChannel::Temperature, false);
        SwitchOffset(sector, CalChannel::Humidity, true);
        QCOMPARE(Bytes(sector), Bytes(before));
        // Nor do the q7Mu family and the box logger.
        Q7MuConfig q7Mu;
        ORikConfig oRik;
        std::memset(BytesOf(q7Mu), 0x77, sizeof q7Mu);
        std::memset(BytesOf(oRik), 0x77, sizeof oRik);
        const QByteArray muBefore = LayoutBytes(q7Mu), oRikBefore = LayoutBytes(oRik);
        for (bool on : {false, true}) {
            SwitchOffset(q7Mu, CalChannel::Temperature, on);
            SwitchOffset(oRik, CalChannel::Humidity, on);
        }
        QCOMPARE(LayoutBytes(q7Mu), muBefore);
        QCOMPARE(LayoutBytes(oRik), oRikBefore);
    }

    void highTemperatureModels()
    {
        QVERIFY(IsHighTemperatureModel("q7MuHT"));
        QVERIFY(IsHighTemperatureModel("Pelora Ardor Plus"));
        QVERIFY(!IsHighTemperatureModel("q7Muht"));
        QVERIFY(!IsHighTemperatureModel("q7Mu"));
    }

    // A q7LcdMu logger: with points, the polynomial at 118-147 and the humidity line at 562-571;
    // the table at 672 whatever the points, but only on a model without a second channel, whose
    // bytes there are no PDF positions. No other byte changes.
    void q7LcdMuSet_data()
    {
        QTest::addColumn<quint8>("channels"); // status byte 11
        QTest::addColumn<qint32>("points");
        QTest::addColumn<bool>("tableStored");
        QTest::newRow("temperature") << quint8(0x01) << 5 << true;
        QTest::newRow("temperature, table alone") << quint8(0x01) << 0 << true;
        QTest::newRow("humidity") << quint8(0x04) << 5 << false;
        QTest::newRow("light") << quint8(0x09) << 5 << false;
    }
    void q7LcdMuSet()
    {
        QFETCH(quint8, channels);
        QFETCH(qint32, points);
        QFETCH(bool, tableStored);
        Q7LcdMuConfig sector;
        std::memset(BytesOf(sector), 0x5A, sizeof sector); // calibrated bits clear
        sector.status[3] = channels;
        const QByteArray before = LayoutBytes(sector);
        CalibrationPoints calibration = Points(points);
        calibration.calNbPointHum = 3;
        calibration.calCoeffHumC0 = 1.25;
        calibration.calCoeffHumC1 = 0.5;
        calibration.calTable.calNbPoint = 2;
        calibration.calTable.calRef[0] = -12.5;
        calibration.calTable.calLogg[0] = 1873.0;
        StoreCalibration(sector, calibration, LoggerRecord());

        QByteArray after = LayoutBytes(sector);
        if (points != 0) {
            QCOMPARE(FloatAt(after, kCoefficients), 4.5f);
            QCOMPARE(quint8(after[563]) & 0x80, 0x80);
            QCOMPARE(FloatAt(after, 564), 1.25f);
            QCOMPARE(FloatAt(after, 568), 0.5f);
        }
        if (tableStored) {
            QCOMPARE(int(sector.calTable.count), 2);
            QCOMPARE(int(sector.calTable.reference[0]), -1250);
            QCOMPARE(int(sector.calTable.reading[0]), 1873);
        }
        // Every byte outside the fields written is as it was.
        const auto keep = [&](int from, int to) { after.replace(from, to - from, before.mid(from, to - from)); };
        if (points != 0) {
            keep(118, 148);
            keep(563, 572);
        }
        if (tableStored)
            keep(672, 802);
        QCOMPARE(after, before);
    }

    // The Offset page's two switches reach the temperature block and the humidity block.
    void q7LcdMuOffsets()
    {
        Q7LcdMuConfig sector{};
        SwitchOffset(sector, CalChannel::Temperature, true);
        QCOMPARE(int(sector.intTemp.alarmEnable), 0x10);
        QCOMPARE(int(sector.intHum.alarmEnable), 0x00);
        SwitchOffset(sector, CalChannel::Humidity, true);
        QCOMPARE(int(sector.intHum.alarmEnable), 0x10);
        QCOMPARE(int(sector.intTemp.alarmEnable), 0x10);
    }

    // The box logger keeps dates, count, coefficients (highest power first) and points at bytes
    // 119-247, nothing else; "Get" reads them back with references and readings to hundredths
    // and errors to thousandths, the identifier from the two words at 128.
    void oRikSetAndGet()
    {
        ORikConfig sector;
        std::memset(BytesOf(sector), 0x3C, sizeof sector); // calibrated bit clear
        sector.sensorSerialHigh = 0x00AB12CDu;
        sector.sensorSerialLow = 0xFFu;
        const QByteArray before = LayoutBytes(sector);
        CalibrationPoints calibration = Points(5);
        calibration.calDate = QDate(2026, 3, 14);
        calibration.calDue = QDate(2027, 3, 14);
        for (int i = 0; i < 7; ++i) {
            calibration.calRef[size_t(i)] = -20.0 + 10.004 * i;
            calibration.calLogg[size_t(i)] = -20.126 + 10.0 * i;
            calibration.calNewErr[size_t(i)] = -0.0125 * i;
        }
        StoreCalibration(sector, calibration, LoggerRecord());

        QByteArray after = LayoutBytes(sector);
        QCOMPARE(quint8(after[119]), quint8(0x3C | 0x80));
        QCOMPARE(QByteArray(after.constData() + 120, 7), QByteArray("\x05\x0E\x03\x1A\x0E\x03\x1B", 7));
        QCOMPARE(FloatAt(after, 136), 0.5f);
        QCOMPARE(FloatAt(after, 136 + 4 * 6), 6.5f);
        QCOMPARE(FloatAt(after, 164 + 4), float(-9.996));
        QCOMPARE(FloatAt(after, 192 + 4 * 6), float(39.874));
        QCOMPARE(FloatAt(after, 220 + 4 * 3), float(-0.0375));
        after.replace(119, 248 - 119, before.mid(119, 248 - 119));
        after.replace(128, 8, before.mid(128, 8));
        QCOMPARE(after, before);

        CalibrationPoints read;
        QVERIFY(LoadCalibration(sector, read));
        QCOMPARE(read.sensorId, QString("00AB12CD000000FF"));
        QCOMPARE(read.calDate, calibration.calDate);
        QCOMPARE(read.calDue, calibration.calDue);
        QCOMPARE(read.calNbPoint, 5);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(read.calCoeff[size_t(i)], 0.5 + i);
            QCOMPARE(read.calRef[size_t(i)], std::round(calibration.calRef[size_t(i)] * 100) / 100);
            QCOMPARE(read.calLogg[size_t(i)], std::round(calibration.calLogg[size_t(i)] * 100) / 100);
            QCOMPARE(read.calNewErr[size_t(i)], std::round(calibration.calNewErr[size_t(i)] * 1000) / 1000);
        }
        QCOMPARE(read.calNewErr[1], -0.013); // half away from zero

        // Erased memory holds no calibration; "Clr" empties 119.7, 120 and 136-247 only.
        sector.calDatePresent = 0xFF;
        QVERIFY(LoadCalibration(sector, read));
        QCOMPARE(read.calNbPoint, 0);
        const QByteArray set = LayoutBytes(sector);
        QVERIFY(ClearStoredCalibration(sector));
        QByteArray cleared = LayoutBytes(sector);
        QCOMPARE(quint8(cleared[119]), quint8(0x3C));
        QCOMPARE(quint8(cleared[120]), quint8(0));
        QCOMPARE(cleared.mid(136, 112), QByteArray(112, '\0'));
        cleared.replace(119, 2, set.mid(119, 2));
        cleared.replace(136, 112, set.mid(136, 112));
        QCOMPARE(cleared, set);
    }

    // Only the box logger's calibration comes from the logger and is cleared here; the q7
    // families' come from the server and their drivers clear them.
    void familiesWithoutLoggerCalibration()
    {
        CalibrationPoints points = Points(4);
        Q7LcdConfig q7Lcd = FilledSector();
        Q7LcdMuConfig q7LcdMu{};
        Q7MuConfig q7Mu{};
        QVERIFY(!LoadCalibration(q7Lcd, points) && !LoadCalibration(q7LcdMu, points) && !LoadCalibration(q7Mu, points));
        QCOMPARE(points.calNbPoint, 4);
        QVERIFY(!ClearStoredCalibration(q7Lcd) && !ClearStoredCalibration(q7LcdMu) && !ClearStoredCalibration(q7Mu));
    }
};

QUORV_TEST_MAIN(TstCalTransfer)
#include "tst_caltransfer.moc"
} // namespace QUORV_TEST_UNIT
