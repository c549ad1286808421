#pragma once
// Open, save and colour dialogs. Filters are written as the class library writes them
// ("Catalogue (*.dbl)|*.DBL"); patterns match in either case on case-sensitive file systems.
// Test hook: TDialogScript answers Execute() in place of a user.
#include "platform/Component.h"
#include "platform/Types.h"

#include <QObject>

class QFileDialog;
#include <deque>
#include <memory>
#include <functional>
#include <string>

enum TOpenOption {
    ofOverwritePrompt = 1,
    ofFileMustExist = 2,
    ofPathMustExist = 4,
    ofCreatePrompt = 8,
    ofAllowMultiSelect = 16
};

class TCommonDialog : public QObject, public TComponent {
    Q_OBJECT
public:
    explicit TCommonDialog(TComponent *AOwner);
    std::string Title;
    // True when the user chose; the result is in FileName or Color.
    virtual bool Execute() = 0;
};

class TOpenDialog : public TCommonDialog {
    Q_OBJECT
public:
    explicit TOpenDialog(TComponent *AOwner);
    std::string Filter, InitialDir, FileName, DefaultExt;
    int FilterIndex = 1;
    unsigned Options = 0;
    bool Execute() override;
    // "Desc|*.a;*.b|Desc2|*.c" as Qt name filters, each pattern in both cases.
    static std::string QtFilter(const std::string &filter);
    // The toolkit's dialog that Execute shows, set up from the properties.
    std::unique_ptr<QFileDialog> CreateQtDialog() const;

protected:
    virtual bool SaveMode() const { return false; }
};

class TSaveDialog : public TOpenDialog {
    Q_OBJECT
public:
    explicit TSaveDialog(TComponent *AOwner);

protected:
    bool SaveMode() const override { return true; }
};

class TColorDialog : public TCommonDialog {
    Q_OBJECT
public:
    explicit TColorDialog(TComponent *AOwner);
    TColor Color = clBlack;
    bool Execute() override;
};

// While one exists, Execute() asks the script: each answer sets the dialog (FileName,
// Color ...) and says whether the user chose. With no answer left Execute() returns false.
// Without a script on the offscreen platform Execute() returns false without showing.
class TDialogScript {
public:
    TDialogScript();
    ~TDialogScript();
    TDialogScript(const TDialogScript &) = delete;
    TDialogScript &operator=(const TDialogScript &) = delete;
    void Answer(std::function<bool(TCommonDialog &)> answer) { FAnswers.push_back(std::move(answer)); }
    void ChooseFile(const std::string &path);
    void ChooseColor(TColor c);
    void Cancel();
    int Count() const { return FCount; }
    bool Take(TCommonDialog &d);

private:
    std::deque<std::function<bool(TCommonDialog &)>> FAnswers;
    int FCount = 0;
    TDialogScript *FPrevious;
};
