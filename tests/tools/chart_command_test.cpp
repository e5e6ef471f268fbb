// morx-table --chart as a process: the PDF it writes and the errors it reports.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "run_table.h"

namespace morx {
namespace {

using test_support::ReadFile;
using test_support::RunTable;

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
        {{"--chart", folder.path + "/missing/chart.pdf", "--node", "10"}, "cannot write"},
        {{"--chart", folder.path, "--node", "10"}, "cannot write"},  // a folder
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

}  // namespace
}  // namespace morx
