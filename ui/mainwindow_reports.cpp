// Save PDF's validation report of several q7LcdMu loggers: which selections give one, its name
// (a text of several recordings takes one so too), the rights check, the report and, only after
// it, its raw dataset beside it.
#include "mainwindow.h"

#include "app/cmainapp.h"
#include "app/version.h"
#include "dataview/ctable.h"
#include "export/exportnames.h"
#include "export/recordfiles.h"
#include "export/savenames.h"
#include "pdf/cpdf.h"
#include "reports/multireport.h"
#include "useradmin/cuseradmin.h"
#include "ui/windowconstants.h"

#include <QDateTime>
#include <QMessageBox>

bool MainWindow::IsMultiSelectionReport() const
{
    const int current = m_app->m_current;
    return current >= 0 && current < m_app->m_loggers.size()
        && m_app->m_loggers[current].m_type == DeviceTypeQ7LcdMu && m_app->m_selection.size() >= 2;
}

// The current logger's model, without blanks, and the moment of saving; "_2", "_3" added where a
// file of a set of that name is there (a recording's, another report and its dataset, another
// text of several recordings): such a file is no one recording's, and takes no file of another.
QString MainWindow::SeveralRecordingsPath(const QString& folder, const QString& extension) const
{
    const QString model = m_app->m_loggers.value(m_app->m_current).m_deviceName;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd_hhmmss"));
    const QString base = UntakenFileBase(SanitizeFileName(MultiReportBase(model, stamp)), [&](const QString& name) {
        return SetFilesNamed({folder, ".qrv"}, name).isEmpty();
    });
    return folder + QLatin1Char('/') + base + extension;
}

// The listing reads the data table's selection; the dataset follows a written report only, and
// its failure leaves the report as it is, and is told. dataset: the dataset's path once it is
// written.
bool MainWindow::WriteMultiSelectionReport(const QString& path, QString* error, QString* dataset)
{
    const QString refusal = MultiReport::Refusal(m_app->m_selection, m_app->m_loggers);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    if (m_app->m_settings.pdfstatus & 1)
        FillDataTable();
    const AppSettings& s = m_app->m_settings;
    CPdf pdf(this, s, m_app->m_textTable);
    if (!pdf.CreateMultiSelectionReport(m_app->m_selection, m_app->m_loggers, path)) {
        *error = tr("the report could not be written");
        return false;
    }
    // Without a time that the recordings share, the dataset holds its heading lines alone: it is
    // written all the same.
    const QString csv = MultiReport::CsvPath(path);
    QString failure;
    pdf.WriteRawDataCsv(m_app->m_selection, m_app->m_loggers, csv, s.csvSepIndex, s.csvDecIndex, &failure);
    m_app->AuditFileWrite(csv, failure);
    if (failure.isEmpty())
        *dataset = csv;
    else
        ReportNotSaved(csv, failure);
    return true;
}
