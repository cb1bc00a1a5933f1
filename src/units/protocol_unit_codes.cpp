/*
 * Translates the unit codes of three field protocols into the library's internal unit codes. The
 * HART table is written out row by row, while the PROFIBUS and Fieldbus tables are expanded at
 * compile time from code ranges and exceptions, so no set-up call is needed before a lookup. A
 * lookup by communication type picks the protocol's search function, which bisects that protocol's
 * table and reports a status beside the code. The bisection relies on ascending external codes,
 * which the build checks for each table.
 */
#include "units/protocol_unit_codes.hpp"

#include <array>
#include <cstddef>
#include <span>

#include "units/unit_status.hpp"

namespace OrvoCalcs {
namespace {

using Row = CONVERT_UNIT_CODES_TABLE;

// HART codes have no arithmetic relation to the internal codes: every row is
// listed.
constexpr std::array<Row, 172> hartConvertionTable{{
    {1, 148},   {2, 156},   {3, 154},   {4, 151},   {5, 158},   {6, 141},   {7, 137},   {8, 138},   {9, 144},
    {10, 145},  {11, 130},  {12, 133},  {13, 139},  {14, 140},  {15, 357},  {16, 363},  {17, 352},  {18, 368},
    {19, 349},  {20, 67},   {21, 61},   {22, 362},  {23, 366},  {24, 351},  {25, 355},  {26, 356},  {27, 359},
    {28, 347},  {29, 350},  {30, 369},  {31, 370},  {32, 1},    {33, 2},    {34, 3},    {35, 0},    {36, 243},
    {37, 281},  {38, 77},   {39, 211},  {40, 48},   {41, 38},   {42, 49},   {43, 34},   {44, 18},   {45, 10},
    {46, 51},   {47, 19},   {48, 12},   {49, 13},   {50, 58},   {51, 54},   {52, 59},   {53, 60},   {54, 164},
    {55, 162},  {56, 290},  {57, 342},  {58, 240},  {59, 422},  {60, 89},   {61, 88},   {62, 92},   {63, 94},
    {64, 95},   {65, 96},   {66, 302},  {67, 586},  {68, 120},  {69, 126},  {70, 318},  {71, 319},  {72, 320},
    {73, 322},  {74, 323},  {75, 324},  {76, 325},  {77, 327},  {78, 328},  {79, 329},  {80, 330},  {81, 331},
    {82, 332},  {83, 333},  {84, 335},  {85, 336},  {86, 337},  {87, 340},  {88, 341},  {89, 713},  {90, 114},
    {91, 100},  {92, 97},   {93, 108},  {94, 107},  {95, 104},  {96, 103},  {97, 105},  {98, 106},  {99, 109},
    {100, 110}, {101, 426}, {102, 111}, {103, 112}, {104, 113}, {105, 343}, {106, 344}, {107, 427}, {108, 428},
    {109, 429}, {110, 50},  {111, 44},  {112, 43},  {113, 42},  {114, 66},  {115, 69},  {116, 70},  {117, 714},
    {118, 84},  {119, 85},  {120, 63},  {121, 524}, {122, 534}, {123, 360}, {124, 52},  {125, 93},  {126, 185},
    {127, 190}, {128, 179}, {129, 198}, {130, 358}, {131, 348}, {132, 371}, {133, 372}, {134, 373}, {135, 374},
    {136, 364}, {137, 367}, {138, 353}, {139, 423}, {140, 195}, {141, 196}, {142, 197}, {143, 5},   {144, 4},
    {145, 146}, {146, 675}, {147, 676}, {148, 715}, {149, 650}, {150, 345}, {151, 716}, {152, 717}, {153, 249},
    {154, 672}, {155, 677}, {160, 346}, {161, 669}, {162, 182}, {163, 284}, {164, 172}, {165, 183}, {166, 521},
    {167, 531}, {168, 53},  {169, 424}, {235, 365}, {236, 41},  {237, 132}, {238, 147}, {239, 150}, {251, 614},
    {253, 779},
}};

// The PROFIBUS and Fieldbus tables map most codes to code - 1000. They are
// written as the ranges of codes present and the rows that depart from the
// rule, and expanded into full sorted tables at compile time.
struct CodeRange {
    // Both ends are inclusive, so a single code is written with first equal to last.
    uint16_t first;
    uint16_t last;
};

// External codes first..last map to internal codes internalFirst, +1, ...
struct ExceptionRange {
    uint16_t first;
    uint16_t last;
    uint16_t internalFirst;
};

// Rows must equal the number of codes in `present`. With too few, the write past the array is not
// a constant expression and the build stops; with too many, zero rows stay at the end and break
// the ascending order. An exception for a code outside `present` adds no row.
template <std::size_t Rows>
constexpr std::array<Row, Rows> expandTable(std::span<const CodeRange> present,
                                            std::span<const ExceptionRange> exceptions) {
    std::array<Row, Rows> table{};
    std::size_t n = 0;
    for (const CodeRange& range : present) {
        // The counter is wider than the codes, so a range ending at 65535 would still terminate
        // instead of wrapping to 0.
        for (uint32_t code = range.first; code <= range.last; ++code) {
            uint16_t internal = static_cast<uint16_t>(code - 1000);
            for (const ExceptionRange& e : exceptions) {
                if (code >= e.first && code <= e.last) {
                    // The offset within the range carries over: PROFIBUS 1561 lies in {1560, 1561,
                    // 720} and gives 720 + 1 = 721, not 561.
                    internal = static_cast<uint16_t>(e.internalFirst + (code - e.first));
                }
            }
            table[n++] = Row{static_cast<uint16_t>(code), internal};
        }
    }
    return table;
}

// The gaps are deliberate unknowns to the search: 1521 to 1550, 1646 to 1994 and 1996 get no row
// and so end in status 42. The ranges must stay in ascending order, because rows are emitted in
// the order written here.
constexpr CodeRange profibusCodes[] = {{1000, 1520}, {1551, 1645}, {1995, 1995}, {1997, 1999}};
constexpr ExceptionRange profibusExceptions[] = {
    {1346, 1346, 718}, {1375, 1375, 308}, {1551, 1551, 679}, {1552, 1552, 586}, {1553, 1554, 601}, {1555, 1555, 587},
    {1556, 1556, 603}, {1557, 1557, 719}, {1558, 1558, 607}, {1559, 1559, 675}, {1560, 1561, 720}, {1562, 1562, 650},
    {1563, 1564, 722}, {1565, 1565, 607}, {1566, 1570, 723}, {1571, 1571, 36},  {1572, 1572, 665}, {1573, 1573, 521},
    {1574, 1574, 531}, {1575, 1575, 526}, {1576, 1576, 536}, {1577, 1579, 728}, {1580, 1583, 658}, {1584, 1587, 731},
    {1588, 1591, 522}, {1592, 1595, 532}, {1596, 1599, 527}, {1600, 1603, 537}, {1604, 1609, 735}, {1610, 1627, 541},
    {1628, 1645, 741}, {1995, 1995, 779}, {1997, 1997, 614}, {1998, 1999, 759},
};

// One unbroken range, so every code from 1000 to 1717 is known. For example, 1130 follows the rule
// and gives 130, while 1600 falls in {1589, 1688, 588} and gives 588 + 11 = 599.
constexpr CodeRange fieldbusCodes[] = {{1000, 1717}};
constexpr ExceptionRange fieldbusExceptions[] = {
    {1453, 1453, 449}, {1588, 1588, 614}, {1589, 1688, 588}, {1689, 1689, 675}, {1690, 1694, 688},
    {1695, 1695, 602}, {1696, 1696, 586}, {1697, 1703, 693}, {1704, 1704, 679}, {1705, 1717, 700},
};

// 620 is 521 + 95 + 1 + 3, the sizes of the four PROFIBUS ranges; 718 is 1717 - 1000 + 1. Adding
// or removing codes means changing these counts too.
constexpr auto profibusConvertionTable = expandTable<620>(profibusCodes, profibusExceptions);
constexpr auto fieldbusConvertionTable = expandTable<718>(fieldbusCodes, fieldbusExceptions);

// Equal neighbours fail as well, so this also rules out duplicate external codes. Internal codes
// may repeat: PROFIBUS 1558 and 1565 both give 607.
constexpr bool isStrictlyAscending(std::span<const Row> table) {
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i - 1].extCode >= table[i].extCode) return false;
    }
    return true;
}
static_assert(isStrictlyAscending(hartConvertionTable));
static_assert(isStrictlyAscending(profibusConvertionTable));
static_assert(isStrictlyAscending(fieldbusConvertionTable));
// A leftover zero row would make the last code 0, so these two checks tie the row counts to the
// ranges.
static_assert(profibusConvertionTable.back().extCode == 1999);
static_assert(fieldbusConvertionTable.back().extCode == 1717);

