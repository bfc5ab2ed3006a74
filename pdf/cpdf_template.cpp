// What the logger-resident templates share: their texts, links and the alarm indicator.
#include "cpdf.h"
#include "templatepage.h"

#include "app/appsettings.h"
#include "app/devicetime.h"
#include "app/language.h"
#include "devices/sectorbytes.h"
#include "makerlinks.h"

#include <limits>

namespace {

struct Lamp
{
    CPdf::Rgb outer;
    double marker; // blue component of the lamp's near-white marker colour
    const char* label;
};

// Left to right; the firmware finds each inner disc by its marker colour.
const Lamp kLamps[] = {
    {{0, 0, 0.9}, 0.995, QT_TRANSLATE_NOOP("CPdf", "EL")}, {{0, 0, 0.9}, 0.994, QT_TRANSLATE_NOOP("CPdf", "L")},
    {{0, 0.5, 0}, 0.993, QT_TRANSLATE_NOOP("CPdf", "N")},  {{0.9, 0, 0}, 0.992, QT_TRANSLATE_NOOP("CPdf", "H")},
    {{0.9, 0, 0}, 0.991, QT_TRANSLATE_NOOP("CPdf", "EH")},
};

const char kAlarmRun[] = "ALR05";

} // namespace

QString TemplateCells(const QStringList& cells)
{
    return cells.join(QStringLiteral("\t|\t"));
}

QDateTime TemplateDurationOf(qint64 seconds)
{
    return SecondsToDuration(static_cast<qint32>(qMin<qint64>(seconds, std::numeric_limits<qint32>::max())));
}

QString TemplateTimeZoneText(quint8 code)
{
    QString zone = QString::asprintf("%c%d", TestBit(code, 2) ? '-' : '+', code >> 4);
    if (code & 3)
        zone += QString::asprintf("%02d", (code & 3) * 15);
    if (TestBit(code, 3))
        zone += QLatin1Char(' ') + CPdf::TemplateText(QT_TRANSLATE_NOOP("CPdf", "DST"));
    return QStringLiteral("GMT:%1 ").arg(zone);
}

QString TemplateMomentText(const DeviceTimeField& moment, bool set)
{
    return set ? moment.Get().toString(QStringLiteral("dd/MM/yy hh:mm"))
               : CPdf::TemplateText(QT_TRANSLATE_NOOP("CPdf", "Parameter not set"));
}

// Templates are set in the standard fonts whatever the interface language, and the driver
// searches the file for the same labels: both take the label in Latin-1 letters.
QString CPdf::TemplateLabel(const QString& translated, const char* source)
{
    return Latin1Text(translated, source);
}

QString CPdf::TemplateText(const char* source)
{
    return TemplateLabel(tr(source), source);
}

void CPdf::DrawAlarmLedsTemplate(int x, int top, int width, int height)
{
    const bool chinese = m_settings->language == 0;
    DrawAlarmDiscs(x, top, width, 0, true);
    SetFill({0.99, 0.99, 0.996});
    HPDF_Page_BeginText(m_page);
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, chinese ? 28 : 32);
    const int half = static_cast<int>(HPDF_Page_TextWidth(m_page, kAlarmRun) / 2);
    HPDF_Page_MoveTextPos(m_page, x + width / 2 - half + (chinese ? 13 : 0), top - height + (chinese ? 3 : 4));
    ShowText(m_page, QLatin1String(kAlarmRun));
    HPDF_Page_EndText(m_page);
}

// The five zone discs from EL to EH with their labels: a ring around its near-white marker
// colour, or a solid disc for a zone whose bit (0 EL to 4 EH) is set in lit.
void CPdf::DrawAlarmDiscs(int x, int top, int width, quint8 lit, bool templateLabels)
{
    const bool chinese = m_settings->language == 0;
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSize);
    SetFill({0, 0, 0});
    const int r = width / 14;
    for (int i = 1; i <= 5; ++i) {
        const Lamp& lamp = kLamps[i - 1];
        const int cx = x + width * i / 6;
        SetFill(lamp.outer);
        HPDF_Page_Circle(m_page, cx, top - r, r);
        HPDF_Page_Fill(m_page);
        SetFill(TestBit(lit, i - 1) ? lamp.outer : Rgb{0.99, 0.99, lamp.marker});
        HPDF_Page_Circle(m_page, cx, top - r, r - 2);
        HPDF_Page_Fill(m_page);
        SetFill({0, 0, 0});
        const QString label = templateLabels ? TemplateText(lamp.label) : tr(lamp.label);
        // A label keeps to the room between its neighbours' centres.
        const double room = width / 6.0 - 2;
        const int half = static_cast<int>(FittedWidth(label, room) / 2);
        FittedTextAt(cx - half + (chinese ? 5 : 0), top - 2 * r - m_fontSize, label, room);
    }
}

// Shown in the current text object in the code page of the document's fonts.
void CPdf::ShowLatin(const QString& text)
{
    HPDF_Page_ShowText(m_page, CodePageText(text).constData());
}
