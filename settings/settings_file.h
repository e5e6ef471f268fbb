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
// missing, then applies the record. On any failure throws SettingsError before anything
// of the record is applied.
void LoadSettings(MainState& state, const QString& path = SettingsFilePath());

// Writes the whole record from the state. The record goes to a temporary file in the same
// directory that replaces the old file only once it is complete, so a failed save throws
// SettingsError and leaves the previous file exactly as it was.
void SaveSettings(const MainState& state, const QString& path = SettingsFilePath());

}  // namespace morx
