#pragma once
// Firmware files on the computer and their upload to a logger's drive: a HEX file converted to
// its image (written beside it as ".qvf"), an image file loaded and checked for the logger it is
// meant for, and the upload with the commands and files of the logger's family. An image is
// checked again right before the upload; a refused image writes nothing.

#include "firmwareimage.h"

#include <QByteArray>
#include <QString>

#include <functional>

// One write to a logger's drive, staged in the home folder under staging first.
using DriveWriter = std::function<bool(const QString& staging, const QString& target, const QByteArray& bytes)>;
// The writer the program uses: Platform::WriteFileStaged.
DriveWriter StagedDriveWriter();

struct FirmwareFile
{
    QByteArray image; // the image as checked
    FirmwareInfo info;
    QString error; // why the file may not go to the logger; empty when it may
    bool Usable() const { return error.isEmpty(); }
};

// The ".qvf" that a conversion writes beside a HEX file: every ".hex" of the path replaced.
QString ConvertedImagePath(const QString& hexPath);

// Converts a HEX file into the format's image and writes it (whole, or not at all) beside it.
// False, with the reason, when the file cannot be read or converted or the image not written.
bool ConvertHexFirmware(const QString& hexPath, const FirmwareFormat& format, QString* why);

// Reads a ".hex" (converted in memory) or ".qvf" file and checks its image against the format
// of the logger it is meant for.
FirmwareFile LoadFirmwareFile(const QString& path, const FirmwareFormat& format);

// The image file, checked against the format of the logger whose data file is dataPath, then
// written to that logger: a q7 family gets ".FD" and the image over its data file (second
// generation; q7Lcd and q7LcdMu in pieces of 64 KiB, each written from the file's start) or as
// the data file's ".TXT" (first generation); the box logger gets ".0B01", the image as
// "FIRMWARE.QRV" and ".08", ".26". Stops at the first failed write. False with the reason.
bool UpgradeFirmware(const QString& dataPath, const QString& imagePath, const FirmwareFormat& format, QString* why,
                     const DriveWriter& write = StagedDriveWriter());
