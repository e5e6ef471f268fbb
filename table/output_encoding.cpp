#include "output_encoding.h"

#include <array>
#include <map>

#include "calc/utf8_text.h"

namespace morx::table {

namespace {

using UpperHalf = std::array<char16_t, 128>;

// The characters of bytes 0x80 to 0xFF (0: the byte is unassigned), as the Unicode
// Consortium's mapping tables give them (VENDORS/MICSFT/WINDOWS/CP1251.TXT, VENDORS/MICSFT/PC/CP866.TXT).
constexpr UpperHalf kCp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr UpperHalf kCp866 = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429,
    0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436,
    0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407,
    0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// Character to byte, for the upper half of a code page.
using ByteOf = std::map<char32_t, char>;

ByteOf Reversed(const UpperHalf& upper) {
    ByteOf bytes;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        if (upper[i] != 0) bytes.emplace(upper[i], static_cast<char>(0x80 + i));
    }
    return bytes;
}

// For a character that the code page lacks: the ASCII character that reads the same in what
// the program prints (the sizes "40×80×18", which --find also takes with "x"; a minus sign),
// else "?".
char LookAlike(char32_t character) {
    switch (character) {
        case U'\u00D7':  // multiplication sign
            return 'x';
        case U'\u2212':  // minus sign
            return '-';
        default:
            return '?';
    }
}

std::string InCodePage(std::string_view utf8, const ByteOf& upper) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Character decoded = DecodeUtf8At(utf8, at);
        if (decoded.length == 0) {
            out += '?';
            ++at;
            continue;
        }
        if (decoded.character < 0x80) {
            out += static_cast<char>(decoded.character);
        } else {
            const auto byte = upper.find(decoded.character);
            out += byte != upper.end() ? byte->second : LookAlike(decoded.character);
        }
        at += decoded.length;
    }
    return out;
}

}  // namespace

std::optional<OutputEncoding> OutputEncodingNamed(std::string_view name) {
    if (name == "utf-8") return OutputEncoding::Utf8;
    if (name == "utf-8-bom") return OutputEncoding::Utf8Bom;
    if (name == "cp1251") return OutputEncoding::Cp1251;
    if (name == "cp866") return OutputEncoding::Cp866;
    return std::nullopt;
}

std::string_view EncodingLead(OutputEncoding encoding) {
    return encoding == OutputEncoding::Utf8Bom ? "\xEF\xBB\xBF" : "";
}

std::size_t WholeCharacters(std::string_view utf8) {
    // A lead byte within the last three bytes whose sequence runs past the end.
    for (std::size_t back = 1; back <= 3 && back <= utf8.size(); ++back) {
        const auto byte = static_cast<unsigned char>(utf8[utf8.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? utf8.size() - back : utf8.size();
    }
    return utf8.size();
}

std::string Encoded(std::string_view utf8, OutputEncoding encoding) {
    switch (encoding) {
        case OutputEncoding::Cp1251: {
            static const ByteOf cp1251 = Reversed(kCp1251);
            return InCodePage(utf8, cp1251);
        }
        case OutputEncoding::Cp866: {
            static const ByteOf cp866 = Reversed(kCp866);
            return InCodePage(utf8, cp866);
        }
        case OutputEncoding::Utf8:
        case OutputEncoding::Utf8Bom:
            break;
    }
    return std::string(utf8);
}

}  // namespace morx::table
