/*
 * Keeps one factory and one owned form per report slot, so registering a module builds nothing
 * until CreateReportForms runs.
 */
#include "SrcBA/ReportForms.h"

#include "platform/TForm.h"

#include <array>
#include <memory>

namespace {

constexpr auto kSlots = static_cast<size_t>(TReportSlot::Count);

struct TSlot {
    std::function<TForm *()> Factory;
    std::unique_ptr<TForm> Form;
};

std::array<TSlot, kSlots> &Slots()
{
    // A local static is built on first use, so a factory can be registered even during static
    // initialisation.
    static std::array<TSlot, kSlots> table;
    return table;
}

} // namespace

void RegisterReportForm(TReportSlot slot, std::function<TForm *()> factory)
{
    Slots().at(static_cast<size_t>(slot)).Factory = std::move(factory);
}

void CreateReportForms()
{
    for (TSlot &s : Slots())
        if (s.Factory && !s.Form)
            s.Form.reset(s.Factory());
}

TForm *ReportForm(TReportSlot slot) { return Slots().at(static_cast<size_t>(slot)).Form.get(); }

void FreeReportForms()
{
    // The factories stay registered, so CreateReportForms can build the forms again.
    for (TSlot &s : Slots())
        s.Form.reset();
}
