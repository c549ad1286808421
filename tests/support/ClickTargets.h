#pragma once
// Where a user's click lands: the controls of a shown form that a click at their centre
// does not reach, because something placed over them takes it.
#include "platform/AllControls.h"

#include <QWidget>
#include <string>
#include <vector>

// The inputs and buttons shown and enabled on the form (with all their parents) whose
// centre, inside the window, another control covers.
inline std::vector<std::string> ControlsAClickMisses(const TForm &form)
{
    std::vector<std::string> missed;
    for (int i = 0; i < form.ComponentCount; ++i) {
        auto *c = dynamic_cast<TControl *>(form.Components(i));
        const bool takesClicks = dynamic_cast<TEdit *>(c) || dynamic_cast<TMemo *>(c) || dynamic_cast<TComboBox *>(c) ||
                                 dynamic_cast<TStringGrid *>(c) || dynamic_cast<TCheckBox *>(c) ||
                                 dynamic_cast<TRadioButton *>(c) || dynamic_cast<TButton *>(c) ||
                                 dynamic_cast<TListBox *>(c);
        if (!takesClicks)
            continue;
        QWidget *w = c->Widget();
        if (!w->isVisible() || !w->isEnabled() || w->width() == 0 || w->height() == 0)
            continue;
        QWidget *window = w->window();
        const QPoint centre = w->mapTo(window, w->rect().center());
        if (!window->rect().contains(centre))
            continue;
        QWidget *hit = window->childAt(centre);
        if (hit != w && !w->isAncestorOf(hit))
            missed.push_back(c->Name.Get() + " under " + (hit ? hit->objectName().toStdString() : "nothing"));
    }
    return missed;
}
