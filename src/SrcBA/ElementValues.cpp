/*
 * Decides where each row's value is kept and creates an element's storage to match. TValueLayout
 * gives each row before the end row a slot, and TElementValues sizes one container per storage
 * kind from the layout's counts. The values keep only a pointer to the layout, which must outlive
 * them.
 */
#include "SrcBA/ElementValues.h"

#include "platform/base/Assert.h"

TValueLayout::TValueLayout(const TDataItems &rows, std::span<const std::pair<int, int>> sharedTexts)
{
    for (const TDataItem &row : rows) {
        if (row.IsEnd())
            break;
        const int index = static_cast<int>(Slots.size());
        const TValueStorage storage = ValueStorageOf(row.Type);
        const std::pair<int, int> *shared = nullptr;
        for (const auto &pair : sharedTexts)
            if (pair.first == index)
                shared = &pair;
        if (shared) {
            // The target must come earlier because its slot is copied; both rows then use one
            // string and the count does not grow.
            const bool earlierText = shared->second < index && storage == TValueStorage::Text &&
                                     Slot(shared->second).Storage == TValueStorage::Text;
            SONITUS_ASSERT(earlierText);
            Slots.push_back(Slot(shared->second));
            continue;
        }
        // Each kind counts on its own: rows stored as Int, Text, Int get the indexes 0, 0, 1.
        std::size_t &count = Counts[static_cast<std::size_t>(storage)];
        Slots.push_back({storage, static_cast<int32_t>(count++)});
        // Grows in step with the Texts count, so a slot's index also finds its length.
        if (storage == TValueStorage::Texts)
            ArrayLengths.push_back(row.Count > 0 ? row.Count : 0);
    }
}

int TValueLayout::ArrayLength(int row) const
{
    const TSlot &slot = Slot(row);
    return slot.Storage == TValueStorage::Texts ? ArrayLengths[static_cast<std::size_t>(slot.Index)] : 0;
}

TElementValues::TElementValues(const TValueLayout &layout)
    : Layout(&layout), FlagValues(layout.Count(TValueStorage::Flag)), IntValues(layout.Count(TValueStorage::Int)),
      TextValues(layout.Count(TValueStorage::Text)), ArrayValues(layout.Count(TValueStorage::Texts))
{
    if (ArrayValues.empty())
        return;
    for (int row = 0; row < layout.RowCount(); ++row)
        if (layout.Slot(row).Storage == TValueStorage::Texts)
            Texts(row).resize(static_cast<std::size_t>(layout.ArrayLength(row)));
}
