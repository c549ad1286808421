#pragma once
// Reading and writing a catalogue file as text lines in the encoding it was found in.
#include "platform/base/Files.h"

#include <string>
#include <vector>

namespace catalogues {

enum class TextEncoding {
    Ansi, // 8-bit, no byte-order mark: Windows-1252 (German and French texts)
    Utf8, // valid UTF-8 without byte-order mark, written back without one
    Utf8Bom,
    Utf16LE, // with byte-order mark
    Utf16BE, // with byte-order mark
};

struct TextLines {
    std::vector<std::string> Lines; // UTF-8
    TextEncoding Encoding = TextEncoding::Ansi;
    // A file of two encodings (an 8-bit file with lines an editor added in UTF-8, or
    // the reverse): the 0-based lines not in the file's own encoding. Each line is
    // decoded in its own; writing gives the whole file the file's encoding.
    std::vector<int> MixedLines;
};

// Decodes a file image; lines end at CR LF, LF or CR.
TextLines DecodeText(const std::string &bytes);

// Every line followed by CR LF, in the given encoding. An 8-bit file that receives
// a character Windows-1252 cannot hold is written as UTF-8 with byte-order mark
// instead (encoding is updated), so no text is lost and the reader still knows it.
std::string EncodeText(const std::vector<std::string> &lines, TextEncoding &encoding);

// False when the file does not exist, is no regular file or cannot be read.
bool ReadTextFile(const std::string &path, TextLines &out);

// Writes through a temporary file in the same folder and renames it over the
// target (a symbolic link keeps pointing at the written file). False on any error,
// with errno saying why; the previous file is then untouched.
bool WriteTextFile(const std::string &path, const std::vector<std::string> &lines, TextEncoding &encoding);

} // namespace catalogues
