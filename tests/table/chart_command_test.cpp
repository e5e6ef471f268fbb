// morx-table --chart as a process: the PDF it writes and the errors it reports.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "run_table.h"

namespace morx {
namespace {

using test_support::ChildSetup;
using test_support::ReadFile;
using test_support::RunTable;
using test_support::RunTableWith;

// A folder of the test's own, also for the runtime directory the toolkit asks for.
struct Folder {
    std::string path;
    Folder() {
        char name[] = "/tmp/morx-chart-test-XXXXXX";
        path = mkdtemp(name) ? name : "";
    }
    ~Folder() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::vector<std::string> Environment() const { return {"LC_ALL=C", "XDG_RUNTIME_DIR=" + path}; }
};

int PageCount(const std::string& pdf) {
    FILE* pipe = popen(("qpdf --show-npages '" + pdf + "' 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char line[64] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    const int status = pclose(pipe);
    return read && status == 0 ? std::atoi(line) : -1;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(ChartCommand, WritesOneA4LandscapePagePerSeries) {
    const Folder folder;
    struct Case {
        std::vector<std::string> args;
        int pages;
    };
    for (const Case& c : {Case{{"--node", "10"}, 1}, Case{{"--all"}, 54},
                          Case{{"--all", "--series", "2,5 7,5 40", "--separator", ","}, 54}}) {
        const std::string pdf = folder.path + "/chart.pdf";
        std::vector<std::string> args = {"--chart", pdf};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = RunTable(args, folder.Environment());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        const std::string content = ReadFile(pdf);
        EXPECT_EQ(content.rfind("%PDF-", 0), 0u);
        ASSERT_GE(content.size(), 6u);
        EXPECT_EQ(content.substr(content.find_last_not_of("\r\n") - 4, 5), "%%EOF");
        EXPECT_EQ(PageCount(pdf), c.pages);
        EXPECT_EQ(Count(content, "/MediaBox [0 0 842"),
                  static_cast<std::size_t>(c.pages));  // A4, wide side across
        EXPECT_GT(Count(content, "/FontName /"), 0u);
        for (std::size_t at = content.find("/FontName /"); at != std::string::npos;
             at = content.find("/FontName /", at + 1)) {
            const std::string name =
                content.substr(at + 11, content.find_first_of(" \r\n/>", at + 11) - at - 11);
            EXPECT_NE(name.find("+DejaVuSans"), std::string::npos) << name;  // embedded, and only DejaVu Sans
        }
    }
}

TEST(ChartCommand, ErrorsAreOneLineWithExitCodeTwoAndLeaveNoFile) {
    const Folder folder;
    const std::string pdf = folder.path + "/chart.pdf";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--chart", pdf, "--node", "5"}, "category node"},
        {{"--chart", pdf, "--node", "69"}, "--node"},
        {{"--chart", pdf}, "--chart"},
        {{"--chart", "", "--node", "10"}, "--chart"},
        {{"--chart", pdf, "--node", "10", "--d", "40"}, "--chart"},
        {{"--chart", pdf, "--all", "--designations"}, "--chart"},
        {{"--chart", pdf, "--all", "--series", "3 2"}, "--series"},
        {{"--hints", "40", "--chart", pdf}, "--hints"},
    };
    for (const auto& [args, part] : cases) {
        const auto run = RunTable(args, folder.Environment());
        EXPECT_EQ(run.exitCode, 2) << part;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
        EXPECT_EQ(run.err.rfind("morx-table: ", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        struct stat info;
        EXPECT_NE(stat(pdf.c_str(), &info), 0) << part;
    }
}

// How a path looks without following it: its type, for a link where it points, for a
// file its content.
std::string Look(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return "missing";
    if (S_ISLNK(info.st_mode)) return "link to " + std::filesystem::read_symlink(path).string();
    if (S_ISREG(info.st_mode)) return "file: " + ReadFile(path);
    if (S_ISDIR(info.st_mode)) return "directory";
    if (S_ISCHR(info.st_mode)) return "device";
    if (S_ISFIFO(info.st_mode)) return "fifo";
    return "other";
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

void ExpectOneLine(const test_support::TableRun& run, const std::string& start) {
    EXPECT_EQ(run.err.rfind(start, 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// The chart replaced whatever stood at the path: as root, a device node became a regular
// file. A path that holds anything but a regular file, or a link to anything but one, is
// now refused and left exactly as it was.
TEST(ChartCommand, PathsThatAreNotFilesAreRefusedAndLeftAlone) {
    const Folder folder;
    struct Case {
        std::string kind, reason;
        bool throughLink;
    };
    const Case cases[] = {
        {"device", "a device", false},       {"device", "a device", true},
        {"fifo", "a FIFO", false},           {"fifo", "a FIFO", true},
        {"directory", "a directory", false}, {"directory", "a directory", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + (c.throughLink ? " behind a link" : ""));
        const std::string path = folder.path + "/" + c.kind + (c.throughLink ? "-link" : "");
        const std::string target = folder.path + "/" + c.kind + (c.throughLink ? "-target" : "");
        bool made = false;
        if (c.kind == "device")
            made = mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;  // a full disk
        if (c.kind == "fifo") made = mkfifo(target.c_str(), 0666) == 0;
        if (c.kind == "directory") made = mkdir(target.c_str(), 0755) == 0;
        if (!made) {
            ASSERT_NE(geteuid(), 0u);  // only a device node needs root
            continue;
        }
        if (c.throughLink) {
            ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
        }
        const std::string before = Look(path), targetBefore = Look(target);
        const auto entries = Entries(folder.path);

        const auto run = RunTable({"--chart", path, "--node", "10"}, folder.Environment());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        ExpectOneLine(run, "morx-table: --chart: ");
        EXPECT_NE(run.err.find("'" + path + "'"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(Look(path), before);
        EXPECT_EQ(Look(target), targetBefore);
        EXPECT_EQ(Entries(folder.path), entries);  // nothing beside it either
    }
}

TEST(ChartCommand, ALinkToAFileIsWrittenThroughAndStaysALink) {
    const Folder folder;
    const std::string link = folder.path + "/chart.pdf", file = folder.path + "/kept.pdf";
    test_support::WriteText(file, "old chart");
    ASSERT_EQ(symlink("kept.pdf", link.c_str()), 0);
    const auto run = RunTable({"--chart", link, "--node", "10"}, folder.Environment());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Look(link), "link to kept.pdf");
    EXPECT_EQ(ReadFile(file).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(PageCount(file), 1);
    EXPECT_EQ(Entries(folder.path), (std::vector<std::string>{"chart.pdf", "kept.pdf"}));
}

// In /tmp, or any folder that everyone may write to and that has the sticky bit, another user
// could plant the chart's name as a link to a file of this user, which the chart then
// overwrote. Such a link is now refused, named, with exit code 1, and nothing is written; a
// link of this user there is followed as before.
TEST(ChartCommand, AnotherUsersLinkInASharedFolderIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to plant another user's link";
    const Folder folder;
    const std::string shared = folder.path + "/shared", victim = folder.path + "/victim";
    ASSERT_TRUE(std::filesystem::create_directory(shared));
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    for (const uid_t owner : {uid_t{65534}, geteuid()}) {
        SCOPED_TRACE(owner);
        test_support::WriteText(victim, "mine");
        const std::string link = shared + "/chart.pdf";
        std::filesystem::remove(link);
        ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), owner, owner), 0);
        const auto run = RunTable({"--chart", link, "--node", "10"}, folder.Environment());
        if (owner == geteuid()) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(ReadFile(victim).rfind("%PDF-", 0), 0u);
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err, "morx-table: --chart: will not write '" + link + "': '" + link +
                                   "' is another user's link in a shared folder with the sticky bit\n");
            EXPECT_EQ(ReadFile(victim), "mine");
        }
        EXPECT_EQ(Entries(shared), std::vector<std::string>{"chart.pdf"});
    }
}

// A leftover of a killed chart blocked every chart for a minute, and the message named the
// chart rather than the leftover. The next chart now goes on past it.
TEST(ChartCommand, ALeftoverOfAKilledChartIsRemovedByTheNext) {
    const Folder folder;
    const std::string pdf = folder.path + "/c.pdf";
    test_support::WriteText(pdf + ".saving", "left by a killed chart");
    const auto run = RunTable({"--chart", pdf, "--node", "10"}, folder.Environment());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(pdf).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(Entries(folder.path), std::vector<std::string>{"c.pdf"});
}

TEST(ChartCommand, DashWritesThePdfToStandardOutput) {
    const Folder folder;
    const std::string saved = folder.path + "/from-stdout.pdf";
    const auto run =
        RunTableWith({"--chart", "-", "--node", "10"}, test_support::StdoutTo(saved), folder.Environment());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadFile(saved).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(PageCount(saved), 1);
    EXPECT_EQ(Entries(folder.path), (std::vector<std::string>{"from-stdout.pdf"}));
    struct stat info;
    EXPECT_NE(stat("-", &info), 0);  // no file named "-" where it ran
}

// A failed write is reported with the file and the cause, exit code 1; the previous file
// stays as it was and no temporary file is left beside it. The file-size limit would have
// ended the program by a signal; a folder that takes no new file had the chart written in
// place, where a failure lost the old one.
TEST(ChartCommand, FailedWritesAreReportedAndKeepThePreviousFile) {
    const Folder folder;
    struct Case {
        std::string name, file;  // file: relative to the folder, "-" for standard output
        ChildSetup setup;
        std::string cause;
    };
    const uid_t nobody = 65534;
    const Case cases[] = {
        {"file-size limit", "old/chart.pdf", test_support::FileSizeLimit(1000), "File too large"},
        {"full disk, standard output", "-", test_support::StdoutTo("/dev/full"), "No space left on device"},
        {"missing folder", "missing/chart.pdf", ChildSetup{}, "No such file or directory"},
        {"folder that takes no new file", "locked/chart.pdf", test_support::AsUser(nobody),
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = c.file == "-" ? "-" : folder.path + "/" + c.file;
        const std::string sub = file == "-" ? "" : std::filesystem::path(file).parent_path().string();
        if (c.name != "missing folder" && !sub.empty()) {
            ASSERT_TRUE(std::filesystem::create_directory(sub));
            test_support::WriteText(file, "old chart");
            if (c.setup.user != 0) {
                if (geteuid() != 0) continue;  // needs root to run as another user
                ASSERT_EQ(chown(file.c_str(), c.setup.user, c.setup.user), 0);
                ASSERT_EQ(chmod(sub.c_str(), 0555), 0);
            }
        }
        const auto entries =
            sub.empty() || c.name == "missing folder" ? std::vector<std::string>{} : Entries(sub);

        std::vector<std::string> environment = folder.Environment();
        if (c.setup.user != 0) {  // the toolkit wants a runtime folder of the user's own
            ASSERT_EQ(chmod(folder.path.c_str(), 0755), 0);
            const std::string runtime = folder.path + "/runtime-" + std::to_string(c.setup.user);
            ASSERT_TRUE(std::filesystem::create_directory(runtime));
            ASSERT_EQ(chown(runtime.c_str(), c.setup.user, c.setup.user), 0);
            ASSERT_EQ(chmod(runtime.c_str(), 0700), 0);
            environment.back() = "XDG_RUNTIME_DIR=" + runtime;
        }
        const auto run = RunTableWith({"--chart", file, "--node", "10"}, c.setup, environment);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        ExpectOneLine(run, "morx-table: --chart: cannot write ");
        EXPECT_NE(run.err.find(file == "-" ? "standard output" : "'" + file + "'"), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find(c.cause), std::string::npos) << run.err;
        if (!entries.empty()) {
            EXPECT_EQ(ReadFile(file), "old chart");
            EXPECT_EQ(Entries(sub), entries);
        }
    }
}

// A name is bytes on Linux: "\xff\xfe" became two U+FFFD, another file, with exit code 0.
TEST(ChartCommand, NameThatIsNotUtf8IsWrittenUnderItsOwnBytes) {
    const Folder folder;
    const std::string pdf = folder.path + "/chart\xff\xfe.pdf";
    const auto run = RunTable({"--chart", pdf, "--node", "10"}, folder.Environment());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(pdf).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(Entries(folder.path), (std::vector<std::string>{"chart\xff\xfe.pdf"}));
    // Its failure names it with the bytes escaped.
    const std::string missing = folder.path + "/gone\xff/chart.pdf";
    const auto failed = RunTable({"--chart", missing, "--node", "10"}, folder.Environment());
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("'" + folder.path + "/gone\\xff/chart.pdf'"), std::string::npos) << failed.err;
}

// Started without standard output, "-" wrote the PDF into whatever descriptor 1 had become
// (the toolkit's event descriptor). Now it is an error; and a chart file is written whole
// whichever standard descriptors the program starts without.
TEST(ChartCommand, ClosedStandardDescriptorsGoToNoFile) {
    const Folder folder;
    const auto dash =
        RunTableWith({"--chart", "-", "--node", "10"}, test_support::WithClosed({1}), folder.Environment());
    EXPECT_EQ(dash.signal, 0);
    EXPECT_EQ(dash.exitCode, 1);
    EXPECT_EQ(dash.err,
              "morx-table: --chart: cannot write the chart to standard output: Bad file descriptor\n");

    const std::string pdf = folder.path + "/chart.pdf";
    for (const std::vector<int>& closed :
         {std::vector<int>{0, 1}, std::vector<int>{0, 1, 2}, std::vector<int>{2}}) {
        SCOPED_TRACE(closed.size());
        // Without its runtime folder the toolkit has a warning to give.
        const auto run = RunTableWith({"--chart", pdf, "--node", "10"}, test_support::WithClosed(closed),
                                      {"LC_ALL=C", "XDG_RUNTIME_DIR=/nonexistent"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadFile(pdf).rfind("%PDF-", 0), 0u);
        EXPECT_EQ(PageCount(pdf), 1);
        unlink(pdf.c_str());
    }
}

// A reader that stops early (`| head -c10`) ended the chart program by the broken pipe, and
// morx-table said it "did not end normally". It now ends quietly, as the table does.
TEST(ChartCommand, ClosedPipeEndsQuietly) {
    const Folder folder;
    test_support::ExpectQuietEndOnClosedPipe({"--chart", "-", "--node", "10"}, folder.Environment());
}

}  // namespace
}  // namespace morx
