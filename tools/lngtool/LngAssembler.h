#pragma once
// The language table's assembler apart from its files, so that the tool and the
// fuzz target build tables the same way: the header fragment's first line, then
// the checked rows of the module fragments in the order they are added.
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TLngAssembler {
public:
    // False when the header fragment gives no header row the program takes.
    bool SetHeader(const std::string &name, std::string_view text);
    // Takes the fragment's rows; false when the whole fragment is refused (not
    // UTF-8): the table cannot be built then. A refused row only counts as an error.
    bool AddFragment(const std::string &name, std::string_view text);

    // Header row and rows; a table only when Errors() is 0.
    const std::vector<std::string> &Lines() const { return lines_; }
    int Errors() const { return errors_; }
    // The messages since the last call ("<name>:<line>: why" for a row).
    std::vector<std::string> TakeMessages();

private:
    std::vector<std::string> lines_;
    std::set<std::string, std::less<>> keys_;
    std::vector<std::string> messages_;
    std::size_t columns_ = 0;
    int errors_ = 0;

    bool Refuse(std::string message);
};
