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

    // The record of parameter `number`, or nullptr for an empty slot or a
    // number outside 1..Capacity.
    ParameterRecord* record(int number);
    const ParameterRecord* record(int number) const;

    // Puts a fresh record carrying `number` into its slot, replacing any record
    // there; nullptr for a number outside 1..Capacity.
    ParameterRecord* create(int number);

    // Empties every slot.
    void clear();

private:
    std::array<std::unique_ptr<ParameterRecord>, Capacity> m_records;
};

// The table the analysis works on.
ParameterTable& parameterTable();

// A second table that receives every registration but no later value change;
// handed to the settings-only reading of an analysis file.
ParameterTable& shadowParameterTable();

// Number of first-time registrations so far.
int& parameterCount();

// Count 0 and both tables empty, as before the first registration.
void resetParameterTables();
