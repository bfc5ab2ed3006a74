// Every interface language: each text is translated, the compiled file gives that translation,
// and the translation keeps what the program fills in or the keyboard reaches (placeholders,
// accelerators, line breaks); one word per concept of the domain; the report texts spelt right.

#include "testenv.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

namespace QUORV_TEST_UNIT {

namespace {

struct TsMessage
{
    QString context;
    QString source;
    QString comment; // the disambiguation of one source used twice in a context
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
                } else if (xml.name() == u"comment") {
                    message.comment = xml.readElementText();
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
    {"cn", "Plausibility", "it counts %1 samples in a memory of %2, the file holds %3"},
    {"cn", "Plausibility", "it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4"},
    {"de", "MainWindow", "The calibration file was not written into %1 for %2."},
    {"jp", "MainWindow", "The calibration file was not written into %1 for %2."},
    {"jp", "MainWindow",
     "The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?"},
    {"jp", "MainWindow",
     "The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. Configure now?"},
    {"jp", "Plausibility", "it counts %1 samples in a memory of %2, the file holds %3"},
    {"jp", "Plausibility", "it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4"},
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
    const QByteArray comment = message.comment.toUtf8();
    const QString compiled = translator.translate(message.context.toUtf8(), message.source.toUtf8(),
                                                  comment.isEmpty() ? nullptr : comment.constData());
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

// The words of a report's texts as the spelling dictionaries take them: letters, with an
// apostrophe inside ("l'enregistreur"); placeholders, accelerators and markup left out.
QSet<QString> Words(const QList<TsMessage>& messages, const QSet<QString>& contexts)
{
    static const QRegularExpression noise(R"(<[^>]*>|%[1-9n]|&(?=\w))");
    static const QRegularExpression word(R"([\p{L}\p{M}]+(?:['’][\p{L}\p{M}]+)*)");
    QSet<QString> words;
    for (const TsMessage& message : messages) {
        if (!contexts.contains(message.context))
            continue;
        for (const QRegularExpressionMatch& m : word.globalMatch(QString(message.translation).remove(noise)))
            words.insert(m.captured());
    }
    return words;
}

// The words a language allows that its dictionary lacks: product names, units, abbreviations.
QSet<QString> AllowedWords(const QString& language)
{
    QFile file(QUORV_SPELLING_DIR "/" + language + ".txt");
    QSet<QString> words;
    if (!file.open(QIODevice::ReadOnly))
        return words;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty() && !word.startsWith('#'))
            words.insert(word);
    }
    return words;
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

