#pragma once
// The q8 logger of the second series, reduced to its files: the program neither finds nor
// reads nor configures a q8 on a drive. It opens q8 files, whose 760-byte block the record
// keeps (LoggerRecord::m_q8Config), and its Configure-tab exchange (Cq8ConfigTab, in
// devices/configtab/) moves the block to and from the tab. This class holds no data of its own.

#include "q8block.h"

#include "app/loggerrecord.h"

#include <QObject>
#include <QString>

class CQ8 : public QObject
{
    Q_OBJECT
public:
    explicit CQ8(QObject* parent);

    // A q8 file: its block mark (A5 A5 20 00) and at most a block's bytes, or exactly a block's
    // bytes with the q8 type word 32 in bytes 2-3 (files written before the mark was set).
    // head: the file's first bytes (four are enough); size: the file's size.
    static bool IsQ8File(const QByteArray& head, qint64 size);

    // The file's 760 bytes into the record's block, one signed byte each; bytes past the end of
    // a shorter file read as 0. False when the file cannot be opened.
    bool ReadSavedFile(QString path, LoggerRecord& record);

    static Q8Time EncodeTime(const QDateTime& dateTime);
    // A duration editor's value: (year mod 100) days and its time of day, in seconds.
    static quint32 DurationToSeconds(const QDateTime& duration);

    // The record's block as the layout; a block of another size reads as zeros past its end.
    static Q8Config Block(const LoggerRecord& record);
    static void SetBlock(LoggerRecord& record, const Q8Config& block);
};
