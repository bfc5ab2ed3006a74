/*
 * Gives a new record 30 default template buttons, indexes 0 to 29.
 */
#include "appsettings.h"

AppSettings::AppSettings()
    : templateButtons(TemplateButtonCount)
{
}
