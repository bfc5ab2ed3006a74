#include "exportnames.h"

QString BatchExportPath(const QString& dataPath, const QString& extension)
{
    if (dataPath.isEmpty())
        return QString();
    const qsizetype nameAt = dataPath.lastIndexOf('/') + 1;
    const qsizetype dot = dataPath.lastIndexOf('.');
    return (dot >= nameAt ? dataPath.left(dot) : dataPath) + extension;
}

QString CsvBesidePdf(const QString& pdfPath)
{
    if (!pdfPath.endsWith(".pdf"))
        return pdfPath + ".csv";
    return pdfPath.left(pdfPath.size() - 4) + ".csv";
}

QString MultiReportBase(const QString& model, const QString& stamp)
{
    return QString(model).remove(' ') + stamp;
}
