// Where downloads are saved, and the saving that follows each download.
#include "cmainapp.h"

#include <QDir>

// The home path, its last level created when missing; a failure shows at the caller's test.
QString CMainApp::GetSaveFolder()
{
    const QString folder = m_settings.HomePath;
    QDir().mkdir(folder);
    return folder;
}

// The data file and the exports that the settings ask for come with the data-file commands.
void CMainApp::AutoSave() {}