// Every table is sorted with unique codes, so a bisection finds the same row
// as a scan from the first.
uint16_t searchTable(std::span<const Row> table, uint16_t extCode, uint16_t* intCode) {
    std::size_t low = 0;
    std::size_t high = table.size();
    // Rows before `low` have smaller codes than `extCode`, and rows from `high` on have equal or
    // larger ones. When the two meet, `low` is the first row not below the wanted code.
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (table[mid].extCode < extCode) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    // The size test must come first, since a code above the last row leaves `low` one past the
    // end. A code in a gap stops at the next larger row: HART 156 stops at 160 and is rejected by
    // the comparison.
    if (low == table.size() || table[low].extCode != extCode) return kUnitStatusUnknownCode;
    *intCode = table[low].intCode;
    return kUnitStatusOk;
}

}  // namespace

uint16_t hartUnitCodesConvertionToInternal(uint16_t extCode, uint16_t* intCode) {
    return searchTable(hartConvertionTable, extCode, intCode);
}

uint16_t profibusUnitCodesConvertionToInternal(uint16_t extCode, uint16_t* intCode) {
    return searchTable(profibusConvertionTable, extCode, intCode);
}

uint16_t fieldbusUnitCodesConvertionToInternal(uint16_t extCode, uint16_t* intCode) {
    return searchTable(fieldbusConvertionTable, extCode, intCode);
}

// Internal code 0 is also a real unit, the kelvin: HART 35 gives 0 with status 0. Only the status
// separates that from an unknown code.
uint16_t protocolUnitCodeToInternal(uint8_t communicationType, uint16_t externCode, uint16_t* result) {
    // The returned code is 0 whenever the status is 42.
    uint16_t internalCode = 0;
    uint16_t status = kUnitStatusUnknownCode;
    switch (communicationType) {
        case kCommunicationHart:
            status = hartUnitCodesConvertionToInternal(externCode, &internalCode);
            break;
        case kCommunicationProfibus:
            status = profibusUnitCodesConvertionToInternal(externCode, &internalCode);
            break;
        case kCommunicationFieldbus:
            status = fieldbusUnitCodesConvertionToInternal(externCode, &internalCode);
            break;
        // Another communication type searches no table and keeps the initial status 42 and code 0.
        default:
            break;
    }
    if (result != nullptr) *result = status;
    return internalCode;
}

}  // namespace OrvoCalcs
