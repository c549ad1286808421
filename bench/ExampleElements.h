// The elements of one kind in a shipped example project.
#pragma once

#include "SrcBA/UProjectIO.h"
#include "SrcMain/Main.h"
#include "platform/base/Paths.h"

#include <memory>
#include <string>
#include <vector>

// Copies of the elements of type E in every folder of the example file (a path below
// the program folder); empty when the file is missing or holds none.
template <class E> std::vector<std::unique_ptr<E>> ExampleElementsOf(const std::string &file)
{
    // The examples hold folders of every kind: the reader needs them all.
    RegisterElementKinds();
    std::vector<std::unique_ptr<E>> list;
    const std::unique_ptr<TProjectNode> project = ReadProjectFile(JoinPath(ProgramFolder(), file));
    for (int f = 0; project && f < project->Count(); ++f)
        for (int i = 0; i < project->Item(f)->Count(); ++i)
            if (auto *e = dynamic_cast<E *>(project->Item(f)->Item(i)->Element()))
                list.push_back(std::make_unique<E>(*e));
    return list;
}
