/*
 * Converts, loads and checks firmware files on the computer and sends a checked image to a
 * logger's drive. LoadFirmwareFile and ConvertHexFirmware share the reading and HEX conversion,
 * while UpgradeFirmware loads its image from disk itself and then follows the command sequence of
 * the logger's family. Every drive write goes through the DriveWriter passed in, so a caller can
 * substitute its own. A failure returns as false or as an error text, worded by the step that
 * failed.
 */
#include "firmwareupload.h"

#include "app/atomicwrite.h"
#include "app/loggerrecord.h"
#include "devices/drivecommon.h"
#include "platform/drivefile.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Larger files are no firmware of any family; nothing bigger is read.
constexpr qint64 kLargestFile = 8 * 1024 * 1024;
constexpr qsizetype kPieceSize = 0x10000;

// The context of the messages, declared so that lupdate finds them.
struct UploadText
{
    // The same context as in firmwareimage.cpp, so the messages of both are translated together.
    Q_DECLARE_TR_FUNCTIONS(FirmwareImage)
};

bool ReadSmallFile(const QString& path, QByteArray* bytes, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = UploadText::tr("Cannot read the firmware file: ") + file.errorString();
        return false;
    }
    // Tested before readAll, so an oversized file is never loaded into memory.
    if (file.size() > kLargestFile) {
        *why = UploadText::tr("The file is too large for a firmware image.");
        return false;
    }
    *bytes = file.readAll();
    return true;
}

bool IsHexPath(const QString& path) { return path.endsWith(".hex", Qt::CaseInsensitive); }

// Always returns false, so that "write(...) || Fail(...)" sets the reason only when the write has
// failed.
bool Fail(QString* why, const QString& text)
{
    *why = text;
    return false;
}

bool SendCommand(const DriveWriter& write, const QString& commandFile, const QByteArray& line, QString* why)
{
    return write("temp.cmd", commandFile, line) || Fail(why, UploadText::tr("The command could not be written: ") + commandFile);
}

bool SendImage(const DriveWriter& write, const QString& staging, const QString& target, const QByteArray& bytes,
               QString* why)
{
    return write(staging, target, bytes) || Fail(why, UploadText::tr("The firmware could not be written: ") + target);
}

// The box logger reads its commands after the text "CMD.TXT" in its "SYSTEM" folder.
bool UploadBoxLogger(const QString& dataPath, const QByteArray& image, const DriveWriter& write, QString* why)
{
    // Keeps the trailing slash: "E:/LOG.QRV" gives "E:/" and the command file "E:/SYSTEM/CMD.TXT".
    const QString folder = dataPath.left(dataPath.lastIndexOf('/') + 1);
    const QString commandFile = folder + "SYSTEM/CMD.TXT";
    // The chain fixes the order and stops at the first failure, so the last two commands are not
    // sent unless the image was written.
    return SendCommand(write, commandFile, "CMD.TXT.0B01\r\n", why)
           && SendImage(write, "firmware.qvf", folder + "FIRMWARE.QRV", image, why)
           && SendCommand(write, commandFile, "CMD.TXT.08\r\n", why)
           && SendCommand(write, commandFile, "CMD.TXT.26\r\n", why);
}

bool UploadQ7(const QString& dataPath, const QByteArray& image, const FirmwareFormat& format, const DriveWriter& write,
              QString* why)
{
    // The first generation takes its image as the data file's ".TXT".
    QString target = dataPath;
    if (format.generation == 1) {
        // "E:/LOG.QRV" becomes "E:/LOG.TXT". An unchanged path would put the image over the data
        // file, so it is refused before any command is sent.
        target.replace(".QRV", ".TXT");
        if (target == dataPath)
            return Fail(why, UploadText::tr("The logger's data file is no \".QRV\" file: ") + dataPath);
    }
    if (!SendCommand(write, CommandFilePath(dataPath), ".FD\r\n", why))
        return false;
    if (format.generation == 1)
        return SendImage(write, "temp.txt", target, image, why);
    // The display loggers take a second-generation image one 64 KiB piece per opening.
    const qsizetype piece = format.deviceType == DeviceTypeQ7Mu ? image.size() : kPieceSize;
    // Each piece is written to the same target. An image of 0x55000 bytes takes six writes, five
    // of 0x10000 bytes and a last one of 0x5000; a q7Mu image goes out in one.
    for (qsizetype offset = 0; offset < image.size(); offset += piece) {
        if (!SendImage(write, "temp.bin", target, image.mid(offset, piece), why))
            return false;
    }
    return true;
}

} // namespace

DriveWriter StagedDriveWriter()
{
    return [](const QString& staging, const QString& target, const QByteArray& bytes) {
        return Platform::WriteFileStaged(staging, target, bytes);
    };
}

// The replacement is case sensitive, unlike IsHexPath: a path ending in ".HEX" comes back
// unchanged.
QString ConvertedImagePath(const QString& hexPath) { return QString(hexPath).replace(".hex", ".qvf"); }

bool ConvertHexFirmware(const QString& hexPath, const FirmwareFormat& format, QString* why)
{
    QByteArray text, image;
    QString error;
    const QString target = ConvertedImagePath(hexPath);
    // An unchanged name would make the image overwrite its own source.
    if (target == hexPath)
        return Fail(why, UploadText::tr("Not a \".hex\" file: ") + hexPath);
    if (!ReadSmallFile(hexPath, &text, why) || !ConvertHexImage(text, format, &image, why))
        return false;
    if (!WriteFileAtomic(target, image, &error))
        return Fail(why, UploadText::tr("The image could not be written: ") + error);
    return true;
}

FirmwareFile LoadFirmwareFile(const QString& path, const FirmwareFormat& format)
{
    FirmwareFile file;
    QByteArray bytes;
    // On this early return info keeps its zeros and the error text makes Usable false.
    if (!ReadSmallFile(path, &bytes, &file.error))
        return file;
    if (IsHexPath(path)) {
        if (!ConvertHexImage(bytes, format, &file.image, &file.error))
            return file;
    } else {
        file.image = bytes;
    }
    // Read before the check, so the version of a refused image can still be shown.
    file.info = ReadFirmwareInfo(file.image, format);
    file.error = CheckFirmwareImage(file.image, format);
    return file;
}

bool UpgradeFirmware(const QString& dataPath, const QString& imagePath, const FirmwareFormat& format, QString* why,
                     const DriveWriter& write)
{
    // Only a checked image file goes out: a HEX file is text, never an image.
    if (IsHexPath(imagePath))
        return Fail(why, UploadText::tr("A HEX file must be converted before the upload."));
    const FirmwareFile file = LoadFirmwareFile(imagePath, format);
    if (!file.Usable())
        return Fail(why, file.error);
    // The format must come from the type and major of the logger at dataPath, as the data file
    // itself is not read here.
    if (format.deviceType == DeviceTypeORik)
        return UploadBoxLogger(dataPath, file.image, write, why);
    return UploadQ7(dataPath, file.image, format, write, why);
}
