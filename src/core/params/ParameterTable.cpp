#include "core/params/ParameterTable.h"

static bool inRange(int number)
{
    return number >= 1 && number <= ParameterTable::Capacity;
}

ParameterRecord* ParameterTable::record(int number)
{
    return inRange(number) ? m_records[number - 1].get() : nullptr;
}

const ParameterRecord* ParameterTable::record(int number) const
{
    return inRange(number) ? m_records[number - 1].get() : nullptr;
}

ParameterRecord* ParameterTable::create(int number)
{
    if (!inRange(number))
        return nullptr;
    auto& slot = m_records[number - 1];
    slot = std::make_unique<ParameterRecord>();
    slot->Number = quint16(number);
    return slot.get();
}

void ParameterTable::clear()
{
    for (auto& slot : m_records)
        slot.reset();
}
