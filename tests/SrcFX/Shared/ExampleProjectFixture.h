#pragma once
// A shipped example project open in the tree window over a scratch settings folder,
// recording the nodes whose results it shows.
#include "AllFolderKinds.h"
#include "SrcBA/Settings.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UProjectEvents.h"
#include "TestFolders.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class TExampleProject {
protected:
    // False when the example would not open.
    bool OpenExample(const std::string &scratchName, const std::string &file)
    {
        return OpenExampleEdited(scratchName, file, nullptr);
    }
    // The example as `edit` turns its text, opened from a copy in the scratch folder.
    bool OpenExampleEdited(const std::string &scratchName, const std::string &file,
                           const std::function<std::string(const std::string &)> &edit)
    {
        SavedSettings = SettingsFilePath();
        Dir = MakeTestSettingsFolder(scratchName);
        Kinds = std::make_unique<TAllFolderKinds>();
        Window = new TFElementeTree(nullptr);
        std::string path = std::string(SONITUS_BIN_DIR) + "/Examples/" + file;
        if (edit) {
            std::ifstream in(path, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            path = Dir + "/" + file;
            std::ofstream(path, std::ios::binary) << edit(text);
        }
        if (!Window->OpenProjectFile(path))
            return false;
        TreeWindowHooks.ShowResults = [this](TProjectNode *n) { Shown.push_back(n); };
        ProjectEvents.AddInfoMessage = [](int, const std::string &) {};
        return true;
    }
    // The last top-level folder of the kind, or null.
    TProjectNode *LastFolderOf(int nodeType) const
    {
        TProjectNode *found = nullptr;
        for (int i = 0; i < Window->ProjectNode()->Count(); ++i)
            if (Window->ProjectNode()->Item(i)->Data()->NodeType == nodeType)
                found = Window->ProjectNode()->Item(i);
        return found;
    }
    // The first top-level folder of the kind, or null.
    TProjectNode *FirstFolderOf(int nodeType) const
    {
        for (int i = 0; i < Window->ProjectNode()->Count(); ++i)
            if (Window->ProjectNode()->Item(i)->Data()->NodeType == nodeType)
                return Window->ProjectNode()->Item(i);
        return nullptr;
    }
    // Copies of the folder's first element (its editor is not opened) until it holds
    // `count`, or its last elements deleted.
    void FillFolder(int folderType, int count)
    {
        TProjectNode *folder = FirstFolderOf(folderType);
        while (folder->Count() < count) {
            Window->SelectNode(folder->Item(0));
            Window->NodeCopyClick(nullptr);
        }
        TMessageBoxScript yes;
        while (folder->Count() > count) {
            Window->SelectNode(folder->Item(folder->Count() - 1));
            yes.Answer(IDYES);
            Window->NodeDeleteClick(nullptr);
        }
    }
    void CloseExample()
    {
        delete Window; // frees the editors it owns
        Window = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TreeWindowHooks = TTreeWindowHooks{};
        ProjectEvents = TProjectEvents{};
        Kinds.reset();
        SetSettingsFilePath(SavedSettings);
        RemoveTestFolder(Dir);
    }

    std::string Dir, SavedSettings;
    std::unique_ptr<TAllFolderKinds> Kinds;
    TFElementeTree *Window = nullptr;
    std::vector<TProjectNode *> Shown;
};
