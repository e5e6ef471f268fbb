#pragma once
// The settings file MORX.CFG beside the executable: loaded once when the main window is
// created, written only by "&Сохранить настройки".

#include <QString>
#include <stdexcept>

#include "calc/main_state.h"

namespace morx {

// The executable's directory followed by "/MORX.CFG"; no other place is searched.
QString SettingsFilePath();

// An input/output failure of the settings file; what() is the system's description of
// the cause.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the first record of the file, or creates the file with the defaults when it is
// missing, then applies the record. On any failure, also where the path holds something
// other than a regular file, throws SettingsError before anything of the record is applied.
void LoadSettings(MainState& state, const QString& path = SettingsFilePath());

// Writes the whole record from the state. The record goes to a temporary file in the same
// directory that replaces the old file only once it is complete, so a failed save throws
// SettingsError and leaves the previous file exactly as it was; the error's text says that
// the settings were not saved, names the file and gives the system's cause. A symbolic link
// is saved through and stays a link; a path that holds anything but a regular file is
// refused and left untouched. Where the folder takes no new file but the file may be
// written, the record goes over the old one in place with one write, checked first against
// the file-size limit and the free space, which alone is not atomic against a power failure.
void SaveSettings(const MainState& state, const QString& path = SettingsFilePath());

}  // namespace morx
