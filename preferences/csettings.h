#pragma once
// The preferences dialog, editing the settings record in place.

#include <QDialog>

struct AppSettings;

class CSettings : public QDialog
{
    Q_OBJECT
public:
    CSettings(AppSettings* settings, QWidget* parent = nullptr);

    // The first-run values of the settings record.
    void SetDefaults();

    AppSettings* m_settings;
};
