// Every text the program shows reaches its translation where lupdate finds it: no literal handed
// straight to a widget, a box, a menu or a file dialog; no literal handed to a helper that
// translates its argument out of lupdate's sight; no form text marked untranslatable; every
// context lupdate files a text under is one the program asks in; every text lupdate finds is in
// each language's translation file.

#include "testenv.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace QUORV_TEST_UNIT {

namespace {

// The folders whose sources update_translations reads.
const QStringList kSourceFolders = {"app",    "platform", "devices",     "pdf",         "ui",        "dataview",
                                    "export", "reports",  "calibration", "preferences", "useradmin", "production"};

// Calls that pass a literal on to translation where lupdate sees it.
const QSet<QString> kTranslating = {"tr",          "translate",         "QT_TR_NOOP", "QT_TRANSLATE_NOOP",
                                    "QT_TR_N_NOOP", "QT_TRANSLATE_NOOP3", "QT_TRANSLATE_N_NOOP"};

// Calls whose text argument is shown on screen.
const QSet<QString> kShown = {
    "setText",        "setWindowTitle",    "setToolTip",           "setStatusTip",     "setWhatsThis",
    "setPlaceholderText", "setTitle",      "setTabText",           "addItem",          "addItems",
    "insertItem",     "insertItems",       "setItemText",          "addAction",        "addMenu",
    "addSection",     "setHorizontalHeaderLabels", "setVerticalHeaderLabels", "QTableWidgetItem", "QListWidgetItem",
    "QTreeWidgetItem", "QLabel",           "QPushButton",          "QCheckBox",        "QGroupBox",
    "information",    "warning",           "critical",             "question",         "showMessage",
    "ShowStatusMessage", "setFormat",      "setLabelText",         "setSuffix",        "setPrefix",
    "setSpecialValueText", "getOpenFileName", "getOpenFileNames",  "getSaveFileName",  "getExistingDirectory",
    "setInformativeText", "setDetailedText", "setButtonText",      "setCancelButtonText"};

// Calls that carry a text on unchanged, between a literal and where it is shown.
const QSet<QString> kCarrying = {"QString", "QStringLiteral", "QLatin1String", "QStringList", "arg", "fromUtf8",
                                 "fromLatin1", "asprintf"};

// Shown as they stand in every language: names, codes, formulas, and the two start-temperature
// items only the Italian interface shows.
const QSet<QString> kShownAsTheyStand = {
    "QuorvManager",                  // the product's name
    "GMT:%1 ",                       // the offset notation of the loggers' clocks
    " %1 QLib:%2 GSL:%3",            // library versions in the About box
    "%1 Admin %2 QLib:%3",           // the window title's version line
    "#%d - type:%02X - Connected:%d", // the firmware dialog's debug line
    "loggerInternalStruct:%1",       // the maintenance tab's debug list
    "CheckCSV",                      // the maintenance tab's debug list
    ">=Maggiore Sup.",               // Italian only
    "<=Minore Inf.",                 // Italian only
};

struct Token
{
    enum Kind { Literal, Name, Mark } kind;
    QString text;
    int line;
};

// The tokens of a C++ source: literals with their contents (adjacent pieces are kept apart),
// names and single marks; comments, character literals and preprocessor lines left out.
QList<Token> Tokens(const QString& src)
{
    static const QRegularExpression token(
        R"re((//[^\n]*|/\*[\s\S]*?\*/|^[ \t]*#[^\n]*)|R"([^(\s]*)\(([\s\S]*?)\)\2"|(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"|'(?:[^'\\\n]|\\.)+'|([A-Za-z_]\w*)|(\S))re",
        QRegularExpression::MultilineOption);
    QList<Token> tokens;
    int line = 1;
    qsizetype counted = 0;
    for (const QRegularExpressionMatch& m : token.globalMatch(src)) {
        line += int(QStringView(src).mid(counted, m.capturedStart() - counted).count('\n'));
        counted = m.capturedStart();
        if (m.capturedLength(1) || m.captured(0).startsWith('\''))
            continue;
        if (m.capturedStart(3) >= 0)
            tokens.append({Token::Literal, m.captured(3), line});
        else if (m.capturedStart(4) >= 0)
            tokens.append({Token::Literal, m.captured(4), line});
        else if (m.capturedLength(5))
            tokens.append({Token::Name, m.captured(5), line});
        else
            tokens.append({Token::Mark, m.captured(6), line});
    }
    return tokens;
}

// A text with words in it: after placeholders, printf formats, markup and file extensions,
// a run of two letters or more.
bool HasWords(QString text)
{
    static const QRegularExpression noise(R"(%[1-9n]|%[-+ #0-9.]*l*[a-zA-Z]|<[^>]*>|\\[nrt]|[.*][A-Za-z]+)");
    static const QRegularExpression word(R"((?<![A-Za-z0-9])[A-Za-z]{2,}(?![A-Za-z0-9]))");
    text.replace(noise, QStringLiteral(" "));
    return word.match(text).hasMatch();
}

