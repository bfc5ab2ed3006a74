#pragma once
// Names of the export commands' files: the batch export's files beside each record's data file
// and the base name of the multi-logger report.

#include <QString>

// The data path with the extension of its file name replaced (or appended when the file name
// has no "."): "/a.b/LOG.QRV" gives "/a.b/LOG.txt", "/a.b/LOG" gives "/a.b/LOG.txt". Empty for an
// empty data path (a record that never had a file): it has no place beside a data file.
QString BatchExportPath(const QString& dataPath, const QString& extension);

// The multi-logger report's base name: the model name without blanks and the time stamp.
QString MultiReportBase(const QString& model, const QString& stamp);
