// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/bad_data_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>

namespace darvelio::testing {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The mark and the code units, unchecked, so that surrogates can stand alone.
std::string Utf16(bool bigEndian, std::u16string_view units)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// A file of the given bytes that loads to the given lines.
BadDataFile Small(const char* name, std::string bytes, std::vector<std::string> lines)
{
    std::sort(lines.begin(), lines.end());
    return {name, Placement::Content, [bytes] { return bytes; }, [lines] { return lines; }};
}

// A file that can't be opened; what it holds would load if it could.
BadDataFile Failing(const char* name, Placement placement, int error)
{
    return {name, placement, [] { return std::string("Haus ;domo\n"); }, [] { return std::vector<std::string>(); },
            error};
}

// One line of 100 MiB: a headword of the letters a to z over and over, then a short
// translation, and lineEnd.
constexpr std::size_t kHugeLineLength = std::size_t{100} << 20;
constexpr std::string_view kHugeLineTranslation = " ;Riesenwort";

std::string HugeLine(std::string_view lineEnd)
{
    std::string line = "abcdefghijklmnopqrstuvwxyz";
    line.reserve(kHugeLineLength + lineEnd.size());
    const std::size_t headwordLength = kHugeLineLength - kHugeLineTranslation.size();
    while (line.size() < headwordLength)
        line.append(line, 0, std::min(line.size(), headwordLength - line.size()));
    return line.append(kHugeLineTranslation).append(lineEnd);
}

// Three million lines "0000000 ;000000" to "2999999 ;999999": the number, then its last
// six digits. Of one length and only digits, they sort as they do byte by byte, in
// every locale. The file holds them in a scrambled order: line k holds number k * 7919
// modulo the count, which visits every number once.
constexpr std::uint32_t kManyLines = 3'000'000;
constexpr std::size_t kNumberedLineLength = 15;

void AppendNumberedLine(std::string& out, std::uint32_t number)
{
    char line[kNumberedLineLength] = {'0', '0', '0', '0', '0', '0', '0', ' ', ';'};
    for (int digit = 6; digit >= 0; --digit, number /= 10)
        line[digit] = static_cast<char>('0' + number % 10);
    std::copy(line + 1, line + 7, line + 9);
    out.append(line, kNumberedLineLength);
}

std::string ManyLinesFile()
{
    std::string bytes;
    bytes.reserve(kManyLines * (kNumberedLineLength + 1));
    for (std::uint64_t k = 0; k < kManyLines; ++k) {
        AppendNumberedLine(bytes, static_cast<std::uint32_t>(k * 7919 % kManyLines));
        bytes += '\n';
    }
    return bytes;
}

std::vector<std::string> ManyLines()
{
    std::vector<std::string> lines(kManyLines);
    for (std::uint32_t number = 0; number < kManyLines; ++number)
        AppendNumberedLine(lines[number], number);
    return lines;
}

std::vector<BadDataFile> AllCases()
{
    using namespace std::string_literals;
    const std::string fffd = kReplacement;
    return {
        Failing("missing file", Placement::Missing, ENOENT),
        Failing("a directory in place of the file", Placement::Directory, EISDIR),
        Failing("a file without read permission", Placement::Unreadable, EACCES),
        Failing("a named pipe in place of the file", Placement::Pipe, EINVAL),
        Failing("a link to an endless device", Placement::DeviceLink, EINVAL),
        Small("empty file", "", {}),
        Small("only the UTF-8 mark", "\xEF\xBB\xBF", {}),
        Small("only the UTF-16 little-endian mark", "\xFF\xFE", {}),
        Small("only the UTF-16 big-endian mark", "\xFE\xFF", {}),
        Small("UTF-16 little-endian with an odd final byte", Utf16(false, u"Haus ;domo\nHund ;hund") + "o",
              {"Haus ;domo", "Hund ;hund" + fffd}),
        Small("UTF-16 big-endian with an odd final byte", Utf16(true, u"Haus ;domo\nHund ;hund") + "o",
              {"Haus ;domo", "Hund ;hund" + fffd}),
        Small("UTF-16 ending in a high surrogate", Utf16(false, u"Haus ;domo\nHund ;\xD83D"),
              {"Haus ;domo", "Hund ;" + fffd}),
        Small("UTF-16 with a low surrogate alone", Utf16(true, u"Haus ;\xDE00" u"domo\n\xDE00 ;x\n"),
              {"Haus ;" + fffd + "domo", fffd + " ;x"}),
        Small("UTF-16 with a high surrogate before a non-surrogate",
              Utf16(false, u"\xD83D" u"x ;y\n\xD83D\xDE00 ;ridetulo\n"), {fffd + "x ;y", "\xF0\x9F\x98\x80 ;ridetulo"}),
        Small("stray UTF-8 continuation bytes", "\x80\xBF ;Haus\nHa\x80us ;do\xBFmo\n",
              {"\x80\xBF ;Haus", "Ha\x80us ;do\xBFmo"}),
        Small("overlong UTF-8 sequences", "\xC0\xAF ;Schrägstrich\n\xE0\x80\xAF ;x\n\xC1\xBF ;y\n",
              {"\xC0\xAF ;Schrägstrich", "\xE0\x80\xAF ;x", "\xC1\xBF ;y"}),
        Small("truncated UTF-8 sequences", "\xE2\x82 ;Euro\nHund ;hund\xF0\x9F\x98",
              {"\xE2\x82 ;Euro", "Hund ;hund\xF0\x9F\x98"}),
        Small("bytes FE FF in the middle", "Haus ;domo\nHund ;hun\xFE\xFF" "do\n",
              {"Haus ;domo", "Hund ;hun\xFE\xFF" "do"}),
        Small("NUL bytes inside lines", "Ha\0us ;do\0mo\n\0 ;\0\nHund ;hundo\n"s,
              {"Ha\0us ;do\0mo"s, "\0 ;\0"s, "Hund ;hundo"}),
        {"one line of 100 MiB", Placement::Content, [] { return HugeLine("\n"); },
         [] { return std::vector<std::string>{HugeLine("")}; }, 0, true},
        {"three million lines", Placement::Content, ManyLinesFile, ManyLines, 0, true},
    };
}

}  // namespace

const std::vector<BadDataFile>& BadDataFiles()
{
    static const std::vector<BadDataFile> cases = AllCases();
    return cases;
}

std::string PlaceFile(const BadDataFile& file, const TempDirectory& directory, const std::string& fileName)
{
    const std::filesystem::path path = directory.Path() / fileName;
    switch (file.placement) {
    case Placement::Content:
        directory.Write(fileName, file.bytes());
        break;
    case Placement::Missing:
        break;
    case Placement::Directory:
        std::filesystem::create_directory(path);
        break;
    case Placement::Unreadable:
        directory.Write(fileName, file.bytes());
        std::filesystem::permissions(path, std::filesystem::perms::none);
        break;
    case Placement::Pipe:
        mkfifo(path.c_str(), 0644);
        break;
    case Placement::DeviceLink:
        std::filesystem::create_symlink("/dev/zero", path);
        break;
    }
    return path.string();
}

std::vector<std::string_view> InByteOrder(std::vector<std::string_view> lines)
{
    // A sorted list of lines that sort alike by bytes and by collation is in order already.
    if (!std::is_sorted(lines.begin(), lines.end()))
        std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace darvelio::testing
