// Every language key the code passes as a literal must be in the assembled
// Language.lng, with a text in the Default column and in each of the three languages.
#include "SrcBA/LanguageTable.h"

#include "platform/base/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <vector>

namespace {

std::string Unescape(const std::string &s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char c = s[++i];
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
    return out;
}

// Lines that are comments as a whole: their examples are no keys.
std::string WithoutCommentLines(const std::string &text)
{
    static const std::regex comment(R"re((^|\n)[ \t]*//[^\n]*)re");
    return std::regex_replace(text, comment, "$1");
}

// Keys passed to GetLngText/GetLngTextLines, and the keys that data-item
// tables and folder kinds look up when they are built: the description key
// of a row ({"KEY", "Description key", DIT_...), a LngDefault("key"), a row
// family's Family("key") and a CaptionKey = "key".
std::vector<std::string> KeysIn(const std::string &source)
{
    static const std::regex call(
        R"re(GetLngText(?:Lines)?\s*\(\s*"((?:[^"\\]|\\.)*)"\s*\)|\{\s*"(?:[^"\\]|\\.)*"\s*,\s*"((?:[^"\\]|\\.)*)"\s*,\s*DIT_|LngDefault\s*\(\s*"((?:[^"\\]|\\.)*)"\s*\)|CaptionKey\s*=\s*"((?:[^"\\]|\\.)+)"|Family\s*\(\s*"((?:[^"\\]|\\.)*)"\s*\))re");
    const std::string text = WithoutCommentLines(source);
    std::vector<std::string> keys;
    for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m)
        for (size_t group = 1; group <= 5; ++group)
            if ((*m)[group].matched)
                keys.push_back(Unescape((*m)[group]));
    return keys;
}

// A row key of a repeated block stands for its flanks: "#" is the digit 1 to 4. One
// with the block's prefix "$" is not known here; the golden row tables show every
// description and default the built tables hold.
std::vector<std::string> Expanded(const std::string &key)
{
    if (key.find('$') != std::string::npos)
        return {};
    if (key.find('#') == std::string::npos)
        return {key};
    std::vector<std::string> keys;
    for (char digit = '1'; digit <= '4'; ++digit) {
        std::string k = key;
        for (char &c : k)
            if (c == '#')
                c = digit;
        keys.push_back(k);
    }
    return keys;
}

// key -> first file that uses it
std::map<std::string, std::string> KeysUsedInSources()
{
    std::map<std::string, std::string> keys;
    for (const auto &e : std::filesystem::recursive_directory_iterator(std::string(SONITUS_SOURCE_DIR) + "/src")) {
        std::string ext = e.path().extension();
        std::string text;
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h") || ReadWholeFile(e.path(), text) != ReadResult::Ok)
            continue;
        for (const std::string &key : KeysIn(text))
            for (const std::string &k : Expanded(key))
                keys.emplace(k, e.path().string());
    }
    return keys;
}

TEST(LanguageKeys, ExtractorFindsLiteralKeys)
{
    std::string code =
        "a = GetLngText(\"Remarks_Infos\");\n"
        "b = GetLngTextLines( \"MSGBOX_Accept_new_data\" ) + GetLngText(\"Invalid input! (Minimum = \");\n"
        "c = GetLngText(\"say \\\"hi\\\"\"); d = GetLngText(key); e = GetLngText(\"a\" \"b\");";
    EXPECT_EQ(KeysIn(code), (std::vector<std::string>{"Remarks_Infos", "MSGBOX_Accept_new_data",
                                                      "Invalid input! (Minimum = ", "say \"hi\""}));

    std::string table = "const Def kRows[] = {\n"
                        "    {\"NAME\", \"HTW: Name\", DIT_TEXT, LngDefault(\"HTW\"), \"?\", \"?\", &T::NAME},\n"
                        "    {\"V1\", \"HTW: Volume 1\", DIT_DECIMAL, \"0.0\", \"0.0\", \"9999.9\", &T::V1},\n"
                        "//  {\"X\", \"in a comment\", DIT_TEXT, LngDefault(\"nor this\")},\n"
                        "};\n"
                        "kind.CaptionKey = \"DOUBLE WALL\"; std::string url = \"https://a.b\"; GetLngText(\"k\");";
    EXPECT_EQ(KeysIn(table), (std::vector<std::string>{"HTW: Name", "HTW", "HTW: Volume 1", "DOUBLE WALL", "k"}));
}

TEST(LanguageKeys, EveryKeyUsedHasItsTexts)
{
    std::string text;
    ASSERT_EQ(ReadWholeFile(std::string(SONITUS_BIN_DIR) + "/Language.lng", text), ReadResult::Ok);
    TLanguageTable table;
    ASSERT_EQ(table.Parse(text), LngLoadStatus::Ok);

    std::map<std::string, std::string> keys = KeysUsedInSources();
    for (const auto &[key, file] : keys) {
        if (!table.HasKey(key)) {
            ADD_FAILURE() << "key \"" << key << "\" (" << file << ") is not in data/lng";
            continue;
        }
        for (size_t col = 2; col <= 5; ++col)
            EXPECT_FALSE(table.Field(key, col).empty()) << "key \"" << key << "\" has no text in column " << col;
    }
}

} // namespace
