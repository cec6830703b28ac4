/*
 * Holds the parameter records in a fixed array of owning pointers, so copying a table clones each
 * filled slot.
 */
#include "core/params/ParameterTable.h"

static bool inRange(int number)
{
    return number >= 1 && number <= ParameterTable::Capacity;
}

ParameterTable::ParameterTable(const ParameterTable& other)
{
    *this = other;
}

ParameterTable& ParameterTable::operator=(const ParameterTable& other)
{
    if (this == &other)
        return *this;
    // Each copied record is a new object, so pointers taken from this table before the assignment
    // must not be used afterwards.
    for (std::size_t slot = 0; slot < m_records.size(); ++slot) {
        const ParameterRecord* source = other.m_records[slot].get();
        m_records[slot] = source ? std::make_unique<ParameterRecord>(*source) : nullptr;
    }
    m_count = other.m_count;
    return *this;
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
    // Parameter 1 lives in slot 0 and 300 in slot 299; an earlier record is destroyed here.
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
