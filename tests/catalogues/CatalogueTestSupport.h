/*
 * Gives the catalogue tests a scratch folder, records what the catalogues report and reads and
 * writes files byte for byte. CatalogueTest swaps the shared reporter for recorders that fill
 * boxes and info, and puts the old one back at the end. LightCatalogueTest adds the paths of the
 * light catalogue and deletes p_DBLeicht before the folder goes.
 */
#pragma once
// A private scratch folder per test, a recorder for the catalogues' messages and
// small file helpers.
#include "SrcBA/Settings.h"
#include "catalogues/CatalogueCommon.h"
#include "catalogues/DB_Leicht.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace cattest {

inline std::string ReadBytes(const std::string &path)
{
    // Binary mode keeps CR LF as stored, so comparisons see the real bytes on Windows too.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Lines joined with CR LF after each.
inline std::string CrLf(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const auto &l : lines)
        text += l + "\r\n";
    return text;
}

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = MakeTestSettingsFolder("cat");
        auto &rep = catalogues::CatalogueReporting();
        // The copy is taken before the recorders go in. They capture this, so they must not
        // outlive the fixture.
        saved_ = rep;
        // Caption and text are joined with a bar, so a test can compare one string.
        rep.FailureBox = [this](const std::string &text, const std::string &caption) {
            boxes.push_back(caption + "|" + text);
        };
        rep.InfoLines = [this](catalogues::CatalogueKind, const std::string &, const catalogues::STRVECTOR_T &lines,
                               bool) { info.insert(info.end(), lines.begin(), lines.end()); };
    }
    void TearDown() override
    {
        catalogues::CatalogueReporting() = saved_;
        RemoveTestFolder(dir_);
    }
    std::string File(const std::string &name) const { return dir_ + "/" + name; }
    std::string Put(const std::string &name, const std::string &bytes) const
    {
        WriteBytes(File(name), bytes);
        return File(name);
    }

    std::vector<std::string> boxes;
    std::vector<std::string> info;

private:
    std::string dir_;
    catalogues::CatalogueReporter saved_;
};

// The maker's lightweight file in the scratch folder and no user file; the test
// creates p_DBLeicht, the fixture deletes it.
class LightCatalogueTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // File() needs the folder name, so the base SetUp has to run first.
        catalogues::CatalogueFileDBL = File("maker.DBL");
        IniWriteDB("DBL", catalogues::NoUserCatalogue);
    }
    void TearDown() override
    {
        // The destructor can still look for the file and store its path, so it runs while the
        // folder exists.
        delete catalogues::p_DBLeicht;
        catalogues::p_DBLeicht = nullptr;
        CatalogueTest::TearDown();
    }
};

} // namespace cattest
