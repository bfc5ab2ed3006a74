#include "makerlinks.h"

#include "app/loggerrecord.h"
#include "pdf/cpdf.h"

#include <QUrl>

namespace MakerLinks {

QByteArray MakerUri(const QStringList& segments)
{
    QByteArray uri = CPdf::MakerWebAddress;
    for (const QString& segment : segments)
        uri += '/' + QUrl::toPercentEncoding(segment);
    return uri;
}

QByteArray CertificateUri(const QString& serial)
{
    return MakerUri(
        {QStringLiteral("Quorv"), QStringLiteral("calCert"), QStringLiteral("CalCert_%1_Latest.pdf").arg(serial)});
}

// Later loggers (serials "LS" + two hexadecimal digits above 0x86) have their statement filed
// under their own serial in the folder of their year, which the serial's third character counts
// from 2010. The serial is the configuration's, which every record has, read or opened.
QByteArray LcdStatementUri(const LoggerRecord& record)
{
    QString folder = QStringLiteral("calCert");
    QString name = QStringLiteral("q7Lcd");
    const QString& serial = record.m_serial;
    if ((record.m_deviceName == QLatin1String("q7Lcd") || record.m_deviceName == QLatin1String("q7LcdSu"))
        && serial.startsWith(QLatin1String("LS"))) {
        bool ok = false;
        const int batch = serial.mid(2, 2).toInt(&ok, 16);
        if (ok && batch > 0x86) {
            folder = QString::number(2010 + batch / 16);
            name = serial;
        }
    }
    return MakerUri({QStringLiteral("Quorv"), folder, QStringLiteral("QuorvStatementOfAccuracy_%1.pdf").arg(name)});
}

QByteArray MuStatementUri(const QString& label)
{
    bool ok = false;
    const int digit = label.mid(2, 1).toInt(&ok, 16);
    const QString year = QString::asprintf("%04d", 2010 + (ok ? digit : 0));
    return MakerUri({QStringLiteral("Quorv"), year, QStringLiteral("QuorvStatementOfAccuracy_%1.pdf").arg(label)});
}

} // namespace MakerLinks
