#pragma once
// TObject and TComponent: the owner tree, names and the name registry of a form.
#include "platform/Property.h"

#include <string>
#include <unordered_map>
#include <vector>

class QObject;

class TObject {
public:
    virtual ~TObject() = default;
};

class TComponent : public TObject {
public:
    // `self` is the Qt object behind the component (the control's widget), or nullptr.
    TComponent(TComponent *AOwner, QObject *self);
    ~TComponent() override;
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    TProperty<std::string> Name;
    int Tag = 0;
    TReadOnlyProperty<TComponent *> Owner;
    TReadOnlyProperty<int> ComponentCount;

    TComponent *Components(int i) const;
    // Case-insensitive, among the components this one owns; nullptr when none (and for
    // an empty name).
    TComponent *FindComponent(const std::string &name) const;
    // True from the start of destruction on: no events are delivered any more.
    bool Destroying() const { return FDestroying; }
    QObject *QtObject() const { return FSelf; }

protected:
    virtual void SetName(const std::string &name);

private:
    TComponent *FOwner;
    QObject *FSelf;
    std::string FName;
    std::vector<TComponent *> FComponents;
    // The owned named components by lower-case name (the first of equal names), made on
    // the first search and kept up to date from then on.
    mutable std::unordered_map<std::string, TComponent *> FByName;
    void Register(TComponent *c) const;
    void Unregister(const TComponent *c, const std::string &name) const;
    mutable bool FByNameValid = false;
    bool FDestroying = false;
};

// `Sender->Name`, `dynamic_cast` in one: the component behind an event's sender.
inline TComponent *AsComponent(TObject *o) { return dynamic_cast<TComponent *>(o); }
