/*
 * Writes texts into memos within their limits and tells the user what an input lost or why it was
 * refused. The cutting and counting is done by FormUtils on plain strings; the functions here
 * apply the result to the control and choose between a message box and a notice at the control.
 * Memo rewrites go through SetMemoLines, and InstallPasteNotices connects the reports to the hooks
 * of the edit controls.
 */
#include "SrcBA/FormControls.h"

#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/RefusedKeys.h"
#include "platform/InputText.h"
#include "platform/KeyRefusal.h"
#include "platform/MessageBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TMemo.h"
#include "platform/base/TextUtil.h"

#include <QTextDocument>
#include <algorithm>

namespace {

constexpr std::size_t kMaxInputErrorLines = 10;

void SetMemoLines(TMemo *memo, const std::vector<std::string> &lines)
{
    // Must live to the end of the function: a handler that limits the memo could otherwise be
    // entered again by its own rewrite.
    auto detached = DetachHandler(memo->OnChange);
    memo->Lines->BeginUpdate();
    memo->Lines->Clear();
    for (const std::string &line : lines)
        memo->Lines->Add(line);
    memo->Lines->EndUpdate();
}

} // namespace

bool LimitMemoText(TMemo *memo, int maxLength, int maxLines)
{
    std::vector<std::string> lines = memo->Lines->Lines();
    const bool tooLong = LimitMemoLines(lines, maxLength, maxLines);
    // Compared in full, since tooLong stays false when only surplus lines were dropped.
    if (lines != memo->Lines->Lines())
        SetMemoLines(memo, lines);
    return tooLong;
}

namespace {

// What was cut off, as the box shows it: at most a line's worth.
std::string Excerpt(std::string_view text)
{
    constexpr int kShown = 60;
    return Utf8Length(text) > kShown ? Utf8Left(text, kShown) + " …" : std::string(text);
}

} // namespace

void ReportFieldFit(const TFieldFit &fit, TControl *typedInto)
{
    // A refused key needs a control to be told at; without one, or when Typed is empty, the next
    // test ends silently because nothing was pasted.
    if (typedInto && fit.Refused && !fit.Pasted && !fit.Typed.empty()) {
        ShowKeyRefusal(typedInto, FillIn(GetLngText("Key_FieldFull"), {fit.Typed}));
        return;
    }
    if (!fit.Pasted || (!fit.Refused && !fit.NotANumber && fit.CutOff.empty()))
        return;
    const std::string limit = std::to_string(fit.Limit);
    const std::string text = fit.NotANumber ? GetLngTextLines("MSGBOX_PasteNotANumber")
                             : fit.Refused  ? FillIn(GetLngTextLines("MSGBOX_PasteRefused"), {limit})
                                            : FillIn(GetLngTextLines("MSGBOX_PasteCut"), {limit, Excerpt(fit.CutOff)});
    AppMessageBox(text, GetLngText("SONITUS"), MB_OK | MB_ICONWARNING);
}

void ReportControlCharactersDropped(const std::string &dropped)
{
    const std::size_t count = Utf8Length(dropped);
    AppMessageBox(FillIn(GetLngTextLines("MSGBOX_PasteControlCharacters"),
                         {std::to_string(count), ControlCharacterNames(dropped)}),
                  GetLngText("SONITUS"), MB_OK | MB_ICONWARNING);
}

void InstallPasteNotices()
{
    ControlCharactersDropped = ReportControlCharactersDropped;
    TEdit::PasteCutNotice = [](int limit, const std::string &cutOff) {
        TFieldFit fit;
        // Without Pasted set, ReportFieldFit would return before showing anything.
        fit.Pasted = true;
        fit.CutOff = cutOff;
        fit.Limit = limit;
        ReportFieldFit(fit);
    };
    TEdit::FullNotice = [](TEdit *edit, TKeyChar key) { TellRefusedKey(edit, key, 0, "Key_FieldFull"); };
}

void ReportMemoCut(std::size_t kept, std::size_t offered, int maxLength, int maxLines)
{
    if (kept >= offered)
        return;
    AppMessageBox(FillIn(GetLngTextLines("MSGBOX_PasteMemoCut"), {std::to_string(kept), std::to_string(offered),
                                                                  std::to_string(maxLines), std::to_string(maxLength)}),
                  GetLngText("SONITUS"), MB_OK | MB_ICONWARNING);
}

void KeepMemoLines(TMemo *memo, const std::vector<std::string> &lines, int maxLength, int maxLines)
{
    const std::vector<std::string> shown = memo->Lines->Lines();
    if (lines == shown)
        return;
    // Read before the rewrite, which replaces the whole text and with it the caret's place.
    const int caret = memo->SelStart;
    SetMemoLines(memo, lines);
    // Qt counts the closing paragraph separator too: for "abc" characterCount is 4 and the last
    // caret position 3. The old caret may lie beyond the shortened text.
    memo->SelStart = std::min(caret, memo->document()->characterCount() - 1);
    // Blanks are not counted, so wrapping alone is no loss: "aaa bbb" and its lines "aaa" and
    // "bbb" both give 6, and ReportMemoCut stays silent.
    ReportMemoCut(VisibleCharacters(lines), VisibleCharacters(shown), maxLength, maxLines);
}

bool SetMemoText(const std::string &text, TMemo *memo, int maxLength, int maxLines)
{
    std::vector<std::string> lines = SplitMemoText(text);
    const bool tooLong = LimitMemoLines(lines, maxLength, maxLines);
    SetMemoLines(memo, lines);
    return tooLong;
}

std::string InputErrorText(const std::vector<std::string> &messages)
{
    std::string text = GetLngText("ErrorInputDialog") + "\r\n\n";
    const std::size_t n = std::min(messages.size(), kMaxInputErrorLines);
    for (std::size_t i = 0; i < n; ++i)
        text += messages[i] + "\n";
    return text + "\r\n\n";
}

std::string InputErrorCaption(const std::string &name) { return FillIn(GetLngText("InputErrorCaption"), {name}); }

void ShowInputErrors(TForm *form, const std::string &name, const std::vector<std::string> &messages)
{
    if (form) {
        form->Show();
        form->BringToFront();
    }
    AppMessageBox(InputErrorText(messages), InputErrorCaption(name), MB_ICONERROR | MB_OK);
}
