// The Profiles page: the configuration profiles that the Configure tab offers, and the profile
// file that carries them from one computer to another.
#include "csettings.h"
#include "ui_csettings.h"

#include "app/atomicwrite.h"
#include "app/cmainapp.h"
#include "app/version.h"
#include "ui/mainwindow.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPainter>

namespace {

// The name doubles as the mark of a profile not yet renamed. It is not translated, so the mark is
// the same in each language and in exchanged files.
const QString kNewProfile = QStringLiteral("New profile");
// Only marked for translation here; the text is translated where tr(kJsonFilter) is called.
const char* const kJsonFilter = QT_TRANSLATE_NOOP("CSettings", "JSON Files (*.json);;All Files (*)");

// A name that merely contains the mark counts too, so "New profile 2" still blocks adding another
// one.
bool IsNewProfile(const LoggerProfile& profile) { return profile.name.contains(kNewProfile); }

QIcon ProfileIcon(const QColor& color)
{
    QPixmap picture(32, 32);
    picture.fill(color);
    return QIcon(picture);
}

// Device types of the logger families that have templates.
bool IsTemplateType(quint8 type)
{
    return type == DeviceTypeQ7Mu || type == DeviceTypeQ7Lcd || type == DeviceTypeQ7LcdMu || type == DeviceTypeORik;
}

// What is wrong with a profile that came from a file; empty when nothing is.
QString ProfileProblem(const LoggerProfile& profile)
{
    // Tested first, and one problem is reported per profile: an identifier that is too long hides
    // a bad template. The length is in UTF-8 bytes, not characters.
    if (profile.id.toUtf8().size() > LoggerProfile::IdBytes)
        return CSettings::tr("the identifier is longer than %1 bytes and is cut to \"%2\"")
            .arg(LoggerProfile::IdBytes)
            .arg(FitProfileId(profile.id));
    // A profile without a template is valid.
    if (profile.templateFile.isEmpty())
        return QString();
    const QFileInfo file(profile.templateFile);
    // The cheap tests come first, so the device type is asked only of an existing file with the
    // right suffix.
    if (!file.isFile() || file.suffix().compare("qrv", Qt::CaseInsensitive) != 0
        || !IsTemplateType(CMainApp::GetFileDeviceType(profile.templateFile)))
        return CSettings::tr("the template file is missing or is not a logger data file");
    return QString();
}

} // namespace

// The longest start of the text that fits the identifier field of a configuration, in whole
// characters.
QString FitProfileId(const QString& id)
{
    QString fitted = id;
    // Characters are taken off the end until the UTF-8 form fits. With a limit of 7, "Ölraum12"
    // has 9 bytes, as Ö takes two, and becomes "Ölraum". A surrogate pair goes as a whole, since
    // half of one is not a character.
    while (fitted.toUtf8().size() > LoggerProfile::IdBytes)
        fitted.chop(fitted.size() >= 2 && fitted.at(fitted.size() - 1).isLowSurrogate() ? 2 : 1);
    return fitted;
}

// The keys have to match those read by ProfileFromJson. The colour is written with its alpha, so
// white becomes "#ffffffff".
QJsonObject CSettings::ProfileToJson(const LoggerProfile& profile)
{
    return QJsonObject{{"name", profile.name},
                       {"id", profile.id},
                       {"color", profile.color.name(QColor::HexArgb)},
                       {"templateFile", profile.templateFile}};
}

// A missing key, or a value that is not text, reads as empty text rather than as an error. The
// identifier is taken at full length here; ImportProfiles cuts it later.
LoggerProfile CSettings::ProfileFromJson(const QJsonObject& object)
{
    LoggerProfile profile;
    profile.name = object.value("name").toString();
    profile.id = object.value("id").toString();
    profile.color = QColor(object.value("color").toString());
    profile.templateFile = object.value("templateFile").toString();
    return profile;
}

