// Finishing of a saved report: the program's producer text, and showing the file.
#include "cpdf.h"
#include "app/atomicwrite.h"
#include "app/version.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace {

// What this libharu writes as the document's producer.
constexpr char kLibraryProducer[] = "Haru Free PDF Library " HPDF_VERSION_TEXT;
// Rewrites keep the file's length, so the cross-reference offsets stay valid.
static_assert(sizeof(kLibraryProducer) - 1 == 27, "the producer text is replaced in place");

QByteArray ProgramProducer()
{
    return (QByteArray(ProgramName) + " " + ProgramVersion).leftJustified(sizeof(kLibraryProducer) - 1, ' ', true);
}

} // namespace

void CPdf::ReplaceProducer(QByteArray& pdf)
{
    pdf.replace(kLibraryProducer, ProgramProducer());
}

// The listing's column title in capitals and the program as the producer; both keep the
// file's length.
void CPdf::PatchBytes(QByteArray& pdf)
{
    pdf.replace("Elapsed", "ELAPSED");
    ReplaceProducer(pdf);
}

bool CPdf::PatchProducer(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = in.readAll();
    in.close();
    PatchBytes(bytes);
    // Written whole or not at all, so that a failed write leaves the report as libharu wrote it.
    if (!WriteFileAtomic(path, bytes))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                    | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

void CPdf::OpenPdf(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
