// The Windows font names of the forms and tables are answered by their metric twins from the
// install list, whatever else the machine has (ghostscript's URW fonts answer "Helvetica" and
// "Courier New" with taller faces of their own).
#include "testenv.h"

#include <QFontInfo>
#include <QGuiApplication>

namespace QUORV_TEST_UNIT {

class TstFonts : public QObject
{
    Q_OBJECT

private slots:
    void windowsNamesAnsweredByTwins_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("answered");
        QTest::newRow("table font") << "Courier New" << "Liberation Mono";
        QTest::newRow("graph font") << "Helvetica" << "Liberation Sans";
        QTest::newRow("banner font") << "Calibri" << "Carlito";
    }
    void windowsNamesAnsweredByTwins()
    {
        QFETCH(QString, asked);
        QFETCH(QString, answered);
        QCOMPARE(QFontInfo(QFont(asked, 9, QFont::Bold)).family(), answered);
    }
};

QUORV_TEST_MAIN(TstFonts)
#include "tst_fonts.moc"
} // namespace QUORV_TEST_UNIT
