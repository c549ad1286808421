#pragma once
// What the main window asks of an open child window (editor, project dialog)
// before the project is saved or closed: whether it holds changes not yet
// applied to its tree element, and to apply them. Editor forms derive from it.
class TPendingChanges {
public:
    virtual ~TPendingChanges() = default;
    virtual bool HasChanges() const = 0;
    // Validates and applies the working copy; false when it could not (the
    // editor has said why).
    virtual bool ApplyChanges() = 0;
};
