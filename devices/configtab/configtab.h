#pragma once
// The Configure-tab exchange of every family: ConfigTab(driver) gives the family's exchange,
// so that generic code writes ConfigTab(driver).ConfigFromUi(form, connected). Each family adds
// its header here, next to its case in devices/driverdispatch.h.

#include "devices/configtab/cq7lcdconfigtab.h"
