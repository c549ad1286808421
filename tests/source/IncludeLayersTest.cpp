// The include layers of the source tree: platform/base at the bottom, calc and platform
// on it, then SrcBA, catalogues and views, SrcFX, reports and SrcMain. A file includes
// its own layer and those below it only; calc and platform/base include no Qt header;
// inside SrcFX and reports, Shared/ includes no element kind's folder and a kind no
// other kind's.
#include "TestFolders.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A higher level may include a lower one. Folders on the same level, such as catalogues and views,
// may not include each other.
struct TLayer {
    const char *Folder;
    int Level;
    bool Pure = false; // no Qt
};
// Longer folders first, so that platform/base is not taken for platform.
constexpr std::array<TLayer, 9> kLayers{{{"platform/base", 0, true},
                                         {"calc", 1, true},
                                         {"platform", 1},
                                         {"SrcBA", 2},
                                         {"catalogues", 3},
                                         {"views", 3},
                                         {"SrcFX", 4},
                                         {"reports", 5},
                                         {"SrcMain", 6}}};
constexpr std::array<const char *, 4> kKinds{"AW", "HTW", "LW", "RaumSituation"};

std::optional<TLayer> LayerOf(const std::string &path)
{
    for (const TLayer &l : kLayers) {
        const std::string f = l.Folder;
        // The name must end at a slash or at the end of the path, so "platformX/A.h" does not
        // count as platform.
        if (path.compare(0, f.size(), f) == 0 && (path.size() == f.size() || path[f.size()] == '/'))
            return l;
    }
    return std::nullopt;
}

// The kind folder of a path in SrcFX or reports ("" outside one), and whether it is Shared/.
std::string KindOf(const std::string &path, bool *shared = nullptr)
{
    const size_t slash = path.find('/');
    const std::string top = path.substr(0, slash);
    // Returns without touching *shared, so the caller has to initialise it.
    if (slash == std::string::npos || (top != "SrcFX" && top != "reports"))
        return "";
    // With no second slash the count becomes huge and substr clips it: "SrcFX/A.h" gives "A.h",
    // which is no kind.
    const std::string sub = path.substr(slash + 1, path.find('/', slash + 1) - slash - 1);
    if (shared)
        *shared = sub == "Shared";
    return std::find(kKinds.begin(), kKinds.end(), sub) != kKinds.end() ? sub : "";
}

// One line per include that breaks a rule: "file:line: include (reason)".
std::vector<std::string> IncludeFaults(const fs::path &src)
{
    // Group 1 holds the opening bracket or quote, group 2 the target. The anchor at the line start
    // passes over includes behind "//", while blanks around the # are allowed.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> faults;
    for (const fs::directory_entry &e : fs::recursive_directory_iterator(src)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        // The generic form has forward slashes on every platform, which LayerOf and KindOf rely
        // on.
        const std::string file = fs::relative(e.path(), src).generic_string();
        const std::optional<TLayer> own = LayerOf(file);
        std::ifstream in(e.path());
        std::string line;
        // The counter sits in the loop header, so lines skipped by continue are counted as well.
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include))
                continue;
            const std::string target = m[2];
            auto fault = [&](const std::string &why) {
                faults.push_back(file + ":" + std::to_string(n) + ": " + target + " (" + why + ")");
            };
            if (m[1] == "<") {
                // Angle includes are checked for Qt alone, by the capital Q that its headers start
                // with, and never placed in a layer.
                if (own && own->Pure && target[0] == 'Q')
                    fault("Qt in pure C++");
                continue;
            }
            // A path from src/, or one beside the file.
            std::string path = target;
            // A target that names no layer is resolved against the including file's folder:
            // "../calc/F.h" in platform/D.h becomes calc/F.h, and "base/E.h" becomes
            // platform/base/E.h. The header itself need not exist.
            if (!LayerOf(path))
                path = (fs::path(file).parent_path() / target).lexically_normal().generic_string();
            const std::optional<TLayer> to = LayerOf(path);
            if (!own || !to) {
                fault("outside the layers");
                // Both layers are dereferenced below, so an include without one must stop here.
                continue;
            }
            if (to->Level > own->Level)
                fault(std::string(own->Folder) + " over " + to->Folder);
            else if (to->Level == own->Level && std::string(to->Folder) != own->Folder)
                fault(std::string(own->Folder) + " beside " + to->Folder);
            bool shared = false;
            const std::string kind = KindOf(file, &shared), toKind = KindOf(path);
            // Checked apart from the levels, so one include can yield two faults. A file outside
            // the kinds and Shared may include any kind, and reports/LW may include SrcFX/LW
            // because the kind is the same.
            if (!toKind.empty() && (shared || (!kind.empty() && kind != toKind)))
                fault((shared ? std::string("Shared") : kind) + " into " + toKind);
        }
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}