// Rebuilds the whole list from the settings, then fills the editors from the selected profile. A
// negative row, or one past the end, selects the last profile: after removing row 2 of three, row
// 2 no longer exists and row 1 is selected.
void CSettings::UpdateProfiles(int row)
{
    // Clearing the list and selecting a row emit currentRowChanged, whose handler calls this
    // method again; the flag stops that recursion.
    m_profilesUpdating = true;
    QListWidget* list = ui->m_listWidgetProfiles;
    list->clear();
    bool newProfile = false;
    for (const LoggerProfile& profile : m_settings->profiles) {
        list->addItem(new QListWidgetItem(ProfileIcon(profile.color), profile.name));
        newProfile = newProfile || IsNewProfile(profile);
    }
    // At most one profile with the unchanged name is wanted at a time, so adding waits until it is
    // renamed.
    ui->m_pushButtonProfilesAdd->setEnabled(!newProfile);
    ui->m_pushButtonProfilesRemove->setEnabled(list->count() > 0);
    if (list->count() > 0)
        list->setCurrentRow(row < 0 || row >= list->count() ? list->count() - 1 : row);
    // Has to follow setCurrentRow, because SelectedProfile goes by the row selected in the list.
    if (const LoggerProfile* profile = SelectedProfile()) {
        ui->m_lineEditProfilesName->setText(profile->name);
        ui->m_lineEditProfilesID->setText(profile->id);
        ui->m_pushButtonProfileColor->setStyleSheet(QString("background-color: rgb(%1);").arg(ColorText(profile->color)));
        ui->m_lineEditProfilesTemplateFile->setText(profile->templateFile);
    }
    m_profilesUpdating = false;
}

// List rows and profile indexes are the same numbers, since UpdateProfiles adds one item per
// profile in order. The pointer leads into the settings' list and must not be used after that list
// has changed. Null when no row is selected.
LoggerProfile* CSettings::SelectedProfile()
{
    const int row = ui->m_listWidgetProfiles->currentRow();
    return row >= 0 && row < m_settings->profiles.size() ? &m_settings->profiles[row] : nullptr;
}

