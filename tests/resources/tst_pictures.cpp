// Every picture that a form or the program's code names as ":/Pictures/..." is embedded and
// decodes: a name missing from the resources leaves a label or a button blank without a word.
// A name completed at run time ("batt%1.png") must match at least one embedded picture.
#include "testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

namespace QUORV_TEST_UNIT {

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void namedPicturesAreEmbedded_data()
    {
        QTest::addColumn<QString>("name");
        const QDir root(QUORV_SOURCE_DIR);
        const QRegularExpression named(":/Pictures/([^\"')\\s;<]+)");
        QDirIterator it(root.path(), {"*.ui", "*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        int forms = 0;
        while (it.hasNext()) {
            const QString path = root.relativeFilePath(it.next());
            // The tests and the build trees are not the program.
            if (path.startsWith("tests/") || path.startsWith("build"))
                continue;
            QFile file(it.filePath());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString text = QString::fromUtf8(file.readAll());
            forms += path.endsWith(".ui") && text.contains(":/Pictures/");
            QSet<QString> names;
            for (const QRegularExpressionMatch& match : named.globalMatch(text))
                names.insert(match.captured(1));
            for (const QString& name : names)
                QTest::addRow("%s: %s", qPrintable(path), qPrintable(name)) << name;
        }
        QVERIFY2(forms >= 3, "the forms were not found");
    }
    void namedPicturesAreEmbedded()
    {
        QFETCH(QString, name);
        if (name.contains('%')) {
            QStringList pieces = name.split(QRegularExpression("%\\d"));
            for (QString& piece : pieces)
                piece = QRegularExpression::escape(piece);
            const QRegularExpression pattern(QRegularExpression::anchoredPattern(pieces.join("[A-Za-z0-9_]+")));
            const QStringList matching = QDir(":/Pictures").entryList().filter(pattern);
            QVERIFY2(!matching.isEmpty(), qPrintable(name));
            return;
        }
        QVERIFY2(QFile::exists(":/Pictures/" + name), qPrintable(name));
        QVERIFY2(!QImage(":/Pictures/" + name).isNull(), qPrintable(name));
    }
};

QUORV_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
} // namespace QUORV_TEST_UNIT
