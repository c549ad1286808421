/*
 * Finds a control of the main window by name; one of the wrong kind is passed to ComponentMissing.
 */
#include "SrcBA/MainWindowControl.h"

#include "SrcBA/MainGlobals.h"
#include "platform/ComponentNamed.h"
#include "platform/TForm.h"

TComponent *MainWindowComponent(const std::string &name, bool (*isKind)(TComponent *))
{
    TComponent *c = MainForm ? MainForm->FindComponent(name) : nullptr;
    if (c && !isKind(c))
        ComponentMissing(*MainForm, name, true);
    return c;
}