struct Frame
{
    QString name;       // the called name; empty for a parenthesis or an initializer list
    bool block = false; // a body of statements, which ends what encloses a literal
};

// The literals shown untranslated, and those handed to a translating helper lupdate cannot see.
QStringList LiteralFaults(const QString& file, const QList<Token>& tokens, const QHash<QString, QString>& helpers)
{
    QStringList faults;
    QList<Frame> frames;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const Token* before = i > 0 ? &tokens[i - 1] : nullptr;
        if (t.kind == Token::Mark && t.text == "(") {
            frames.append({before && before->kind == Token::Name ? before->text : QString()});
        } else if (t.kind == Token::Mark && t.text == "{") {
            static const QSet<QString> opensBody = {")", ";", "{", "}", "]", ":", "else", "do", "try", "const",
                                                    "override", "noexcept", "mutable"};
            const bool body = !before || opensBody.contains(before->text)
                || (i > 1 && QSet<QString>{"class", "struct", "namespace", "enum"}.contains(tokens[i - 2].text))
                || before->text == "namespace";
            frames.append({QString(), body});
        } else if (t.kind == Token::Mark && (t.text == ")" || t.text == "}")) {
            if (!frames.isEmpty())
                frames.removeLast();
        } else if (t.kind == Token::Literal) {
            qsizetype top = frames.size() - 1;
            while (top >= 0 && !frames[top].block && frames[top].name.isEmpty())
                --top;
            const QString where = QString("%1:%2: \"%3\"").arg(file).arg(t.line).arg(t.text);
            bool translated = false;
            for (qsizetype f = frames.size() - 1; f >= 0 && !frames[f].block; --f)
                translated = translated || kTranslating.contains(frames[f].name);
            if (translated || top < 0 || frames[top].block)
                continue;
            const qsizetype callAt = [&] {
                for (qsizetype k = i - 1, depth = 0; k >= 0; --k) {
                    if (tokens[k].text == ")")
                        ++depth;
                    else if (tokens[k].text == "(" && depth-- == 0)
                        return k - 1;
                }
                return qsizetype(-1);
            }();
            const bool member = callAt > 0 && (tokens[callAt - 1].text == "." || tokens[callAt - 1].text == ">");
            const auto helper = helpers.constFind(frames[top].name);
            if (helper != helpers.constEnd() && (helper->isEmpty() || *helper == file) && !member) {
                faults << where + " is translated where lupdate does not see it (" + frames[top].name + ")";
                continue;
            }
            // Through calls that carry the text on, to one that shows it.
            for (qsizetype f = top; f >= 0 && !frames[f].block; --f) {
                if (frames[f].name.isEmpty() || kCarrying.contains(frames[f].name))
                    continue;
                if (kShown.contains(frames[f].name) && HasWords(t.text) && !kShownAsTheyStand.contains(t.text))
                    faults << where + " is shown untranslated (" + frames[f].name + ")";
                break;
            }
        }
    }
    return faults;
}

// Functions and lambdas that translate a "const char*" argument, directly or through another,
// each with the file a lambda is local to (none for a function).
QHash<QString, QString> TranslatingHelpers(const QStringList& files, const QStringList& sources)
{
    static const QRegularExpression signature(
        R"((\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*\bconst\s+char\s*\*\s*(\w+)[^()]*)\)\s*(?:const\s*)?(?:->\s*\w+\s*)?\{)");
    QHash<QString, QString> helpers;
    for (bool grew = true; grew;) {
        grew = false;
        const QString callers = QStringList(kTranslating.values() + helpers.keys()).join('|');
        for (qsizetype f = 0; f < sources.size(); ++f) {
            const QString& src = sources[f];
            for (const QRegularExpressionMatch& m : signature.globalMatch(src)) {
                qsizetype end = m.capturedEnd();
                for (int depth = 1; depth > 0 && end < src.size(); ++end)
                    depth += src[end] == '{' ? 1 : src[end] == '}' ? -1 : 0;
                const QString body = src.mid(m.capturedEnd(), end - m.capturedEnd());
                const QRegularExpression passes(QString(R"(\b(%1)\s*\(([^()]*,\s*)?%2\b)").arg(callers, m.captured(3)));
                if (!kTranslating.contains(m.captured(1)) && !helpers.contains(m.captured(1))
                    && passes.match(body).hasMatch()) {
                    helpers.insert(m.captured(1), m.captured(0).contains('[') ? files[f] : QString());
                    grew = true;
                }
            }
        }
    }
    return helpers;
}

