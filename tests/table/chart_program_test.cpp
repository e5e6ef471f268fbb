// morx-table and the chart program beside it: the table loads no graphics toolkit, --chart
// runs the chart program of morx-table's own folder with the arguments exactly as given.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "run_table.h"

namespace morx {
namespace {

namespace fs = std::filesystem;
using test_support::RunProgram;
using test_support::RunTable;

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

struct Folder {
    std::string path;
    Folder() {
        char name[] = "/tmp/morx-chart-program-test-XXXXXX";
        path = mkdtemp(name) ? name : "";
    }
    ~Folder() { fs::remove_all(path); }
};

// The dynamic loader reports every library it loads (LD_DEBUG=libs) on standard error.
TEST(ChartProgram, OnlyTheChartLoadsTheGraphicsToolkit) {
    const Folder folder;
    const std::vector<std::string> environment = {"LC_ALL=C", "LD_DEBUG=libs",
                                                  "XDG_RUNTIME_DIR=" + folder.path};
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--all"}, {"--node", "10", "--designations"}, {"--hints", "40"}, {"--help"}}) {
        const auto run = RunTable(args, environment);
        ASSERT_EQ(run.exitCode, 0) << args[0];
        EXPECT_NE(run.err.find("libc.so"), std::string::npos) << "the loader reported nothing";
        EXPECT_EQ(run.err.find("libQt6"), std::string::npos) << args[0];
    }
    const auto chart = RunTable({"--chart", folder.path + "/chart.pdf", "--node", "10"}, environment);
    ASSERT_EQ(chart.exitCode, 0);
    EXPECT_NE(chart.err.find("libQt6Gui"), std::string::npos);
}

// A copy of morx-table in a folder of its own, with a space in its name; the build folder,
// which holds a chart program, is on PATH, and must not be used.
TEST(ChartProgram, IsTheOneBesideTheRunningTableNotOneOnThePath) {
    const Folder folder;
    const std::string bin = folder.path + "/installed programs";
    fs::create_directory(bin);
    const fs::path built = MORX_TABLE_PATH;
    fs::copy_file(built, bin + "/morx-table");
    const std::vector<std::string> environment = {"LC_ALL=C", "XDG_RUNTIME_DIR=" + folder.path,
                                                  "PATH=" + built.parent_path().string() + ":/usr/bin:/bin"};
    const std::string pdf = folder.path + "/chart.pdf";

    const auto missing = RunProgram(bin + "/morx-table", {"--chart", pdf, "--node", "10"}, environment);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err.rfind("morx-table: --chart: the chart program morx-table-chart", 0), 0u)
        << missing.err;
    EXPECT_EQ(missing.err.find('\n'), missing.err.size() - 1) << missing.err;
    EXPECT_FALSE(Exists(pdf));

    fs::copy_file(built.parent_path() / "morx-table-chart", bin + "/morx-table-chart");
    const auto found = RunProgram(bin + "/morx-table", {"--chart", pdf, "--node", "10"}, environment);
    EXPECT_EQ(found.exitCode, 0) << found.err;
    EXPECT_EQ(found.err, "");
    EXPECT_TRUE(Exists(pdf));
}

// Through a link elsewhere (as the install's link on PATH), the chart program is still the one
// beside the real morx-table.
TEST(ChartProgram, IsFoundThroughALinkToTheTable) {
    const Folder folder;
    const std::string link = folder.path + "/bin/morx-table";
    fs::create_directory(folder.path + "/bin");
    fs::create_symlink(fs::absolute(MORX_TABLE_PATH), link);
    const std::string pdf = folder.path + "/chart.pdf";
    const auto run =
        RunProgram(link, {"--chart", pdf, "--node", "10"}, {"LC_ALL=C", "XDG_RUNTIME_DIR=" + folder.path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Exists(pdf));
}

// Blanks, quotes, a backslash and a leading dash reach the chart program as one argument
// each, and the user's decimal separator as the table takes it.
TEST(ChartProgram, ReceivesEveryArgumentUnchanged) {
    const Folder folder;
    const std::vector<std::string> environment = {"LC_ALL=C", "XDG_RUNTIME_DIR=" + folder.path};
    for (const std::string name :
         {"a b.pdf", "\"quoted\" 'single'.pdf", "back\\slash $HOME *.pdf", "-x.pdf"}) {
        const std::string pdf = folder.path + "/" + name;
        const auto run = RunTable({"--chart", pdf, "--node", "10", "--series", "2,5 7,5", "--separator", ","},
                                  environment);
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err;
        EXPECT_TRUE(Exists(pdf)) << name;
    }
}

// Without a runtime folder the toolkit falls back to one of its own and says so; that note
// is not the user's business on a chart that was written.
TEST(ChartProgram, PrintsNoToolkitNoteOnSuccess) {
    const Folder folder;
    const auto run = RunTable({"--chart", folder.path + "/chart.pdf", "--node", "10"}, {"LC_ALL=C"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace morx
