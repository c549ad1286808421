#pragma once
// The language file format, shared by the program and the build tool.
//
// Comma-separated lines; a field with a comma, a double quote or a leading or
// trailing blank is quoted, its quotes doubled; fields are never trimmed (text
// between a closing quote and the next comma is dropped). Line 1
// is the header ("Key,Comment,Default,<language names>"), then one row per key,
// and the last non-empty line is the checksum row "---,FCS,<8 hex digits>".
//
// Checksum: CRC-32 (reflected polynomial 0xEDB88320), register started at
// 0xFFFFFFFF and carried from line to line over the bytes of every line before
// the checksum row, without line ends (UTF-8 byte-order marks at the start of the
// file are not counted: the reader and the assembler both drop them); the final register is XORed with 0xFFFFFFFF and
// written as eight upper-case hex digits (compared case-insensitively). The text "NOCHECK" in place of the digits
// switches the check off.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::uint32_t kLngCrcStart = 0xFFFFFFFFu;
inline constexpr std::string_view kLngNoCheckMarker = "NOCHECK";
inline constexpr std::string_view kLngChecksumKey = "---";
inline constexpr std::string_view kLngChecksumComment = "FCS";

// The CRC-32 register (reflected polynomial 0xEDB88320) carried through the bytes.
// Crc32UpdatePortable is the table code; Crc32Update gives the same register, by
// carry-less multiplication where the processor has it.
std::uint32_t Crc32Update(std::uint32_t reg, std::string_view bytes);
std::uint32_t Crc32UpdatePortable(std::uint32_t reg, std::string_view bytes);

std::vector<std::string> SplitCsvLine(std::string_view line);
std::string JoinCsvLine(const std::vector<std::string> &fields);

enum class LngChecksum { Valid, Disabled, Missing, Wrong };

struct LngLines {
    // Every line before the checksum row, concatenated without line ends: the
    // bytes the checksum covers, in one piece.
    std::string text;
    struct Ref {
        std::uint32_t offset;
        std::uint32_t length;
    };
    std::vector<Ref> lines;
    int checksumLine = -1;    // index of the checksum row among all lines, -1 when absent
    std::string checksumText; // the row's third field

    std::string_view Line(std::size_t i) const
    {
        return std::string_view(text).substr(lines[i].offset, lines[i].length);
    }
};

// Splits a whole file (leading byte-order marks removed) into its content lines and its checksum row.
// Lines end with LF or CR LF; a file without any LF has CR line ends.
LngLines SplitLngFile(std::string_view text);
std::uint32_t LngChecksumOf(const std::vector<std::string_view> &lines);
std::string LngChecksumHex(std::uint32_t crc);
LngChecksum CheckLngChecksum(const LngLines &file);

// The file text: the lines, then the checksum row over them, CR LF line ends.
std::string BuildLngFile(const std::vector<std::string> &lines);
