#pragma once
// Values that several parts of the main window share.

#include "useradmin/cuseradmin.h"

constexpr int kStatusSeconds = 10; // how long a status message stays
constexpr quint16 kSaveRights = UserRecord::Viewer | UserRecord::Download; // a save asks for one
