#pragma once

#include "core/params/ParameterRecord.h"

#include <array>
#include <memory>

// The parameters of the program by number: slot n - 1 holds parameter n.
// Records keep their address from their creation until the table is cleared.
class ParameterTable
{
public:
    static constexpr int Capacity = 300;

    ParameterTable() = default;
    // A copy has records of its own with the same contents.
    ParameterTable(const ParameterTable& other);
    ParameterTable& operator=(const ParameterTable& other);

    // The record of parameter `number`, or nullptr for an empty slot or a
    // number outside 1..Capacity.
    ParameterRecord* record(int number);
    const ParameterRecord* record(int number) const;

    // Puts a fresh record carrying `number` into its slot, replacing any record
    // there; nullptr for a number outside 1..Capacity.
    ParameterRecord* create(int number);

    // Number of first-time registrations the table received: the parameters
    // 1..count() are the ones an analysis file carries.
    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }

    // Empties every slot; the count stays.
    void clear();

private:
    std::array<std::unique_ptr<ParameterRecord>, Capacity> m_records;
    int m_count = 0;
};

// The parameters of one analysis: the table it works on, and a shadow table
// that receives every registration but no later value change (handed to the
// settings-only reading of an analysis file).
struct ParameterTables
{
    ParameterTable values;
    ParameterTable shadow;
};
