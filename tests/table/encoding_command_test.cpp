// morx-table --encoding: the same text in every encoding, read back by the C library's own
// converter (iconv), and the options that do not go with it.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "run_table.h"

namespace morx {
namespace {

using test_support::RunTable;

// `bytes` in the code page `from`, as UTF-8.
std::string ToUtf8(const std::string& bytes, const char* from) {
    iconv_t converter = iconv_open("UTF-8", from);
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1)) << from;
    std::string in = bytes, out(bytes.size() * 4, '\0');
    char* inAt = in.data();
    char* outAt = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    EXPECT_NE(iconv(converter, &inAt, &inLeft, &outAt, &outLeft), static_cast<std::size_t>(-1)) << from;
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}

// The text with the characters that neither code page has (the sizes' "×", the minus sign)
// as the ASCII characters that stand for them there.
std::string WithLookAlikes(std::string text) {
    for (const auto& [character, lookAlike] :
         {std::pair<std::string, std::string>{"\u00d7", "x"}, {"\u2212", "-"}}) {
        for (std::size_t at; (at = text.find(character)) != std::string::npos;)
            text.replace(at, character.size(), lookAlike);
    }
    return text;
}

// Every text output, in every encoding, reads back as the UTF-8 one: the whole catalogue runs
// far past the output buffer, so characters cut at its end are among them.
TEST(EncodingCommand, EveryEncodingReadsBackAsTheUtf8Text) {
    const std::vector<std::vector<std::string>> outputs = {
        {"--all", "--designations"},
        {"--all", "--values"},
        {"--node", "10", "--d", "+-5"},
        {"--find", "40x80"},
        {"--help"},
    };
    const std::pair<const char*, const char*> encodings[] = {{"cp1251", "CP1251"}, {"cp866", "CP866"}};
    for (const auto& args : outputs) {
        const auto utf8 = RunTable(args);
        ASSERT_EQ(utf8.exitCode, 0) << args[0];
        ASSERT_NE(utf8.out.find("\xd0"), std::string::npos) << args[0];  // has Russian text
        {
            auto withOption = args;
            withOption.insert(withOption.end(), {"--encoding", "utf-8"});
            EXPECT_EQ(RunTable(withOption).out, utf8.out) << args[0];
            withOption.back() = "utf-8-bom";
            EXPECT_EQ(RunTable(withOption).out, "\xEF\xBB\xBF" + utf8.out) << args[0];
        }
        for (const auto& [name, iconvName] : encodings) {
            auto withOption = args;
            withOption.insert(withOption.end(), {"--encoding", name});
            const auto run = RunTable(withOption);
            EXPECT_EQ(run.exitCode, 0) << name << run.err;
            EXPECT_EQ(ToUtf8(run.out, iconvName), WithLookAlikes(utf8.out)) << args[0] << " " << name;
        }
    }
}

// What the code pages lack prints as "?", as Windows writes it: here the separator.
TEST(EncodingCommand, ACharacterTheCodePageLacksPrintsAsAQuestionMark) {
    const auto utf8 = RunTable({"--node", "10", "--d", "40", "--separator", "\u066b"});
    const auto run = RunTable({"--node", "10", "--d", "40", "--separator", "\u066b", "--encoding", "cp866"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string expected = utf8.out;
    for (std::size_t at; (at = expected.find("\u066b")) != std::string::npos;) expected.replace(at, 2, "?");
    EXPECT_EQ(ToUtf8(run.out, "CP866"), expected);
}

TEST(EncodingCommand, BadEncodingsAreUsageErrors) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--all", "--encoding", "koi8-r"},
         "morx-table: --encoding: 'koi8-r' is none of utf-8, utf-8-bom, cp1251, cp866\n"},
        {{"--all", "--encoding", "UTF-8"},
         "morx-table: --encoding: 'UTF-8' is none of utf-8, utf-8-bom, cp1251, cp866\n"},
        {{"--all", "--encoding"}, "morx-table: --encoding: a value is missing\n"},
        {{"--all", "--encoding", "cp866", "--encoding", "cp866"}, "morx-table: --encoding: given twice\n"},
        {{"--node", "10", "--chart", "t.pdf", "--encoding", "cp866"},
         "morx-table: --encoding: the chart is a PDF and has no text encoding\n"},
    };
    for (const auto& [args, err] : cases) {
        const auto run = RunTable(args);
        EXPECT_EQ(run.exitCode, 2) << err;
        EXPECT_EQ(run.out, "") << err;
        EXPECT_EQ(run.err, err);
    }
}

}  // namespace
}  // namespace morx
