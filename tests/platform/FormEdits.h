#pragma once
// Edits made on a test form by name and bounds, in the order given (the Tab order).
#include "platform/TEdit.h"
#include "platform/TForm.h"

#include <initializer_list>
#include <vector>

struct TEditPlace {
    const char *Name;
    int Left, Top, Width, Height;
};

inline std::vector<TEdit *> MakeEdits(TForm &form, std::initializer_list<TEditPlace> places)
{
    std::vector<TEdit *> edits;
    for (const TEditPlace &p : places)
        edits.push_back(form.Create<TEdit>(p.Name, &form, p.Left, p.Top, p.Width, p.Height));
    return edits;
}