QString WithoutComments(QString src)
{
    static const QRegularExpression comment(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    return src.remove(comment);
}

// The contexts the program translates in: its classes with Q_OBJECT, declared translation
// contexts, explicit contexts, qualified tr() calls and forms.
QSet<QString> ProgramContexts(const QStringList& sources, const QStringList& forms)
{
    static const QList<QRegularExpression> patterns = {
        QRegularExpression(R"((?:class|struct)\s+(\w+)[^;{(]*\{[^{}]*?Q_OBJECT)"),
        QRegularExpression(R"(Q_DECLARE_TR_FUNCTIONS\((\w+)\))"),
        QRegularExpression(R"re((?:translate|QT_TRANSLATE_NOOP3?|QT_TRANSLATE_N_NOOP)\(\s*"(\w+)")re"),
        QRegularExpression(R"((\w+)::tr\()"),
        QRegularExpression(R"(<class>(\w+)</class>)"),
    };
    QSet<QString> contexts;
    for (const QString& src : sources + forms) {
        for (const QRegularExpression& p : patterns) {
            for (const QRegularExpressionMatch& m : p.globalMatch(src))
                contexts.insert(m.captured(1));
        }
    }
    return contexts;
}

struct Message
{
    QString context;
    QString source;
    QString comment;
    bool operator==(const Message& o) const
    {
        return context == o.context && source == o.source && comment == o.comment;
    }
};
size_t qHash(const Message& m, size_t seed = 0) { return qHashMulti(seed, m.context, m.source, m.comment); }

QSet<Message> TsMessages(const QString& path)
{
    QFile file(path);
    QSet<Message> messages;
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message message{context, {}, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source")
                    message.source = xml.readElementText();
                else if (xml.name() == u"comment")
                    message.comment = xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
            messages.insert(message);
        }
    }
    return messages;
}

QStringList Files(const QStringList& suffixes)
{
    QStringList files;
    for (const QString& folder : kSourceFolders) {
        QDirIterator it(QUORV_SOURCE_DIR "/" + folder, suffixes, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TstSourceTexts : public QObject
{
    Q_OBJECT

    QStringList m_cppFiles;
    QStringList m_sources; // comments removed

private slots:
    void initTestCase()
    {
        m_cppFiles = Files({"*.cpp", "*.h"});
        QVERIFY(m_cppFiles.size() > 100);
        for (const QString& path : m_cppFiles)
            m_sources << WithoutComments(Read(path));
    }

    // A literal shown on screen goes through tr() or is marked for lupdate; one handed to a
    // helper that translates it is marked too, or lupdate never files it.
    void literalsReachTranslation()
    {
        QStringList files = m_cppFiles;
        for (QString& path : files)
            path.remove(QUORV_SOURCE_DIR "/");
        const QHash<QString, QString> helpers = TranslatingHelpers(files, m_sources);
        QStringList faults;
        for (qsizetype f = 0; f < files.size(); ++f)
            faults << LiteralFaults(files[f], Tokens(Read(m_cppFiles[f])), helpers);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A form's visible text marked notr="true" is never translated.
    void formTextsAreTranslatable()
    {
        static const QSet<QString> visible = {"text", "title", "windowTitle", "toolTip", "statusTip", "whatsThis",
                                              "placeholderText"};
        QStringList faults;
        for (const QString& path : Files({"*.ui"})) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            QString property;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == u"property")
                    property = xml.attributes().value("name").toString();
                else if (xml.name() == u"string" && xml.attributes().value("notr") == u"true"
                         && visible.contains(property)) {
                    const QString text = xml.readElementText();
                    if (!text.isEmpty())
                        faults << QFileInfo(path).fileName() + ": " + property + " \"" + text + "\"";
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // lupdate files every text under a context the program asks in (a tr() it cannot place goes
    // elsewhere, where no translation is ever looked up), and every language's file holds it.
    void lupdateFindsEveryText()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ts = dir.filePath("sources.ts");
        QProcess lupdate;
        lupdate.setWorkingDirectory(QUORV_SOURCE_DIR);
        lupdate.start(QUORV_LUPDATE, QStringList(kSourceFolders)
                                         << "-ts" << ts << "-no-obsolete" << "-locations" << "none" << "-silent");
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        QCOMPARE(lupdate.exitCode(), 0);
        const QSet<Message> found = TsMessages(ts);
        QVERIFY(found.size() > 1000);

        const QSet<QString> contexts = ProgramContexts(m_sources, [] {
            QStringList forms;
            for (const QString& path : Files({"*.ui"}))
                forms << Read(path);
            return forms;
        }());
        QStringList faults;
        for (const Message& m : found) {
            if (!contexts.contains(m.context))
                faults << "filed under " + m.context + ", which the program never asks: \"" + m.source + "\"";
        }
        for (const char* language : {"cn", "dk", "de", "en", "fr", "nl", "it", "pl", "pt", "jp", "es", "vn"}) {
            const QSet<Message> held = TsMessages(QUORV_TS_DIR "/QuorvManager_" + QString(language) + ".ts");
            for (const Message& m : found) {
                if (!held.contains(m))
                    faults << QString(language) + " lacks " + m.context + " \"" + m.source + "\"";
            }
        }
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 40).join('\n')));
    }
};

QUORV_TEST_MAIN(TstSourceTexts)
#include "tst_sourcetexts.moc"
} // namespace QUORV_TEST_UNIT
