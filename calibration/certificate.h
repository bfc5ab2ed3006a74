#pragma once
// The calibration certificate of one logger: an A4 page drawn from the certificate template of
// the PDF folder (logo, signature, text lines with placeholders) and the tables of the
// calibration points, as found and as left. Both files, the dated one and the "Latest" one, are
// written whole or not at all; a certificate that cannot be made says why.

#include "calreportanalysis.h"
#include "pdf/pdfscript.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <hpdf.h>

// One template line read: its prefix applied to the previous line's state, its placeholders
// filled and its link target split off.
struct CertLine
{
    int x = 0;
    int y = 0;    // points below the top edge of the page
    int size = 0; // points
    bool bold = false, underline = false, link = false;
    QString text, target;
};

class CalCertificate
{
    Q_DECLARE_TR_FUNCTIONS(CCalReport)

public:
    static constexpr const char* TemplateFileName = "QuorvCalCertPdfTemplate.ini";

    explicit CalCertificate(const CalReportAnalysis& report);
    ~CalCertificate();
    CalCertificate(const CalCertificate&) = delete;
    CalCertificate& operator=(const CalCertificate&) = delete;

    // False, with m_error telling why, when no file was written.
    bool CreateCalCert(const LoggerRecord& record, AppSettings& settings, const QDate& calibrationDate,
                       const QDate& dueDate, bool firstCalibration);
    // The one-point certificate of the Calibration tab, laid out as a first calibration.
    bool CreateManualCalCert(const LoggerRecord& record, AppSettings& settings, const QDate& calibrationDate,
                             const QDate& dueDate);

    // Fills the template values of settings from the file in calRepPdfPath; false when the file
    // does not exist.
    static bool ReadCertTemplate(const QString& fileName, AppSettings& settings);
    // The line with the state it leaves; a line without prefix keeps previous as it is.
    static CertLine ParseTemplateLine(const QString& line, const CertLine& previous, const LoggerRecord& record,
                                      const QDate& calibrationDate, const QDate& dueDate);
    // "CalCert_<serial>_dd-MM-yy.pdf" of today and "CalCert_<serial>_Latest.pdf"; empty when
    // the serial leaves nothing to name the files by.
    static QStringList CertificateNames(const LoggerRecord& record, const QDate& today);
    // The program's producer text in place of libharu's, keeping the file's length.
    static void RewriteCertProducer(QByteArray& pdf, qint64 updateCounter);
    // Rows "offered", "reading", "deviation" of a value table; the deviation is the difference of
    // the two numbers as printed.
    static QStringList ValueRows(const QList<CalPointPair>& points, int columns);
    static double PrintedDeviation(const CalPointPair& point);

    void DrawLogo(int x, int top, double scale, const QString& path);
    void DrawTemplateLine(const QString& line, const LoggerRecord& record, const QDate& calibrationDate,
                          const QDate& dueDate);
    void DrawTextTable(int x, int top, int width, const QString& title, int titleOffset, const QStringList& rows,
                       int fontSize, bool monospace);

    QString m_certPath, m_certLatestPath;
    QString m_error;

private:
    bool Begin(const LoggerRecord& record, AppSettings& settings);
    void DrawPage(const LoggerRecord& record, const AppSettings& settings, const QDate& calibrationDate,
                  const QDate& dueDate);
    void DrawPointTables(const LoggerRecord& record, const AppSettings& settings, bool firstCalibration);
    bool Finish(qint64 updateCounter);
    void Fail(const QString& why);
    void Free();
    static void OnLibraryError(HPDF_STATUS error, HPDF_STATUS detail, void* user);

    const CalReportAnalysis& m_report;
    HPDF_Doc m_pdf = nullptr;
    HPDF_Page m_page = nullptr;
    HPDF_Font m_fontRegular = nullptr, m_fontBold = nullptr, m_fontMono = nullptr;
    PdfScript m_script;
    int m_pageWidth = 0, m_pageHeight = 0;
    CertLine m_text; // state of the current template line
    HPDF_STATUS m_libraryError = HPDF_OK;
};
