#pragma once
// Addresses of the maker's documents that templates and reports link to: the fixed https base
// of CPdf::MakerWebAddress and path segments, each percent-encoded, so that a serial read from
// a logger cannot change the target's path or query.

#include <QByteArray>
#include <QStringList>

struct LoggerRecord;

namespace MakerLinks {

QByteArray MakerUri(const QStringList& segments);
// The logger's latest calibration certificate.
QByteArray CertificateUri(const QString& serial);
// The q7Lcd statement of accuracy: the model's general one, or, for the later loggers, their own.
QByteArray LcdStatementUri(const LoggerRecord& record);
// A q7Mu logger's own statement of accuracy, filed under its label (the serial) in the folder of
// the year that the label's third character counts from 2010.
QByteArray MuStatementUri(const QString& label);

} // namespace MakerLinks
