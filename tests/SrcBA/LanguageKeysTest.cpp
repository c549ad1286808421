// Every language key the code passes as a literal must be in the assembled
// Language.lng, with a text in the Default column and in each of the three languages;
// a text with line breaks is read with GetLngTextLines; German (Germany) keeps "ß".
#include "SrcBA/LanguageTable.h"

#include "platform/base/Files.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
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
// family's Family("key"), a CaptionKey = "key" and a key in a table, LngKey("key").
std::vector<std::string> KeysIn(const std::string &source)
{
    static const std::regex call(
        R"re(GetLngText(?:Lines)?\s*\(\s*"((?:[^"\\]|\\.)*)"\s*\)|\{\s*"(?:[^"\\]|\\.)*"\s*,\s*"((?:[^"\\]|\\.)*)"\s*,\s*DIT_|LngDefault\s*\(\s*"((?:[^"\\]|\\.)*)"\s*\)|CaptionKey\s*=\s*"((?:[^"\\]|\\.)+)"|Family\s*\(\s*"((?:[^"\\]|\\.)*)"\s*\)|LngKey\s*\(\s*"((?:[^"\\]|\\.)*)"\s*\))re");
    const std::string text = WithoutCommentLines(source);
    std::vector<std::string> keys;
    for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m)
        for (size_t group = 1; group <= 6; ++group)
            if ((*m)[group].matched)
                keys.push_back(Unescape((*m)[group]));
    return keys;
}

// The literal keys inside the argument of every single-line GetLngText call (not
// GetLngTextLines), also those of a choice such as GetLngText(a ? "K1" : "K2").
std::vector<std::string> SingleLineKeysIn(const std::string &source)
{
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    static const std::regex call(R"re(\bGetLngText\s*\()re");
    const std::string text = WithoutCommentLines(source);
    std::vector<std::string> keys;
    for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
        // The argument runs to the parenthesis that closes the call; brackets in literals do not count.
        size_t i = size_t(m->position() + m->length());
        const size_t from = i;
        int depth = 1;
        for (; i < text.size() && depth > 0; ++i) {
            if (text[i] == '"') {
                for (++i; i < text.size() && text[i] != '"'; ++i)
                    if (text[i] == '\\')
                        ++i;
            } else if (text[i] == '(') {
                ++depth;
            } else if (text[i] == ')') {
                --depth;
            }
        }
        const std::string argument = text.substr(from, i - from);
        for (std::sregex_iterator k(argument.begin(), argument.end(), literal); k != end; ++k)
            keys.push_back(Unescape((*k)[1]));
    }
    return keys;
}

bool LoadShippedTable(TLanguageTable &table)
{
    std::string text;
    return ReadWholeFile(std::string(SONITUS_BIN_DIR) + "/Language.lng", text) == ReadResult::Ok &&
           table.Parse(text) == LngLoadStatus::Ok;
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

// path -> text of every C++ source and header in src
std::map<std::string, std::string> Sources()
{
    std::map<std::string, std::string> sources;
    for (const auto &e : std::filesystem::recursive_directory_iterator(std::string(SONITUS_SOURCE_DIR) + "/src")) {
        std::string ext = e.path().extension();
        std::string text;
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h") && ReadWholeFile(e.path(), text) == ReadResult::Ok)
            sources.emplace(e.path().string(), std::move(text));
    }
    return sources;
}

// key -> first file that uses it
std::map<std::string, std::string> KeysUsedInSources()
{
    std::map<std::string, std::string> keys;
    for (const auto &[path, text] : Sources())
        for (const std::string &key : KeysIn(text))
            for (const std::string &k : Expanded(key))
                keys.emplace(k, path);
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
                        "kind.CaptionKey = \"DOUBLE WALL\"; std::string url = \"https://a.b\"; GetLngText(\"k\");\n"
                        "const Row kLines[] = {{RemarkError, LngKey(\"HTW_mTr1\")}, {2, \"not a key\"}};";
    EXPECT_EQ(KeysIn(table),
              (std::vector<std::string>{"HTW: Name", "HTW", "HTW: Volume 1", "DOUBLE WALL", "k", "HTW_mTr1"}));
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

TEST(LanguageKeys, SingleLineExtractorFindsEveryLiteralOfTheCall)
{
    std::string code = "a = GetLngText(\"A\") + GetLngTextLines(\"B\");\n"
                       "b = GetLngText(cavity ? \"C\" : \"D(\"); c = GetLngText(Key(\"E\")) + \"F\";\n"
                       "// GetLngText(\"G\")\n"
                       "d = MyGetLngText(\"H\"); e = GetLngText(key);";
    EXPECT_EQ(SingleLineKeysIn(code), (std::vector<std::string>{"A", "C", "D(", "E"}));
}

// A text with escaped line breaks shown through GetLngText would show the four
// characters \r\n instead of a new line.
TEST(LanguageKeys, KeysWithLineBreaksAreReadWithGetLngTextLines)
{
    TLanguageTable table;
    ASSERT_TRUE(LoadShippedTable(table));
    // Keys whose caller wants the escaped text as it is (it splits the lines itself); none so far.
    const std::set<std::string> singleLineWanted;

    std::set<std::string> withBreaks;
    for (const std::string &key : table.Keys())
        for (size_t col = 2; col <= 5; ++col)
            if (table.Field(key, col).find("\\r\\n") != std::string_view::npos)
                withBreaks.insert(key);
    ASSERT_FALSE(withBreaks.empty());

    const std::map<std::string, std::string> sources = Sources();
    ASSERT_FALSE(sources.empty());
    for (const auto &[path, text] : sources)
        for (const std::string &key : SingleLineKeysIn(text))
            EXPECT_TRUE(!withBreaks.count(key) || singleLineWanted.count(key))
                << "key \"" << key << "\" has line breaks but " << path << " reads it with GetLngText";
}

// German (Germany) writes "ß" where the Swiss column writes "ss", and the Default column holds the
// German (Germany) texts: neither of the two is the other with its "ß" turned into "ss".
TEST(LanguageKeys, GermanTextsKeepTheSharpS)
{
    TLanguageTable table;
    ASSERT_TRUE(LoadShippedTable(table));
    const std::string sharpS = "\xC3\x9F";
    const auto swissSpelling = [&](std::string_view text) {
        std::string swiss(text);
        for (size_t at; (at = swiss.find(sharpS)) != std::string::npos;)
            swiss.replace(at, sharpS.size(), "ss");
        return swiss;
    };
    size_t withSharpS = 0;
    for (const std::string &key : table.Keys()) {
        const std::string_view def = table.Field(key, 2), germany = table.Field(key, 3);
        if (def.find(sharpS) != std::string_view::npos) {
            ++withSharpS;
            EXPECT_NE(germany, swissSpelling(def))
                << "key \"" << key << "\": German (Germany) writes ss for the Default's ß";
        }
        if (germany.find(sharpS) != std::string_view::npos) {
            EXPECT_NE(def, swissSpelling(germany))
                << "key \"" << key << "\": the Default writes ss for German (Germany)'s ß";
        }
    }
    EXPECT_GT(withSharpS, 0u);
}

// The program's own recommendation has one name in each language, "Sonitus", in the full
// text and in the short one; no text calls it by a word of the code.
TEST(LanguageKeys, TheSonitusRecommendationHasOneName)
{
    TLanguageTable table;
    ASSERT_TRUE(LoadShippedTable(table));
    for (const std::string &key : table.Keys())
        for (std::size_t column = 2; column <= 5; ++column)
            EXPECT_EQ(table.Field(key, column).find("Maker"), std::string_view::npos) << key << " " << column;
    for (std::size_t column = 2; column <= 5; ++column) {
        EXPECT_EQ(table.Field("Rec_Sonitus_Short", column), "Sonitus");
        for (const char *key : {"Res_Evaluation_Maker", "Abb_Rec_Sonitus"})
            EXPECT_NE(table.Field(key, column).find("Sonitus"), std::string_view::npos) << key << " " << column;
    }
}

// The Swiss column is German (Germany) spelled the Swiss way, "ss" for "ß" and «…» for „…“,
// and nothing else: a Swiss text with its own wording names a thing differently from the
// German one beside it.
TEST(LanguageKeys, SwissGermanIsGermanWithSsForSharpS)
{
    TLanguageTable table;
    ASSERT_TRUE(LoadShippedTable(table));
    const std::pair<std::string, std::string> swiss[] = {
        {"\xC3\x9F", "ss"}, {"\xE2\x80\x9E", "\xC2\xAB"}, {"\xE2\x80\x9C", "\xC2\xBB"}};
    for (const std::string &key : table.Keys()) {
        std::string expected(table.Field(key, 3));
        for (const auto &[german, swissForm] : swiss)
            for (size_t at = 0; (at = expected.find(german, at)) != std::string::npos; at += swissForm.size())
                expected.replace(at, german.size(), swissForm);
        EXPECT_EQ(table.Field(key, 4), expected) << "key \"" << key << "\"";
    }
}

// French puts a space before ":", ";", "!" and "?", German none; a colon inside a word or a
// number ("DIN 4109-2:2016-07", an address) is no punctuation mark.
TEST(LanguageKeys, PunctuationFollowsEachLanguage)
{
    TLanguageTable table;
    ASSERT_TRUE(LoadShippedTable(table));
    const auto ends = [](std::string_view text, size_t at) {
        return at + 1 == text.size() || text[at + 1] == ' ' || text[at + 1] == '"' ||
               text.substr(at + 1, 4) == "\\r\\n";
    };
    size_t french = 0;
    for (const std::string &key : table.Keys()) {
        if (key.starts_with("URL_")) // addresses and the marker searched on the version page
            continue;
        for (size_t column = 2; column <= 5; ++column) {
            const std::string_view text = table.Field(key, column);
            for (size_t at = 1; at < text.size(); ++at) {
                if (std::string_view(":;!?").find(text[at]) == std::string_view::npos || !ends(text, at))
                    continue;
                const std::string_view before = text.substr(0, at);
                const bool spaced =
                    before.ends_with(' ') || before.ends_with("\xC2\xA0") || before.ends_with("\xE2\x80\xAF");
                if (column == 5) {
                    ++french;
                    EXPECT_TRUE(spaced) << key << ": French wants a space before \"" << text[at] << "\" in " << text;
                } else {
                    EXPECT_FALSE(spaced) << key << " (" << column << "): no space before \"" << text[at]
                                         << "\" in German: " << text;
                }
            }
        }
    }
    EXPECT_GT(french, 100u);
}

// Each symbol and each thing has one name in a language: the outdoor-noise correction is
// K-AL (as in the comparison tables), the staircase wall the Treppenraumwand of DIN 4109,
// the remark list is called by its heading, and French calls a flank "flanc" and the double
// party wall "mur mitoyen double".
TEST(LanguageKeys, NotationIsOneWay)
{
    TLanguageTable table;
    ASSERT_TRUE(LoadShippedTable(table));
    const struct {
        size_t FirstColumn, LastColumn;
        std::regex Other;
        const char *OneWay;
    } rules[] = {
        {2, 5, std::regex(R"re(\bK_AL\b|\bKAL\b|\bK AL\b)re"), "K-AL"},
        {2, 4, std::regex("Treppenhausw"), "Treppenraumwand"},
        {2, 4, std::regex("Bemerkungsliste"), "Hinweise und Informationen"},
        {2, 4, std::regex("Variantenvergleich [A-Z\xC3]"), "Variantenvergleich: ..."},
        {5, 5, std::regex("l\xC3\xA9ment lat\xC3\xA9ral"), "élément de flanc"},
        {5, 5, std::regex(R"re([Mm]ur mitoyen(?! double)|[Mm]urs mitoyens(?! doubles))re"), "mur mitoyen double"},
    };
    for (const std::string &key : table.Keys())
        for (const auto &rule : rules)
            for (size_t column = rule.FirstColumn; column <= rule.LastColumn; ++column) {
                const std::string text(table.Field(key, column));
                EXPECT_FALSE(std::regex_search(text, rule.Other))
                    << key << " (" << column << "): " << text << " -- one way: " << rule.OneWay;
            }
}

// German (Germany) spells a word one way in every text: "Maß" beside "Schalldämm-Mass" is a
// slip. Masse (mass) and Maße (dimensions) are two words.
TEST(LanguageKeys, GermanSpellsEachWordOneWay)
{
    TLanguageTable table;
    ASSERT_TRUE(LoadShippedTable(table));
    const std::set<std::string> twoWords = {"masse"};
    const std::string sharpS = "\xC3\x9F";
    // word with "ss" for "ß", ASCII letters in lower case -> spellings seen, with a key of each
    std::map<std::string, std::map<std::string, std::string>> spellings;
    for (const std::string &key : table.Keys())
        for (size_t col : {2, 3}) {
            const std::string_view text = table.Field(key, col);
            for (size_t i = 0; i < text.size();) {
                const auto letter = [&](size_t at) {
                    const unsigned char c = static_cast<unsigned char>(text[at]);
                    return std::isalpha(c) || c >= 0x80;
                };
                if (!letter(i)) {
                    ++i;
                    continue;
                }
                std::string word;
                for (; i < text.size() && letter(i); ++i)
                    word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
                std::string folded = word;
                for (size_t at; (at = folded.find(sharpS)) != std::string::npos;)
                    folded.replace(at, sharpS.size(), "ss");
                if (folded.find("ss") != std::string::npos)
                    spellings[folded].emplace(word, key);
            }
        }
    ASSERT_FALSE(spellings.empty());
    for (const auto &[folded, seen] : spellings) {
        if (seen.size() < 2 || twoWords.count(folded))
            continue;
        std::string list;
        for (const auto &[word, key] : seen)
            list += " \"" + word + "\" (" + key + ")";
        ADD_FAILURE() << "German spells one word in " << seen.size() << " ways:" << list;
    }
}

} // namespace
