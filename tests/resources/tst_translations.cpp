// Every interface language: each text is translated, the compiled file gives that translation,
// and the translation keeps what the program fills in or the keyboard reaches (placeholders,
// accelerators, line breaks).

#include "testenv.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct TsMessage
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The <message> entries of a Qt Linguist source, with the context they belong to.
QList<TsMessage> ReadTs(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            TsMessage message{context};
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    message.finished = xml.attributes().value("type").isEmpty();
                    message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The arguments QString::arg and tr(..., n) fill in: %1 to %9 and %n ("%%" is a literal percent).
QSet<QString> Placeholders(QString text)
{
    text.remove("%%");
    static const QRegularExpression placeholder("%[1-9n]");
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// A single '&' marks the next letter as the keyboard accelerator; "&&" is a literal ampersand.
qsizetype Accelerators(QString text)
{
    return text.remove("&&").count('&');
}

// What is wrong with one message, empty when nothing is.
QString Fault(const TsMessage& message, const QTranslator& translator)
{
    if (!message.finished || message.translation.isEmpty())
        return "unfinished or empty";
    const QString compiled = translator.translate(message.context.toUtf8(), message.source.toUtf8());
    if (compiled != message.translation)
        return "compiled file gives \"" + compiled + "\"";
    if (Placeholders(message.source) != Placeholders(message.translation))
        return "placeholders differ";
    if (Accelerators(message.source) != Accelerators(message.translation))
        return "accelerators differ";
    if (message.source.count('\n') != message.translation.count('\n'))
        return "line breaks differ";
    return {};
}

} // namespace

class TstTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyMessageTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"cn", "dk", "de", "fr", "nl", "it", "pl", "pt", "jp", "es", "vn"})
            QTest::newRow(language) << QString(language);
    }
    void everyMessageTranslated()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(":/Lang/QuorvManager_" + language + ".qm"));

        QString error;
        const QList<TsMessage> messages = ReadTs(QUORV_TS_DIR "/QuorvManager_" + language + ".ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());

        QStringList faults;
        for (const TsMessage& message : messages) {
            const QString fault = Fault(message, translator);
            if (!fault.isEmpty())
                faults << message.context + " \"" + message.source.left(60) + "\": " + fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 of %2 messages:\n").arg(faults.size()).arg(messages.size())
                                              + faults.mid(0, 10).join('\n')));
    }
};

QUORV_TEST_MAIN(TstTranslations)
#include "tst_translations.moc"
