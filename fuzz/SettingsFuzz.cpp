// Any bytes as the settings file, then a few writes of the program's kind (names
// of letters, digits and '_' in any case; values taken from the file's own
// lines). After each write the key reads back its value, also from the saved
// text read again, and every other key of the file keeps its value.
#include "FuzzSupport.h"
#include "SrcBA/Settings.h"
#include "platform/base/IniFile.h"
#include "platform/base/TextUtil.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TPair {
    std::string Section, Key;
};

// Every "key=value" line of the text with the section it stands in; lines before
// the first section belong to none.
std::vector<TPair> PairsOf(std::string_view text)
{
    std::vector<TPair> pairs;
    std::string section;
    bool inSection = false;
    for (std::string_view line : SplitLines(WithoutByteOrderMarks(text))) {
        std::string_view t = Trim(line);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            section = std::string(Trim(t.substr(1, t.size() - 2)));
            inSection = true;
            continue;
        }
        const size_t eq = t.find('=');
        if (inSection && eq != std::string_view::npos && !t.empty() && t.front() != ';' && t.front() != '#')
            pairs.push_back({section, std::string(Trim(t.substr(0, eq)))});
    }
    return pairs;
}

bool IsProgramName(std::string_view name)
{
    if (name.empty() || name.size() > 32)
        return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

std::string AnyCase(std::string name, TInputChoices &choices)
{
    for (char &c : name)
        if (choices.Flip() && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            c ^= 0x20;
    return name;
}

// The value as it reads back: line ends become blanks, as the writer stores them.
std::string Stored(std::string value)
{
    for (char &c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    return value;
}

const std::string_view kSections[] = {IniSection::Program, IniSection::PrjWin, IniSection::DB, IniSection::Project};
const std::string_view kKeys[] = {IniKey::Language, IniKey::CalcNorm, IniKey::InitialDir, IniKey::Width,
                                  IniKey::UserDBL,  "RECENT1",        "RECENT10"};

std::vector<std::optional<std::string>> ValuesOf(const IniFile &ini, const std::vector<TPair> &pairs)
{
    std::vector<std::optional<std::string>> values;
    for (const TPair &p : pairs)
        values.push_back(ini.Get(p.Section, p.Key));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text = InputText(data, size);
    IniFile ini;
    ini.Parse(text);
    std::vector<TPair> pairs = PairsOf(text); // grows by the written keys
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<std::string> sections(std::begin(kSections), std::end(kSections));
    std::vector<std::string> keys(std::begin(kKeys), std::end(kKeys));
    for (const TPair &p : pairs) {
        if (IsProgramName(p.Section))
            sections.push_back(p.Section);
        if (IsProgramName(p.Key))
            keys.push_back(p.Key);
    }

    TInputChoices choices(text);
    const size_t writes = 1 + choices.Below(6);
    for (size_t w = 0; w < writes; ++w) {
        const std::string section = AnyCase(sections[choices.Below(sections.size())], choices);
        const std::string key = AnyCase(keys[choices.Below(keys.size())], choices);
        std::string value = lines.empty() ? std::string() : std::string(lines[choices.Below(lines.size())]);
        if (!lines.empty() && choices.Below(4) == 0)
            value += "\r\n" + std::string(lines[choices.Below(lines.size())]);

        const std::vector<std::optional<std::string>> before = ValuesOf(ini, pairs);
        ini.Write(section, key, value);
        const std::string expected = Stored(value);
        Require(ini.Get(section, key) == expected, "a written key reads back its value");
        Require(ini.Get(AnyCase(section, choices), AnyCase(key, choices)) == expected, "names are found in any case");

        IniFile saved;
        saved.Parse(ini.Text());
        Require(saved.Get(section, key) == expected, "a written key reads back from the saved text");
        const std::vector<std::optional<std::string>> after = ValuesOf(ini, pairs);
        const std::vector<std::optional<std::string>> afterSave = ValuesOf(saved, pairs);
        for (size_t i = 0; i < pairs.size(); ++i) {
            if (EqualsNoCase(pairs[i].Section, section) && EqualsNoCase(pairs[i].Key, key))
                continue;
            Require(after[i] == before[i], "a write leaves the other keys as they were");
            Require(afterSave[i] == before[i], "the saved text keeps the other keys");
        }
        ini = std::move(saved);
        pairs.push_back({section, key});
    }
    return 0;
}
