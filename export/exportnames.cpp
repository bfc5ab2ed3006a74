/*
 * Pure string work on paths and names; nothing here touches the disk.
 */
#include "exportnames.h"

QString BatchExportPath(const QString& dataPath, const QString& extension)
{
    if (dataPath.isEmpty())
        return QString();
    // Without a slash, lastIndexOf's -1 makes the name start at 0.
    const qsizetype nameAt = dataPath.lastIndexOf('/') + 1;
    const qsizetype dot = dataPath.lastIndexOf('.');
    return (dot >= nameAt ? dataPath.left(dot) : dataPath) + extension;
}

QString MultiReportBase(const QString& model, const QString& stamp)
{
    return QString(model).remove(' ') + stamp;
}
