// The Calibration tab's Merge page: the temperature-run, humidity-run and output folders, the
// list of the loggers with a data file in both runs, and the merge of each pair.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "calibration/calmerge.h"

#include <QFileDialog>

namespace {

const QColor kMerged(200, 255, 200);
constexpr int kColumnWidth = 85;

// The caller hands the new item to setItem, and the table then owns and deletes it.
QTableWidgetItem* MergeCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

} // namespace

// The fields are filled every time, but the folders are scanned only while the Merge page is the
// one showing.
void MainWindow::ShowMergeSettings()
{
    const AppSettings& s = m_app->m_settings;
    ui->m_lineEditCalMergePathTemp->setText(s.calMergePathTemp);
    ui->m_lineEditCalMergePathHum->setText(s.calMergePathHum);
    ui->m_lineEditCalMergePathFinal->setText(s.calMergePathFinal);
    if (ui->m_tabWidgetCalibration->currentWidget() == ui->m_tabMerge)
        UpdateMergeList();
}

// Scans both run folders and keeps the file names found in members, because the merge button works
// from these lists and not from a scan of its own. The merge outcomes come from the last merge and
// are read by row number.
void MainWindow::UpdateMergeList()
{
    const AppSettings& s = m_app->m_settings;
    // The text files chosen by the last scan go into the new one, which returns the pair to keep
    // from now on.
    CalMerge::Listing previous;
    previous.temperatureText = m_mergeTempTextFile;
    previous.humidityText = m_mergeHumTextFile;
    const CalMerge::Listing listing = CalMerge::ListFolders(s.calMergePathTemp, s.calMergePathHum, previous);
    m_mergeTempFiles = listing.temperatureFiles;
    m_mergeHumFiles = listing.humidityFiles;
    m_mergeTempTextFile = listing.temperatureText;
    m_mergeHumTextFile = listing.humidityText;

    QTableWidget* table = ui->m_tableWidgetCalMergeList;
    // This drops the header texts along with the cells, so the labels are set again below.
    table->clear();
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("Temp."), tr("Hum."), tr("Merge")});
    for (int column = 0; column < 3; ++column)
        table->setColumnWidth(column, kColumnWidth);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setRowCount(listing.rows);
    for (int i = 0; i < listing.rows; ++i) {
        if (i < m_mergeTempFiles.size())
            table->setItem(i, 0, MergeCell(CalMerge::SerialOfName(m_mergeTempFiles[i])));
        if (i < m_mergeHumFiles.size())
            table->setItem(i, 1, MergeCell(CalMerge::SerialOfName(m_mergeHumFiles[i])));
        // The merged files are kept as full paths, so the part after the last slash is cut out
        // before the serial is taken; the two run lists hold bare names.
        if (i < m_mergedFiles.size())
            table->setItem(i, 2, MergeCell(CalMerge::SerialOfName(m_mergedFiles[i].section('/', -1))));
        // value() gives false or an empty text past the end of the list, so rows that no merge has
        // reached stay uncoloured and without a tooltip.
        const bool merged = m_mergeResults.value(i);
        const QString reason = m_mergeReasons.value(i);
        for (int column = 0; column < 3; ++column) {
            // A cell never set is a null item. The shorter list leaves such cells, and they need
            // an item before the colour and the tooltip can be applied.
            if (!table->item(i, column))
                table->setItem(i, column, MergeCell(QString()));
            if (merged)
                table->item(i, column)->setBackground(kMerged);
            table->item(i, column)->setToolTip(reason);
        }
    }
}

// The field must be a member of m_settings: assigning through the reference changes the settings
// that the next line saves.
void MainWindow::StoreMergePath(const QString& text, QString& field)
{
    field = text;
    m_app->m_file->SaveSettings(m_app->m_settings);
    RefreshControls();
}

void MainWindow::on_m_lineEditCalMergePathTemp_editingFinished()
{
    StoreMergePath(ui->m_lineEditCalMergePathTemp->text(), m_app->m_settings.calMergePathTemp);
}
void MainWindow::on_m_lineEditCalMergePathHum_editingFinished()
{
    StoreMergePath(ui->m_lineEditCalMergePathHum->text(), m_app->m_settings.calMergePathHum);
}
void MainWindow::on_m_lineEditCalMergePathFinal_editingFinished()
{
    StoreMergePath(ui->m_lineEditCalMergePathFinal->text(), m_app->m_settings.calMergePathFinal);
}

