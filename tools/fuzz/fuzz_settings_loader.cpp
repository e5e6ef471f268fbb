// libFuzzer entry for the settings loader: any bytes in MORX.CFG must load as a state the
// puller selection accepts, or fail with "Read beyond end of file" when shorter than a
// record, without a crash, a sanitizer report or a hang; and the loaded state must save and
// load back unchanged. Built and run by tools/fuzz/fuzz-settings, not by the normal build.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "settings/settings_file.h"
#include "settings/settings_record.h"

namespace {

QString settingsPath;

// The series the puller selection needs: 1 to 10 capacities that ascend from above 0.
bool SeriesUsable(const morx::MainState& state) {
    if (state.PullerCount < 1 || state.PullerCount > morx::kMaxPullers) return false;
    if (!(state.PullerSeries[0].value() > 0)) return false;
    for (int k = 1; k < state.PullerCount; ++k)
        if (!(state.PullerSeries[k - 1] < state.PullerSeries[k])) return false;
    return true;
}

bool SameSettings(const morx::MainState& a, const morx::MainState& b) {
    if (a.DynamicOutput != b.DynamicOutput || a.N7Checked != b.N7Checked || a.N15Checked != b.N15Checked ||
        a.N16Checked != b.N16Checked || a.StandardSeries != b.StandardSeries ||
        a.PullerCount != b.PullerCount)
        return false;
    for (int k = 0; k < a.PullerCount; ++k)
        if (a.PullerSeries[k].bytes() != b.PullerSeries[k].bytes()) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    // On a memory file system: every save is flushed to the disk.
    static QTemporaryDir dir(QStringLiteral("/dev/shm/morx-fuzz-settings-XXXXXX"));
    if (!dir.isValid()) std::abort();
    settingsPath = dir.filePath(QStringLiteral("MORX.CFG"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        QFile file(settingsPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size))
            std::abort();
    }
    morx::MainState state;
    try {
        morx::LoadSettings(state, settingsPath);
    } catch (const morx::SettingsError& error) {
        // Only a file shorter than a record fails, and with exactly this text.
        if (size >= morx::kSettingsRecordSize || std::strcmp(error.what(), "Read beyond end of file") != 0)
            std::abort();
        return 0;
    }
    if (size < morx::kSettingsRecordSize || !SeriesUsable(state)) std::abort();
    morx::SaveSettings(state, settingsPath);
    morx::MainState again;
    morx::LoadSettings(again, settingsPath);
    if (!SameSettings(state, again)) std::abort();
    return 0;
}
