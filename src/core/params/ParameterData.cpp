/*
 * Holds the constant numbers behind the parameter list and hands them out as views; nothing is
 * computed or converted here. Parameters with one set of limits sit complete in one array. The
 * others are split: a group array gives number and name, and one row per unit gives unit text and
 * limits, matched by position. Registration picks rows by unit code, joins them with the group and
 * writes each result to the slot of its number. Moving a row changes which unit a code selects,
 * and moving an entry changes whose limits it gets.
 */
#include "core/params/ParameterData.h"

// clang-format off

namespace ParameterData {

namespace {

// Each row must pass RegisterParameter: minimum below maximum, step at least 1, default within the
// limits, bounds included, so 24 with maximum 24 is accepted. Row order does not matter, because
// makeSet files each row under its number; a number used twice would keep the later row. The step
// sets the decimals: 1000 for parameter 4 gives three, so its default reads 0.100. The defaults of
// 10 to 19 add up to 100 (3 + 9 + 21 + 23 + 23 + 16 + 5); registration checks each row alone, not
// this sum.
constexpr FixedParameter Fixed[] = {
    // No. Name                                     Unit   Minimum    Maximum      Default   Step
    {  1, QT_TRANSLATE_NOOP("TTranslation_Form", "Hours per day"),                          "",   {   1.0f,        24.0f,    24.0f},    1.0f},
    {  2, QT_TRANSLATE_NOOP("TTranslation_Form", "Days per week"),                          "",   {   1.0f,         7.0f,     7.0f},   10.0f},
    {  3, QT_TRANSLATE_NOOP("TTranslation_Form", "Weeks per year"),                         "",   {   1.0f,        52.0f,    52.0f},    1.0f},
    {  4, QT_TRANSLATE_NOOP("TTranslation_Form", "Electricity cost"),                       "ct", {   0.0f,      1000.0f,     0.1f}, 1000.0f},
    {  5, QT_TRANSLATE_NOOP("TTranslation_Form", "Motor Power"),                            "",   {   0.2f,      5000.0f,    50.0f},   10.0f},
    {  6, QT_TRANSLATE_NOOP("TTranslation_Form", "Motor Efficiency"),                       "%",  {  50.0f,       100.0f,    90.0f},   10.0f},
    {  7, QT_TRANSLATE_NOOP("TTranslation_Form", "Drive Efficiency"),                       "%",  {  50.0f,       100.0f,    96.0f},   10.0f},
    {  8, QT_TRANSLATE_NOOP("TTranslation_Form", "Utility Incentive"),                      "",   {   0.0f,    999999.0f,     0.0f},    1.0f},
    {  9, QT_TRANSLATE_NOOP("TTranslation_Form", "Drive Cost"),                             "",   {   0.0f, 100000000.0f, 15000.0f},    1.0f},
    { 10, QT_TRANSLATE_NOOP("TTranslation_Form", "% Time @ 100%"),                          "%",  {   0.0f,       100.0f,     0.0f},    1.0f},
    { 11, QT_TRANSLATE_NOOP("TTranslation_Form", "% Time @ 90%"),                           "%",  {   0.0f,       100.0f,     3.0f},    1.0f},
    { 12, QT_TRANSLATE_NOOP("TTranslation_Form", "% Time @ 80%"),                           "%",  {   0.0f,       100.0f,     9.0f},    1.0f},
    { 13, QT_TRANSLATE_NOOP("TTranslation_Form", "% Time @ 70%"),                           "%",  {   0.0f,       100.0f,    21.0f},    1.0f},
    { 14, QT_TRANSLATE_NOOP("TTranslation_Form", "% Time @ 60%"),                           "%",  {   0.0f,       100.0f,    23.0f},    1.0f},
    { 15, QT_TRANSLATE_NOOP("TTranslation_Form", "% Time @ 50%"),                           "%",  {   0.0f,       100.0f,    23.0f},    1.0f},
    { 16, QT_TRANSLATE_NOOP("TTranslation_Form", "% Time @ 40%"),                           "%",  {   0.0f,       100.0f,    16.0f},    1.0f},
    { 17, QT_TRANSLATE_NOOP("TTranslation_Form", "% Time @ 30%"),                           "%",  {   0.0f,       100.0f,     5.0f},    1.0f},
    { 18, QT_TRANSLATE_NOOP("TTranslation_Form", "% Time @ 20%"),                           "%",  {   0.0f,       100.0f,     0.0f},    1.0f},
    { 19, QT_TRANSLATE_NOOP("TTranslation_Form", "% Time @ 10%"),                           "%",  {   0.0f,       100.0f,     0.0f},    1.0f},
    { 22, QT_TRANSLATE_NOOP("TTranslation_Form", "Shaft HP"),                               "",   {   0.2f,      5000.0f,    50.0f},   10.0f},
    { 24, QT_TRANSLATE_NOOP("TTranslation_Form", "Fan Curve Efficiency"),                   "",   {  50.0f,       100.0f,    85.0f},   10.0f},
    { 25, QT_TRANSLATE_NOOP("TTranslation_Form", "Drive HP"),                               "",   {   0.2f,      5000.0f,    50.0f},   10.0f},
    { 26, QT_TRANSLATE_NOOP("TTranslation_Form", "Installation CI"),                        "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 27, QT_TRANSLATE_NOOP("TTranslation_Form", "Startup CI"),                             "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 28, QT_TRANSLATE_NOOP("TTranslation_Form", "Equipment CI"),                           "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 29, QT_TRANSLATE_NOOP("TTranslation_Form", "Other 1 CI"),                             "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 30, QT_TRANSLATE_NOOP("TTranslation_Form", "Other 2 CI"),                             "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 31, QT_TRANSLATE_NOOP("TTranslation_Form", "Installation DI"),                        "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 32, QT_TRANSLATE_NOOP("TTranslation_Form", "Startup DI"),                             "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 33, QT_TRANSLATE_NOOP("TTranslation_Form", "Equipment DI"),                           "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 34, QT_TRANSLATE_NOOP("TTranslation_Form", "Other 1 DI"),                             "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 35, QT_TRANSLATE_NOOP("TTranslation_Form", "Other 2 DI"),                             "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 36, QT_TRANSLATE_NOOP("TTranslation_Form", "Maintencance CA"),                        "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 37, QT_TRANSLATE_NOOP("TTranslation_Form", "Other 1 CA"),                             "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 38, QT_TRANSLATE_NOOP("TTranslation_Form", "Other 2 CA"),                             "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 39, QT_TRANSLATE_NOOP("TTranslation_Form", "Other 3 CA"),                             "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 40, QT_TRANSLATE_NOOP("TTranslation_Form", "Maintencance CA"),                        "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 41, QT_TRANSLATE_NOOP("TTranslation_Form", "Other 1 DA"),                             "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 42, QT_TRANSLATE_NOOP("TTranslation_Form", "Other 2 DA"),                             "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 43, QT_TRANSLATE_NOOP("TTranslation_Form", "Other 3 DA"),                             "$",  {   0.0f,   1000000.0f,     0.0f},    1.0f},
    { 44, QT_TRANSLATE_NOOP("TTranslation_Form", "Fan curve eff. @ design point"),          "",   {   1.0f,       100.0f,    85.0f},   10.0f},
    { 45, QT_TRANSLATE_NOOP("TTranslation_Form", "Fan curve eff. @ Peak eff. point"),       "",   {   1.0f,       100.0f,    85.0f},   10.0f},
    { 46, QT_TRANSLATE_NOOP("TTranslation_Form", "Fan curve eff. @ Add .Peak eff. point"),  "",   {   1.0f,       100.0f,    68.0f},   10.0f},
    { 47, QT_TRANSLATE_NOOP("TTranslation_Form", "Fan curve eff. @ Control Curve Eff."),    "",   {   1.0f,       100.0f,    85.0f},   10.0f},
    { 48, QT_TRANSLATE_NOOP("TTranslation_Form", "Fan curve eff. @ Add. Control Curve"),    "",   {   1.0f,       100.0f,    76.5f},   10.0f},
};

// The numbers skip 22, which sits in Fixed with one set of limits for all units. Entry i takes
// limits[i] of the chosen row: with the fan's "in.wg" row, 20 gets 0.01 to 999.9 with default 4,
// 21 gets 0 to 999.9 with default 0.8, and 23 gets 0 to 50 with default 0.4. A new order here
// needs the same order in FanHead and PumpHead.
constexpr UnitParameter Head[] = {
    {20, QT_TRANSLATE_NOOP("TTranslation_Form", "Design Head")},
    {21, QT_TRANSLATE_NOOP("TTranslation_Form", "Static Setpoint Head")},
    {23, QT_TRANSLATE_NOOP("TTranslation_Form", "Removed Pressure Drop with Drive")},
};

// These share the unit code with the head group but have rows of their own: fan code 1 gives
// "cm.wg" for both, with default 12.192 for 55 (4.8 in "in.wg" times 2.54). The factor is already
// worked into the numbers, so a changed limit has to be changed in each unit row. An entry left
// out at the end of a row would be filled with zeros, and RegisterParameter then refuses it
// because minimum equals maximum.
constexpr UnitParameter CurvePressure[] = {
    {55, QT_TRANSLATE_NOOP("TTranslation_Form", "At Peak Pressure Pressure")},
    {56, QT_TRANSLATE_NOOP("TTranslation_Form", "Design Point Pressure")},
    {57, QT_TRANSLATE_NOOP("TTranslation_Form", "Add Curve Pressure")},
};

// The numbers jump from 54 to 58, so limits[5] belongs to 54, limits[6] to 58 and limits[7] to 59.
// In the fan's "cfm" row that gives 59 the default 135193. Parameters 49 and 53 share one name;
// records are told apart by number, and their limits can differ, as in the pump's "GPM" row with
// the defaults 42075 and 42169.
constexpr UnitParameter Flow[] = {
    {49, QT_TRANSLATE_NOOP("TTranslation_Form", "Design Point Flow")},
    {50, QT_TRANSLATE_NOOP("TTranslation_Form", "Peak Eff Point Flow")},
    {51, QT_TRANSLATE_NOOP("TTranslation_Form", "Add Eff Point Flow")},
    {52, QT_TRANSLATE_NOOP("TTranslation_Form", "At Peak Pressure Flow")},
    {53, QT_TRANSLATE_NOOP("TTranslation_Form", "Design Point Flow")},
    {54, QT_TRANSLATE_NOOP("TTranslation_Form", "Add Curve Flow")},
    {58, QT_TRANSLATE_NOOP("TTranslation_Form", "Curve Start Point")},
    {59, QT_TRANSLATE_NOOP("TTranslation_Form", "Curve End Point")},
};

// Each unit row: unit text, then Minimum / Maximum / Default of each parameter
// of the group in the group's order.

// Fan, parameters 20, 21, 23
constexpr PressureRow FanHead[] = {
    /* 0 */ {"in.wg", {{0.01f,    999.9f,     4.0f},      {0.0f,    999.9f,     0.8f},       {0.0f,    50.0f,     0.4f}}},
    /* 1 */ {"cm.wg", {{0.01f,   2539.746f,  10.16f},     {0.0f,   2539.746f,   2.032f},     {0.0f,   127.0f,     1.016f}}},
    /* 2 */ {"Pa",    {{0.01f, 249057.1f,   996.328f},    {0.0f, 249057.1f,   199.2656f},    {0.0f, 12454.1f,    99.6328f}}},
    /* 3 */ {"kPa",   {{0.01f,    249.0571f,  0.996328f}, {0.0f,    249.0571f,  0.1992656f}, {0.0f,    12.4541f,  0.0996328f}}},
    /* 4 */ {"mBar",  {{0.01f,   2490.5708f,  9.96328f},  {0.0f,   2490.5708f,  1.992656f},  {0.0f,   124.541f,   0.996328f}}},
};

// Fan, parameters 55, 56, 57
constexpr PressureRow FanCurvePressure[] = {
    /* 0 */ {"in.wg", {{0.0f,    9000.0f,    4.8f},        {0.0f,    9000.0f,   4.0f},      {0.0f,    9000.0f,   0.0f}}},
    /* 1 */ {"cm.wg", {{0.0f,   22860.0f,   12.192f},      {0.0f,   22860.0f,  10.16f},     {0.0f,   22860.0f,   0.0f}}},
    /* 2 */ {"Pa",    {{0.0f, 2241738.0f, 1195.5936f},     {0.0f, 2241738.0f, 996.328f},    {0.0f, 2241738.0f,   0.0f}}},
    /* 3 */ {"kPa",   {{0.0f,    2241.738f,  1.1955936f},  {0.0f,    2241.738f, 0.996328f}, {0.0f,    2241.738f, 0.0f}}},
    /* 4 */ {"mBar",  {{0.0f,   22417.38f,  11.955936f},   {0.0f,   22417.38f,  9.96328f},  {0.0f,   22417.38f,  0.0f}}},
};

// Fan, parameters 49, 50, 51, 52, 53, 54, 58, 59
constexpr FlowRow FanFlow[] = {
    /* 0 */ {"cfm", {
        {0.0f,   90000000.0f,   67596.0f},
        {0.0f,   90000000.0f,   67596.0f},
        {0.0f,   90000000.0f,   33798.0f},
        {0.0f,   90000000.0f,       0.0f},
        {0.0f,   90000000.0f,   67596.0f},
        {0.0f,   90000000.0f,  135193.0f},
        {0.0f,   90000000.0f,       0.0f},
        {0.0f,   90000000.0f,  135193.0f}}},
    /* 1 */ {"M3/min", {
        {0.0f,    2547000.0f,    1912.9668f},
        {0.0f,    2547000.0f,    1912.9668f},
        {0.0f,    2547000.0f,     956.4834f},
        {0.0f,    2547000.0f,       0.0f},
        {0.0f,    2547000.0f,    1912.9668f},
        {0.0f,    2547000.0f,    3825.962f},
        {0.0f,    2547000.0f,       0.0f},
        {0.0f,    2547000.0f,    3825.962f}}},
    /* 2 */ {"M3/h", {
        {0.0f,  152910000.0f,  114845.6f},
        {0.0f,  152910000.0f,  114845.6f},
        {0.0f,  152910000.0f,   57422.8f},
        {0.0f,  152910000.0f,       0.0f},
        {0.0f,   90000000.0f,  114845.6f},
        {0.0f,  152910000.0f,  229692.9f},
        {0.0f,  152910000.0f,       0.0f},
        {0.0f,  152910000.0f,  229692.9f}}},
    /* 3 */ {"l/s", {
        {0.0f,   42471000.0f,   31898.553f},
        {0.0f,   42471000.0f,   31898.553f},
        {0.0f,   42471000.0f,   15949.276f},
        {0.0f,   42471000.0f,       0.0f},
        {0.0f,   42471000.0f,   31898.553f},
        {0.0f,   42471000.0f,   63797.58f},
        {0.0f,   42471000.0f,       0.0f},
        {0.0f,   42471000.0f,   63797.58f}}},
    /* 4 */ {"l/min", {
        {0.0f, 2548512000.0f, 1914102.4f},
        {0.0f, 2548512000.0f, 1914102.4f},
        {0.0f, 2548512000.0f,  957051.2f},
        {0.0f, 2548512000.0f,       0.0f},
        {0.0f, 2548512000.0f, 1914102.4f},
        {0.0f, 2548512000.0f, 3828233.2f},
        {0.0f, 2548512000.0f,       0.0f},
        {0.0f, 2548512000.0f, 3828233.2f}}},
    /* 5 */ {"M3/s", {
        {0.0f,      42475.266f,    31.901756f},
        {0.0f,      42475.266f,    31.901756f},
        {0.0f,      42475.266f,    15.950878f},
        {0.0f,      42475.266f,     0.0f},
        {0.0f,   90000000.0f,      31.901756f},
        {0.0f,      42475.266f,    63.803986f},
        {0.0f,      42475.266f,     0.0f},
        {0.0f,      42475.266f,    63.803986f}}},
};

// Pump, parameters 20, 21, 23
constexpr PressureRow PumpHead[] = {
    /* 0 */ {"PSI",   {{0.01f,  433.48416f, 1.73411f},   {0.0f,  433.48416f, 0.346822f},   {0.0f,  21.676374f, 0.173411f}}},
    /* 1 */ {"ft.wg", {{0.01f,  999.9f,     4.0f},       {0.0f,  999.9f,     0.8f},        {0.0f,  50.0f,      0.4f}}},
    /* 2 */ {"m.wg",  {{0.01f,  304.8475f,  1.219512f},  {0.0f,  304.8475f,  0.2439024f},  {0.0f,  15.2439f,   0.1219512f}}},
    /* 3 */ {"kPa",   {{0.01f, 2985.7815f, 11.94432f},   {0.0f, 2985.7815f,  2.388864f},   {0.0f, 149.304f,    1.194432f}}},
    /* 4 */ {"MPa",   {{0.5f,    10.0f,     2.0f},       {0.5f,   10.0f,     0.5f},        {0.0f,  10.0f,      0.0f}}},
    /* 5 */ {"Bar",   {{0.01f,   29.857815f, 0.1194432f}, {0.0f,  29.857815f, 0.02388864f}, {0.0f,   1.49304f,  0.01194432f}}},
};

// Pump, parameters 55, 56, 57
constexpr PressureRow PumpCurvePressure[] = {
    /* 0 */ {"PSI",   {{0.0f,  3901.7476f,  2.080932f},   {0.0f,  3901.7476f,  1.73411f},   {0.0f,  3901.7476f, 0.0f}}},
    /* 1 */ {"ft.wg", {{0.0f,  9000.0f,     4.8f},        {0.0f,  9000.0f,     4.0f},       {0.0f,  9000.0f,    0.0f}}},
    /* 2 */ {"m.wg",  {{0.0f,  2743.902f,   1.4634144f},  {0.0f,  2743.902f,   1.219512f},  {0.0f,  2743.902f,  0.0f}}},
    /* 3 */ {"kPa",   {{0.0f, 26874.72f,   14.333184f},   {0.0f, 26874.72f,   11.94432f},   {0.0f, 26874.72f,   0.0f}}},
    /* 4 */ {"MPa",   {{0.5f,    10.0f,     2.0f},        {0.5f,    10.0f,     1.0f},       {0.0f,    10.0f,    0.0f}}},
    /* 5 */ {"Bar",   {{0.0f,   268.7472f,  0.14333184f}, {0.0f,   268.7472f,  0.1194432f}, {0.0f,   268.7472f, 0.0f}}},
};

// Pump, parameters 49, 50, 51, 52, 53, 54, 58, 59
constexpr FlowRow PumpFlow[] = {
    /* 0 */ {"GPM", {
        {0.0f,  90000000.0f,  42075.0f},
        {0.0f,  90000000.0f,  42075.0f},
        {0.0f,  90000000.0f,  21037.0f},
        {0.0f,  90000000.0f,      0.0f},
        {0.0f,  90000000.0f,  42169.0f},
        {0.0f,  90000000.0f,  84338.0f},
        {0.0f,  90000000.0f,      0.0f},
        {0.0f,  90000000.0f,  84338.0f}}},
    /* 1 */ {"M3/min", {
        {0.0f,    342000.0f,    159.885f},
        {0.0f,    342000.0f,    159.885f},
        {0.0f,    342000.0f,     79.9406f},
        {0.0f,    342000.0f,      0.0f},
        {0.0f,    342000.0f,    160.2422f},
        {0.0f,    342000.0f,    320.4844f},
        {0.0f,    342000.0f,      0.0f},
        {0.0f,    342000.0f,    320.4844f}}},
    /* 2 */ {"M3/h", {
        {0.0f,  20439000.0f,   9555.232f},
        {0.0f,  20439000.0f,   9555.232f},
        {0.0f,  20439000.0f,   4777.503f},
        {0.0f,  20439000.0f,      0.0f},
        {0.0f,  20439000.0f,   9576.58f},
        {0.0f,  20439000.0f,  19153.16f},
        {0.0f,  20439000.0f,      0.0f},
        {0.0f,  20439000.0f,  19153.16f}}},
    /* 3 */ {"l/s", {
        {0.0f,   5679000.0f,   2654.9326f},
        {0.0f,   5679000.0f,   2654.9326f},
        {0.0f,   5679000.0f,   1327.4347f},
        {0.0f,   5679000.0f,      0.0f},
        {0.0f,   5679000.0f,   2660.864f},
        {0.0f,   5679000.0f,   5321.728f},
        {0.0f,   5679000.0f,      0.0f},
        {0.0f,   5679000.0f,   5321.728f}}},
    /* 4 */ {"l/min", {
        {0.0f, 340677000.0f, 159266.5f},
        {0.0f, 340677000.0f, 159266.5f},
        {0.0f, 340677000.0f,  79631.36f},
        {0.0f, 340677000.0f,      0.0f},
        {0.0f, 340677000.0f, 159622.31f},
        {0.0f, 340677000.0f, 319244.62f},
        {0.0f, 340677000.0f,      0.0f},
        {0.0f, 340677000.0f, 319244.62f}}},
};

// Start-up: the fan "in.wg" row for 20, 21, 23; 55 and 56 start at 0 instead
// of 4.8 and 4; 49, 50, 51 and 59 have the minimum 1 instead of 0.
constexpr PressureRow StartupCurvePressure[] = {
    {"in.wg", {{0.0f, 9000.0f, 0.0f}, {0.0f, 9000.0f, 0.0f}, {0.0f, 9000.0f, 0.0f}}},
};

// One row is enough, since startupSet reads only row 0. The maximums and defaults equal those of
// FanFlow's "cfm" row. A later refresh for a fan analysis replaces the whole record, so the
// minimum of 49 goes from 1 to 0 and its current value returns to the default, 67596 when the unit
// is "cfm".
constexpr FlowRow StartupFlow[] = {
    {"cfm", {
        {1.0f,   90000000.0f,   67596.0f},
        {1.0f,   90000000.0f,   67596.0f},
        {1.0f,   90000000.0f,   33798.0f},
        {0.0f,   90000000.0f,       0.0f},
        {0.0f,   90000000.0f,   67596.0f},
        {0.0f,   90000000.0f,  135193.0f},
        {0.0f,   90000000.0f,       0.0f},
        {1.0f,   90000000.0f,  135193.0f}}},
};

// The order is head, curve pressure, flow. The first two have the same row type, so the compiler
// accepts them swapped and the wrong limits would be registered. Both need the same units in the
// same order, as one pressure code indexes both: code 2 is "Pa" in each.
constexpr ApplicationTables FanTables {FanHead, FanCurvePressure, FanFlow};
// Two rows are also fallbacks that pumpSet picks by position: "ft.wg" at 1 for the curve pressures
// and "GPM" at 0 for the flow. Pressure codes differ from the fan's, for example 0 is "PSI" and
// not "in.wg", while flow codes 1 to 4 name the same units in both. There is no flow row 5, so
// that code registers "GPM".
constexpr ApplicationTables PumpTables {PumpHead, PumpCurvePressure, PumpFlow};
// The head row is viewed in place as the first row of FanHead, so a change to that row also
// changes the start-up limits of 20, 21 and 23, and "in.wg" must stay first. startupSet takes
// element 0 of each table, so none of the three may be empty.
constexpr ApplicationTables StartupTables {std::span(FanHead).first<1>(), StartupCurvePressure, StartupFlow};

} // namespace

// The span has no fixed length, so a row can be added to Fixed without touching the header. Its
// number must lie within 1 to ParameterTable::Capacity, as makeSet uses it as an array index
// before RegisterParameter tests it.
std::span<const FixedParameter> fixedParameters() { return Fixed; }
// The 3 is part of the type: put only compiles when group and row have the same length, so adding
// a parameter means changing this type, PressureRow and the pressure rows together.
std::span<const UnitParameter, 3> headParameters() { return Head; }
std::span<const UnitParameter, 3> curvePressureParameters() { return CurvePressure; }
// The rows carry no step; put gives each entry UnitParameterStep, 100, which
// ParameterRecord::decimals turns into 2.
std::span<const UnitParameter, 8> flowParameters() { return Flow; }

// The codes are indexes that rowOf tests before use. fanSet(3, 2) gives 20 the "kPa" default
// 0.996328 and 49 the "M3/h" default 114845.6; with pressure code 9 the head falls back to "in.wg"
// while 55 to 57 keep their records.
const ApplicationTables& fanTables() { return FanTables; }
// If both analyses are active, the pump set is registered after the fan set under the same
// numbers, so the pump values remain. With an unknown pressure code pumpSet drops 22 along with
// the head, so 20 to 23 then keep what they held, which may be the fan's values.
const ApplicationTables& pumpTables() { return PumpTables; }
// Used for the counted first registration: each of the 59 parameters raises the count by one, and
// it may not pass ParameterTable::Capacity. A refresh takes the fan or pump tables instead and
// leaves the count alone.
const ApplicationTables& startupTables() { return StartupTables; }

} // namespace ParameterData

// clang-format on