// The title carries a %1 for the program name. Start and field may be the same string, since start
// is used up before the field is written.
void MainWindow::ChooseMergeFolder(const QString& title, const QString& start, QString& field)
{
    const QString folder = QFileDialog::getExistingDirectory(this, title.arg("QuorvManager"), start,
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled dialog returns an empty string, and the stored folder then stays as it was.
    if (!folder.isEmpty())
        StoreMergePath(folder, field);
}

void MainWindow::on_m_pushButtonCalMergePathTemp_clicked()
{
    AppSettings& s = m_app->m_settings;
    ChooseMergeFolder(tr("%1 Temperature Logger Path"), s.calMergePathTemp, s.calMergePathTemp);
}
void MainWindow::on_m_pushButtonCalMergePathHum_clicked()
{
    AppSettings& s = m_app->m_settings;
    ChooseMergeFolder(tr("%1 Humidity Logger Path"), s.calMergePathHum, s.calMergePathHum);
}
// The output folder usually lies beside the humidity run's.
void MainWindow::on_m_pushButtonCalMergePathFinal_clicked()
{
    AppSettings& s = m_app->m_settings;
    ChooseMergeFolder(tr("%1 Final Merge Path"), s.calMergePathHum, s.calMergePathFinal);
}

// Pairs the files by their position in the two lists of the last scan and stops at the shorter
// one: with five temperature and three humidity files, three pairs are tried. Each pair adds one
// result and one reason, so both lists keep the row numbers of the table.
void MainWindow::on_m_pushButtonCalMerge_clicked()
{
    const AppSettings& s = m_app->m_settings;
    m_mergeResults.clear();
    m_mergedFiles.clear();
    m_mergeReasons.clear();
    QStringList problems;
    for (int i = 0; i < m_mergeTempFiles.size() && i < m_mergeHumFiles.size(); ++i) {
        const QString& temperature = m_mergeTempFiles[i];
        const QString& humidity = m_mergeHumFiles[i];
        CalMerge::Result result;
        // Equal positions do not prove the same logger, so the serials decide. A mismatch leaves
        // the path empty, which counts as not merged below.
        if (CalMerge::SerialOfName(temperature) != CalMerge::SerialOfName(humidity))
            result.error = tr("Different loggers: ") + temperature + ", " + humidity;
        else
            result = CalMerge::MergeCalFiles(s.calMergePathTemp + "/" + temperature, s.calMergePathHum + "/" + humidity,
                                             s.calMergePathFinal);
        m_mergeResults << !result.path.isEmpty();
        if (!result.path.isEmpty())
            m_mergedFiles << result.path;
        QString reason = result.error;
        // A reason is not always a failure: a pair that gave a file but dropped 3 records has a
        // coloured row, with the 3 named in its tooltip and in the status message.
        if (result.dropped > 0)
            reason = tr("%1 temperature records without a humidity record left out: ").arg(result.dropped) + result.path;
        m_mergeReasons << reason;
        if (!reason.isEmpty())
            problems << reason;
    }
    // The text files only when both are the same logger's.
    if (!m_mergeTempTextFile.isEmpty() && !m_mergeHumTextFile.isEmpty()) {
        if (CalMerge::SerialOfName(m_mergeTempTextFile) != CalMerge::SerialOfName(m_mergeHumTextFile)) {
            problems << tr("Text files of different loggers, not merged: ") + m_mergeTempTextFile + ", " + m_mergeHumTextFile;
        } else {
            // The text merge adds no row and does not raise the merged count; only its error is
            // reported.
            const CalMerge::Result text = CalMerge::MergeCalTextFiles(s.calMergePathTemp + "/" + m_mergeTempTextFile,
                                                                      s.calMergePathHum + "/" + m_mergeHumTextFile,
                                                                      s.calMergePathFinal);
            if (!text.error.isEmpty())
                problems << text.error;
        }
    }
    // Comes after the loop because the table draws its colours, tooltips and merged names from the
    // lists filled there.
    UpdateMergeList();
    // The count appears only when nothing was noted; otherwise the notes take its place, even if
    // some pairs were merged.
    ShowStatusMessage(problems.isEmpty() ? tr("Merged: %1").arg(m_mergedFiles.size()) : problems.join("  "), 30);
}
