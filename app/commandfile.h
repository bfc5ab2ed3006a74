#pragma once
// One-line commands to a q7-family logger through "CMD.TXT" beside its data file, and the
// byte transform of protected text fields (the logger password) in a configuration sector.

#include <QByteArray>
#include <QString>

// Stages the line in home + "/temp.cmd", then writes it over "CMD.TXT" in the data file's folder.
bool WriteCommandFile(const QString& dataPath, const QString& command);

QByteArray ScrambleText(const QString& text);
QString UnscrambleText(const QByteArray& bytes);
