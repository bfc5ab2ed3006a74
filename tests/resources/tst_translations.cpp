// Every interface language: each text is translated, the compiled file gives that translation,
// and the translation keeps what the program fills in or the keyboard reaches (placeholders,
// accelerators, line breaks).

#include "testenv.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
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

// The arguments QString::arg and tr(..., n) fill in, in the order they stand: %1 to %9 and %n
// ("%%" is a literal percent).
QStringList Placeholders(QString text)
{
    text.remove("%%");
    static const QRegularExpression placeholder("%[1-9n]");
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    return found;
}

// The translations whose grammar puts the arguments in another order than the English.
struct Reordered
{
    const char* language;
    const char* context;
    const char* source;
};
const Reordered kReorderedForGrammar[] = {
    {"cn", "MainWindow", "The calibration file was not written into %1 for %2."},
    {"cn", "MainWindow",
     "The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?"},
    {"cn", "MainWindow",
     "The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?"},
    {"cn", "Plausibility", "it counts %1 samples in a memory of %2"},
    {"de", "MainWindow", "The calibration file was not written into %1 for %2."},
    {"jp", "MainWindow", "The calibration file was not written into %1 for %2."},
    {"jp", "MainWindow",
     "The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?"},
    {"jp", "MainWindow",
     "The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?"},
    {"jp", "Plausibility", "it counts %1 samples in a memory of %2"},
};

bool ReorderedForGrammar(const QString& language, const TsMessage& message)
{
    for (const Reordered& r : kReorderedForGrammar) {
        if (language == QLatin1String(r.language) && message.context == QLatin1String(r.context)
            && message.source == QString::fromUtf8(r.source))
            return true;
    }
    return false;
}

// The placeholders the same, in the source's order unless the entry is listed.
QString PlaceholderFault(const QString& language, const TsMessage& message)
{
    const QStringList source = Placeholders(message.source);
    const QStringList translation = Placeholders(message.translation);
    QStringList sourceSet = source, translationSet = translation;
    sourceSet.sort();
    translationSet.sort();
    if (sourceSet != translationSet)
        return "placeholders differ";
    if (source != translation && !ReorderedForGrammar(language, message))
        return "placeholders out of the source's order";
    return {};
}

// A single '&' marks the next letter as the keyboard accelerator; "&&" is a literal ampersand.
qsizetype Accelerators(QString text)
{
    return text.remove("&&").count('&');
}

// What is wrong with one message, empty when nothing is.
QString Fault(const QString& language, const TsMessage& message, const QTranslator& translator)
{
    if (!message.finished || message.translation.isEmpty())
        return "unfinished or empty";
    const QString compiled = translator.translate(message.context.toUtf8(), message.source.toUtf8());
    if (compiled != message.translation)
        return "compiled file gives \"" + compiled + "\"";
    if (const QString fault = PlaceholderFault(language, message); !fault.isEmpty())
        return fault;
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
            const QString fault = Fault(language, message, translator);
            if (!fault.isEmpty())
                faults << message.context + " \"" + message.source.left(60) + "\": " + fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 of %2 messages:\n").arg(faults.size()).arg(messages.size())
                                              + faults.mid(0, 10).join('\n')));
    }

    // The Chinese interface and its reports are in one script, Simplified: none of the
    // Traditional forms that the report texts once mixed in ("温度單位").
    void chineseIsSimplified()
    {
        const QString traditional = QStringLiteral("參數設備稱類號時區韌體軟餘單範圍電總錄樣啓開濕連續結統計於躍書簽動狀態準說説滿記備註報");
        QString error;
        const QList<TsMessage> messages = ReadTs(QUORV_TS_DIR "/QuorvManager_cn.ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList mixed;
        for (const TsMessage& message : messages) {
            for (QChar c : message.translation) {
                if (traditional.contains(c)) {
                    mixed << message.context + " \"" + message.translation + "\"";
                    break;
                }
            }
        }
        QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join('\n')));
    }
};

QUORV_TEST_MAIN(TstTranslations)
#include "tst_translations.moc"