void CSettings::on_m_listWidgetProfiles_currentRowChanged(int row)
{
    if (!m_profilesUpdating)
        UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfilesAdd_clicked()
{
    // The same rule as the button's enabled state, tested again for a click that arrives all the
    // same.
    for (const LoggerProfile& profile : m_settings->profiles) {
        if (IsNewProfile(profile))
            return;
    }
    m_settings->profiles.append({kNewProfile, QString(), QColor(255, 255, 255), QString()});
    // The new profile was appended, so asking for the last row selects it.
    UpdateProfiles(-1);
}

void CSettings::on_m_pushButtonProfilesRemove_clicked()
{
    // Read before the removal. Afterwards the same row holds the next profile, which becomes the
    // selected one.
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (SelectedProfile())
        m_settings->profiles.removeAt(row);
    UpdateProfiles(row);
}

void CSettings::on_m_lineEditProfilesName_editingFinished()
{
    if (LoggerProfile* profile = SelectedProfile())
        profile->name = ui->m_lineEditProfilesName->text();
    // The list entry and the state of the Add button both depend on the name, so the list is
    // rebuilt even for this one field.
    UpdateProfiles(ui->m_listWidgetProfiles->currentRow());
}

// A logger keeps 7 bytes of the identifier: a longer one is cut here, where the user sees it.
void CSettings::on_m_lineEditProfilesID_editingFinished()
{
    if (LoggerProfile* profile = SelectedProfile())
        profile->id = FitProfileId(ui->m_lineEditProfilesID->text());
    UpdateProfiles(ui->m_listWidgetProfiles->currentRow());
}

void CSettings::on_m_lineEditProfilesTemplateFile_editingFinished()
{
    LoggerProfile* profile = SelectedProfile();
    if (!profile)
        return;
    profile->templateFile = ui->m_lineEditProfilesTemplateFile->text();
    UpdateProfiles(ui->m_listWidgetProfiles->currentRow());
}

void CSettings::on_m_pushButtonProfileColor_clicked()
{
    LoggerProfile* profile = SelectedProfile();
    if (m_profilesUpdating || !profile)
        return;
    const int row = ui->m_listWidgetProfiles->currentRow();
    const QColor color = QColorDialog::getColor(profile->color, this, QString());
    if (color.isValid())
        profile->color = color;
    UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfilePath_clicked()
{
    if (m_profilesUpdating || !SelectedProfile())
        return;
    const int row = ui->m_listWidgetProfiles->currentRow();
    // Only the folder the dialog starts in; without a main window it is the home path of the
    // settings.
    const QString folder = m_parent ? m_parent->m_app->GetSaveFolder() : m_settings->HomePath;
    const QString path = QFileDialog::getOpenFileName(this, tr("%1 Template File Open").arg(ProgramName), folder,
                                                      QString("%1 (*%2);;").arg(ProgramName, ".qrv"));
    if (path.isEmpty())
        return;
    m_settings->profiles[row].templateFile = path;
    UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfileExportAll_clicked()
{
    const QString path = QFileDialog::getSaveFileName(nullptr, tr("Save Profiles"), QString(), tr(kJsonFilter));
    if (!path.isEmpty())
        ExportProfiles(path);
}

void CSettings::on_m_pushButtonProfileImportAll_clicked()
{
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Open Profiles"), QString(), tr(kJsonFilter));
    if (!path.isEmpty())
        ImportProfiles(path);
}

// Written whole or not at all: a failed write leaves an older file as it was.
bool CSettings::ExportProfiles(const QString& path)
{
    QJsonArray array;
    // The order of the list is kept in the array, so an import restores it.
    for (const LoggerProfile& profile : m_settings->profiles)
        array.append(ProfileToJson(profile));
    QString error;
    if (WriteFileAtomic(path, QJsonDocument(array).toJson(QJsonDocument::Indented), &error))
        return true;
    ShowMessage(tr("The profiles could not be saved: %1\n%2").arg(QDir::toNativeSeparators(path), error));
    return false;
}

// The file's profiles replace the list. A file that cannot be read or holds no profile list
// leaves the list alone; template files and identifiers that a logger cannot take are shown
// before anything is replaced, and an identifier is cut as the edit cuts it.
bool CSettings::ImportProfiles(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(tr("The profiles file could not be opened: %1\n%2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    // Text that is not valid JSON gives a null document, so the array test below catches it
    // together with JSON of another shape.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray()) {
        ShowMessage(tr("This file holds no profiles: %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // Collected apart from the settings, so that each early return leaves the present profiles
    // untouched.
    QList<LoggerProfile> imported;
    QStringList problems;
    for (const QJsonValue& element : document.array()) {
        // An element that is not an object is passed over without a message.
        if (!element.isObject())
            continue;
        imported.append(ProfileFromJson(element.toObject()));
        const QString problem = ProfileProblem(imported.last());
        if (!problem.isEmpty())
            problems.append(imported.last().name + ": " + problem);
    }
    if (!problems.isEmpty()) {
        const QString question = tr("Some imported profiles cannot be used as they are:") + "\n\n"
            + problems.join('\n') + "\n\n" + tr("Import them anyway?");
        // Anything but an explicit Yes cancels the import; No is the default button.
        if (QMessageBox::question(this, ProgramTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return false;
    }
    // Done after the question, whose text was made from the uncut identifiers. A reported template
    // path is kept as it came.
    for (LoggerProfile& profile : imported)
        profile.id = FitProfileId(profile.id);
    m_settings->profiles = imported;
    UpdateProfiles(-1);
    return true;
}

void CSettings::ShowMessage(const QString& text) { QMessageBox::warning(this, ProgramTitle(), text); }
