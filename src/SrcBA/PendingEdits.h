#pragma once
// Going through the main window's child windows for changes not yet applied.
#include <functional>
#include <string>
#include <vector>

class TForm;
class TPendingChanges;

// The child windows of the main window's frame (none without a main window).
std::vector<TForm *> MainChildForms();

// For each window with unapplied changes (TPendingChanges::HasChanges): shows it
// and asks "MSGBOX_Accept_new_data" (Yes, No, Cancel). Yes applies, No leaves the
// window's changes unapplied and goes on; Cancel, or an ApplyChanges that fails, ends
// with false. True when every pending window was applied or passed over.
bool AcceptPendingEdits(const std::vector<TForm *> &forms);

// The close question of a window with unapplied changes: shows it and asks
// "MSGBOX_Accept_new_data" (Yes, No, Cancel) under `caption`. Yes applies (false
// when that fails), No drops the changes, Cancel keeps the window open.
bool MayCloseWithPendingEdits(TForm *form, TPendingChanges &pending, const std::string &caption);

// Every window's close query in turn (each may ask about its unapplied changes);
// false at the first that refuses.
bool ChildFormsMayClose(const std::vector<TForm *> &forms);

// Whether any of the windows has changes not yet applied.
bool AnyPendingEdits(const std::vector<TForm *> &forms);
// A window's changes became pending or were applied: the main window brings its Save
// commands up to date through the hook (nothing without a main window).
extern std::function<void()> PendingEditsChanged;
void NotifyPendingEditsChanged();

// Brings the first window of a kind with unapplied changes to the front; true
// when there was one. `ofKind` tells the kind (a dynamic_cast to the editor class).
bool ShowFirstChangedForm(const std::vector<TForm *> &forms, const std::function<bool(TForm *)> &ofKind);
