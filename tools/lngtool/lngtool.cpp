// Builds and repairs the language file.
//   lngtool assemble OUT.lng FRAGMENT.csv...   header from _header.csv, rows from the
//                                              other fragments (by file name), checksum row
//   lngtool fix FILE.lng                       recomputes the checksum row of an edited file
//   lngtool check FILE.lng                     exit 0 when the checksum row is valid
#include "LngAssembler.h"
#include "platform/base/Files.h"
#include "platform/base/LngCodec.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string kHeaderFragment = "_header.csv";

// Only '/' separates: "lang/_header.csv" gives "_header.csv", and a path without a slash comes
// back whole.
std::string BaseName(const std::string &path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returns the exit status of a failure, so that a command can print and leave in one statement.
int Error(const std::string &text)
{
    std::fprintf(stderr, "lngtool: %s\n", text.c_str());
    return 1;
}

bool ReadText(const std::string &path, std::string &text) { return ReadWholeFile(path, text) == ReadResult::Ok; }

// Prints the assembler's messages as they come; passes on the step's outcome.
bool Report(TLngAssembler &assembler, bool ok)
{
    // The step ran while the arguments were evaluated, so its messages are already waiting here,
    // also when it succeeded with refused rows.
    for (const std::string &message : assembler.TakeMessages())
        Error(message);
    return ok;
}

// The list is taken by value because the header is removed from it and the rest is sorted.
int Assemble(const std::string &out, std::vector<std::string> fragments)
{
    auto header = std::find_if(fragments.begin(), fragments.end(),
                               [](const std::string &f) { return BaseName(f) == kHeaderFragment; });
    if (header == fragments.end())
        return Error("no " + kHeaderFragment + " among the fragments");
    // Copied first, since the erase invalidates the iterator.
    std::string headerPath = *header;
    fragments.erase(header);
    // Row order follows the file names, not the folders or the argument order: "b/10.csv" comes
    // before "a/20.csv".
    std::sort(fragments.begin(), fragments.end(),
              [](const std::string &a, const std::string &b) { return BaseName(a) < BaseName(b); });

    std::string text;
    if (!ReadText(headerPath, text))
        return Error("cannot read " + headerPath);
    TLngAssembler assembler;
    if (!Report(assembler, assembler.SetHeader(headerPath, text)))
        return 1;
    // The text buffer can be reused for each fragment because the assembler stores its own copies
    // of the lines.
    for (const std::string &frag : fragments) {
        if (!ReadText(frag, text))
            return Error("cannot read " + frag);
        if (!Report(assembler, assembler.AddFragment(frag, text)))
            return 1;
    }
    // Refused rows do not end the loop, so one run reports those of all fragments; here they stop
    // the build before OUT is written.
    if (assembler.Errors())
        return 1;
    std::string err;
    if (!WriteFileAtomic(out, BuildLngFile(assembler.Lines()), &err))
        return Error(err);
    return 0;
}

int Fix(const std::string &path)
{
    std::string text;
    if (!ReadText(path, text))
        return Error("cannot read " + path);
    LngLines file = SplitLngFile(text);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < file.lines.size(); ++i)
        lines.emplace_back(file.Line(i));
    std::string err;
    // Replaces the file that was read. The old checksum is not compared first, so a file that is
    // already valid is written again too.
    if (!WriteFileAtomic(path, BuildLngFile(lines), &err))
        return Error(err);
    return 0;
}

int Check(const std::string &path)
{
    std::string text;
    if (!ReadText(path, text))
        return Error("cannot read " + path);
    // A switched-off check counts as success like a valid one, and only the printed word tells
    // them apart; the other two results exit with 1.
    switch (CheckLngChecksum(SplitLngFile(text))) {
    case LngChecksum::Valid: std::puts("valid"); return 0;
    case LngChecksum::Disabled: std::puts("check switched off"); return 0;
    case LngChecksum::Missing: return Error(path + ": no checksum row");
    case LngChecksum::Wrong: return Error(path + ": wrong checksum");
    }
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // OUT alone is enough to get in here; Assemble then reports the absent header fragment. The
    // other commands take exactly one file.
    if (args.size() >= 2 && args[0] == "assemble")
        return Assemble(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (args.size() == 2 && args[0] == "fix")
        return Fix(args[1]);
    if (args.size() == 2 && args[0] == "check")
        return Check(args[1]);
    std::fprintf(stderr,
                 "usage: lngtool assemble OUT FRAGMENT...\n       lngtool fix FILE\n       lngtool check FILE\n");
    // Wrong usage gives 2, which a script can tell from the 1 of a failed command.
    return 2;
}
