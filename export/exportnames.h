#pragma once
// Names of the export commands' files that are not the save folder's: the batch export's files
// beside each record's data file, and the raw-data CSV beside a report.

#include <QString>

// The data path with the extension of its file name replaced (or appended when the file name
// has no "."): "/a.b/LOG.QRV" gives "/a.b/LOG.txt", "/a.b/LOG" gives "/a.b/LOG.txt". Empty for an
// empty data path (a record that never had a file): it has no place beside a data file.
QString BatchExportPath(const QString& dataPath, const QString& extension);

// The path with its final ".pdf" replaced by ".csv"; a ".pdf" inside a folder name stays.
QString CsvBesidePdf(const QString& pdfPath);

// The multi-logger report's base name: the model name without blanks and the time stamp.
QString MultiReportBase(const QString& model, const QString& stamp);