void Write(const fs::path &file, const std::string &text)
{
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // scan reads it.
    std::ofstream(file) << text;
}

} // namespace

TEST(IncludeLayers, NoFileIncludesAboveItsLayerOrIntoAnotherKind)
{
    // Comparing with an empty list makes a failure print every offending include at once.
    EXPECT_EQ(IncludeFaults(fs::path(SONITUS_SOURCE_DIR) / "src"), std::vector<std::string>{});
}

TEST(IncludeLayers, EachRuleIsFound)
{
    const std::string dir = MakeTestFolder("layers");
    const fs::path src = fs::path(dir) / "src";
    Write(src / "calc/A.cpp", "#include \"calc/B.h\"\n#include \"platform/base/C.h\"\n#include <cmath>\n"
                              "#include \"platform/TForm.h\"\n#include <QString>\n");
    Write(src / "platform/base/B.h", "#include <QtGlobal>\n#include \"calc/X.h\"\n");
    // The first line has blanks around the # and a path beside the file; it resolves to
    // platform/base and must pass.
    Write(src / "platform/D.h", "  #  include \"base/E.h\"\n#include \"../calc/F.h\"\n#include <QWidget>\n");
    Write(src / "views/V.cpp", "#include \"catalogues/G.h\"\n#include \"SrcBA/H.h\"\n");
    Write(src / "SrcFX/Shared/S.cpp", "#include \"SrcFX/AW/AW_Form.h\"\n#include \"SrcFX/Shared/T.h\"\n");
    // The plain "W.h" resolves into the same kind and Shared is open to every kind, so just the
    // first include is a fault.
    Write(src / "SrcFX/AW/W.cpp",
          "#include \"SrcFX/RaumSituation/R.h\"\n#include \"W.h\"\n#include \"SrcFX/Shared/T.h\"\n");
    Write(src / "reports/Shared/P.cpp", "#include \"SrcFX/HTW/Q.h\"\n#include \"reports/Engine/E.h\"\n");
    Write(src / "reports/LW/L.cpp", "#include \"SrcFX/LW/LW_Data.h\"\n#include \"SrcMain/Main.h\"\n");
    const std::vector<std::string> faults = IncludeFaults(src);
    RemoveTestFolder(dir);
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "SrcFX/AW/W.cpp:1: SrcFX/RaumSituation/R.h (AW into RaumSituation)",
                          "SrcFX/Shared/S.cpp:1: SrcFX/AW/AW_Form.h (Shared into AW)",
                          "calc/A.cpp:4: platform/TForm.h (calc beside platform)",
                          "calc/A.cpp:5: QString (Qt in pure C++)",
                          "platform/D.h:2: ../calc/F.h (platform beside calc)",
                          "platform/base/B.h:1: QtGlobal (Qt in pure C++)",
                          "platform/base/B.h:2: calc/X.h (platform/base over calc)",
                          "reports/LW/L.cpp:2: SrcMain/Main.h (reports over SrcMain)",
                          "reports/Shared/P.cpp:1: SrcFX/HTW/Q.h (Shared into HTW)",
                          "views/V.cpp:1: catalogues/G.h (views beside catalogues)",
                      }));
}
