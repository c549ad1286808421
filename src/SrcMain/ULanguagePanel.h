#pragma once
// The language panel: one choice per language column of the language file.
#include "platform/TForm.h"

class TButton;
class TRadioGroup;

class TLanguagePanel : public TForm {
    Q_OBJECT
public:
    // current: the language index to preselect (anything invalid selects the first).
    TLanguagePanel(TComponent *Owner, int current);
    TRadioGroup *rg_Language;
    TButton *btn_OK;
    // The chosen language index (1..3).
    int Chosen() const;

protected:
    // There is no close box, but the window manager may still ask to close: that is Cancel.
    void closeEvent(QCloseEvent *e) override;
};