    // One word per concept, the domain's own: every text naming the concept in English names it
    // with that word in the language ("記録間隔" for the sampling interval, not also
    // "サンプリングレート"; "延时启动" for the start delay, not also "延时开启").
    void oneWordPerConcept_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sources");
        QTest::addColumn<QString>("word");
        struct Concept
        {
            const char* name;
            const char* sources;
            QList<QPair<const char*, const char*>> words;
        };
        const QList<Concept> concepts = {
            {"trip", R"((?i)\btrips?\b)",
             {{"de", "Transport"}, {"fr", "voyage"}, {"es", "viaje"}, {"it", "viagg"}, {"nl", "rit"}, {"pt", "viage"},
              {"pl", "podró"}, {"dk", "tur"}, {"jp", "使用"}, {"cn", "行程"}, {"vn", "chuyến"}}},
            {"sampling interval", R"((?i)sampling (rate|interval))",
             {{"de", "Messintervall"}, {"fr", "intervalle de mesure"}, {"es", "intervalo de muestreo"},
              {"it", "intervallo di campionamento"}, {"nl", "meetinterval"}, {"pt", "intervalo de amostragem"},
              {"pl", "interwał"}, {"dk", "måleinterval"}, {"jp", "記録間隔"}, {"cn", "采样间隔"}, {"vn", "chu kỳ lấy mẫu"}}},
            {"start delay", R"((?i)start delay|^in delay$)",
             {{"de", "Startverzögerung"}, {"fr", "délai de démarrage"}, {"es", "retardo de inicio"},
              {"it", "ritardo di avvio"}, {"nl", "startvertraging"}, {"pt", "atraso de início"}, {"pl", "opóźnieni"},
              {"dk", "startforsinkelse"}, {"jp", "遅延スタート"}, {"cn", "延时启动"}, {"vn", "trì hoãn bắt đầu"}}},
            {"memory full", R"((?i)memory full)",
             {{"de", "Speicher voll"}, {"fr", "mémoire pleine"}, {"es", "memoria llena"}, {"it", "memoria piena"},
              {"nl", "geheugen vol"}, {"pt", "memória cheia"}, {"pl", "pamięć pełna"}, {"dk", "hukommelse fuld"},
              {"jp", "満メモリ"}, {"cn", "存储已满"}, {"vn", "bộ nhớ đầy"}}},
            {"description", R"((?i)description)", {{"jp", "説明"}, {"cn", "描述"}}},
            {"summary", R"((?i)summary)", {{"jp", "概要"}, {"cn", "总结"}}},
            {"maximum", R"((?i)^(maximum|max\.))", {{"jp", "最大"}}},
            {"minimum", R"((?i)^(minimum|min\.))", {{"jp", "最小"}}},
            {"highest reading", R"((?i)^(maximum |max\.)(temperature|humidity|T\.|H\.))", {{"cn", "最高"}}},
            {"lowest reading", R"((?i)^(minimum |min\.)(temperature|humidity|T\.|H\.))", {{"cn", "最低"}}},
            {"audit trail", R"((?i)audit trail)", {{"dk", "revisionsspor"}}},
            // A logger's recording, not the state "Recording" a logger is in.
            {"recording", R"((?i)^(?!recording$).*\brecording\b)",
             {{"de", "Aufzeichnung"}, {"fr", "enregistrement"}, {"es", "registro"}, {"it", "registrazion"},
              {"nl", "registratie"}, {"pt", "gravaç"}, {"pl", "rejestracj"}, {"dk", "registrering"}, {"jp", "記録"},
              {"cn", "记录"}}},
            // Vietnamese names the act of recording "ghi" (its duration, its end), the recording "bản ghi".
            {"the recording", R"((?i)(?<!ends )\b(the|its|another|logger's) recording\b)", {{"vn", "bản ghi"}}},
            // A channel's value in a sample, apart from the sample itself: the readings missing,
            // none of a channel ("NO READING", "recorded no humidity reading").
            {"reading", R"((?i)\breadings? of %1 are missing|\bno (\w+ )*reading\b)",
             {{"de", "Messwert"}, {"fr", "valeur"}, {"es", "lectura"}, {"it", "lettur"}, {"nl", "meetwaarde"},
              {"pt", "leitura"}, {"pl", "odczyt"}, {"dk", "aflæsning"}, {"jp", "測定値"}, {"cn", "读数"},
              {"vn", "số đọc"}}},
            // A recording's sample, not the calibration reference's; apart from its readings.
            {"sample", R"((?i)(?<!reference )\bsamples?\b)", {{"de", "Messung"}}},
            // A record the logger counts, apart from the recording it belongs to.
            {"record", R"((?i)#\s?records|total records|number of records|%1 records|first record|record %2)",
             {{"fr", "mesure"}, {"es", "muestra"}, {"it", "campion"}, {"jp", "レコード"}, {"cn", "样本"},
              {"vn", "mẫu"}}},
            // The memory's size, not a memory's name.
            {"memory size", R"(in a memory of %2)", {{"jp", "容量"}, {"cn", "容量"}, {"vn", "dung lượng"}}},
            {"memory", R"((?i)\bmemory\b(?! dump))", {{"cn", "存储"}}},
            {"start time", R"((?i)\bstart time\b|left the start empty|^the start must be)",
             {{"de", "Startzeit"}, {"fr", "heure de démarrage"}, {"nl", "starttijd"}, {"dk", "starttid"},
              {"jp", "開始時間"}, {"cn", "开始时间"}}},
        };
        for (const Concept& concept : concepts) {
            for (const auto& [language, word] : concept.words)
                QTest::addRow("%s %s", language, concept.name)
                    << QString(language) << QString(concept.sources) << QString::fromUtf8(word);
        }
    }
    void oneWordPerConcept()
    {
        QFETCH(QString, language);
        QFETCH(QString, sources);
        QFETCH(QString, word);
        QString error;
        const QList<TsMessage> messages = ReadTs(QUORV_TS_DIR "/QuorvManager_" + language + ".ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QRegularExpression naming(sources);
        QStringList others;
        int named = 0;
        for (const TsMessage& message : messages) {
            if (!naming.match(message.source).hasMatch())
                continue;
            ++named;
            if (!message.translation.contains(word, Qt::CaseInsensitive))
                others << message.context + " \"" + message.source + "\": \"" + message.translation + "\"";
        }
        QVERIFY(named > 0);
        QVERIFY2(others.isEmpty(), qPrintable(others.join('\n')));
    }

    // The report texts of each language with a dictionary are spelt as the dictionary spells
    // them, but for the words allowed beside this test. Chinese and Japanese have no
    // dictionary: their script is checked above, their words by oneWordPerConcept.
    void reportTextsSpelt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dictionary");
        const QList<QPair<const char*, const char*>> languages = {
            {"de", "de_DE"}, {"fr", "fr_FR"}, {"es", "es_ES"}, {"it", "it_IT"}, {"nl", "nl_NL"},
            {"pt", "pt_PT"}, {"pl", "pl_PL"}, {"dk", "da_DK"}, {"vn", "vi_VN"}};
        for (const auto& [language, dictionary] : languages)
            QTest::newRow(language) << QString(language) << QString(dictionary);
    }
    void reportTextsSpelt()
    {
        QFETCH(QString, language);
        QFETCH(QString, dictionary);
        QString error;
        const QList<TsMessage> messages = ReadTs(QUORV_TS_DIR "/QuorvManager_" + language + ".ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList words = Words(messages, {"CPdf", "MultiReport"}).values();
        words.sort();
        QVERIFY(words.size() > 100);

        QProcess hunspell;
        hunspell.start("hunspell", {"-d", dictionary, "-l", "-i", "UTF-8"});
        QVERIFY2(hunspell.waitForStarted(), "hunspell is missing (scripts/common.sh installs it)");
        hunspell.write((words.join('\n') + '\n').toUtf8());
        hunspell.closeWriteChannel();
        QVERIFY(hunspell.waitForFinished(60000));
        QVERIFY2(hunspell.exitCode() == 0, hunspell.readAllStandardError().constData());

        const QSet<QString> allowed = AllowedWords(language);
        QStringList unknown;
        for (const QByteArray& line : hunspell.readAllStandardOutput().split('\n')) {
            const QString word = QString::fromUtf8(line).trimmed();
            if (!word.isEmpty() && !allowed.contains(word) && !unknown.contains(word))
                unknown << word;
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(' ')));
    }
};

QUORV_TEST_MAIN(TstTranslations)
#include "tst_translations.moc"
} // namespace QUORV_TEST_UNIT
