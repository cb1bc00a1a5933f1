// Translation of HART, PROFIBUS and Fieldbus unit codes into internal codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "orvocalcs/orvo_db_class.hpp"
#include "units/protocol_unit_codes.hpp"

namespace {

using OrvoCalcs::OrvoDbClass;

// The flag is kept apart from the code because 0 is a real internal code: HART code 35 translates
// to 0, and a code that is not found also comes back as 0.
struct Translation {
    bool found;
    uint16_t internal;
};

// Makes one call and turns its status into a flag. The status check does not stop the test, so a
// status other than 0 or 42 is reported as a failure and the code then counts as not found.
Translation translate(uint8_t communicationType, uint16_t code) {
    uint16_t status = 7;  // neither 0 nor 42: every call must overwrite it
    const uint16_t internal = OrvoDbClass::communicationUnitCodeConvertion(communicationType, code, &status);
    EXPECT_TRUE(status == 0 || status == 42) << "status " << status;
    return {status == 0, internal};
}

// The HART table is data with no rule behind it: every row, as published.
const std::vector<std::pair<uint16_t, uint16_t>> kHartRows = {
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
};

// Every code of the 16-bit range for one protocol: the translation of each
// code that is found.
std::map<uint16_t, uint16_t> sweep(uint8_t communicationType) {
    std::map<uint16_t, uint16_t> found;
    // The counter is wider than the codes: a 16-bit one would wrap from 0xFFFF to 0 and the loop
    // would never end.
    for (uint32_t code = 0; code <= 0xFFFF; ++code) {
        const Translation t = translate(communicationType, static_cast<uint16_t>(code));
        if (t.found) found[static_cast<uint16_t>(code)] = t.internal;
    }
    return found;
}

// Expands ranges whose two ends are both included, so {1995, 1995} gives one code and {1997, 1999}
// gives three. The inner counter is 32 bits wide so that a range ending at 0xFFFF would still
// finish.
std::set<uint16_t> codesInRanges(std::initializer_list<std::pair<uint16_t, uint16_t>> ranges) {
    std::set<uint16_t> codes;
    for (const auto& [first, last] : ranges) {
        for (uint32_t c = first; c <= last; ++c) codes.insert(static_cast<uint16_t>(c));
    }
    return codes;
}

// Drops the translations and keeps the external codes, so that a test can check which codes are
// present separately from what they translate to.
template <typename Map>
std::set<uint16_t> keysOf(const Map& m) {
    std::set<uint16_t> keys;
    for (const auto& entry : m) keys.insert(entry.first);
    return keys;
}

// Internal codes reached from more than one external code, with those codes.
std::map<uint16_t, std::set<uint16_t>> sharedInternalCodes(const std::map<uint16_t, uint16_t>& t) {
    std::map<uint16_t, std::set<uint16_t>> byInternal;
    // Inverts the translation. The external codes are unique as map keys, so a set larger than one
    // means that different external codes meet at the same internal code.
    for (const auto& [ext, internal] : t) byInternal[internal].insert(ext);
    std::map<uint16_t, std::set<uint16_t>> shared;
    for (const auto& [internal, exts] : byInternal) {
        if (exts.size() > 1) shared[internal] = exts;
    }
    return shared;
}

// Comparing whole maps catches a missing row, an extra row and a wrong translation alike. The last
// check holds the table to one external code per internal code.
TEST(HartUnitCodes, EveryRowAndNothingElse) {
    const auto found = sweep(0);
    // Building the map drops a repeated external code without notice. The literal count of 172
    // guards against that, since a repeat in the rows would leave the expected map smaller than
    // the translation found.
    std::map<uint16_t, uint16_t> expected(kHartRows.begin(), kHartRows.end());
    EXPECT_EQ(found.size(), 172u);
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(sharedInternalCodes(found).empty());
}

TEST(ProfibusUnitCodes, PresentCodesAndTheOffsetRule) {
    const auto found = sweep(1);
    EXPECT_EQ(found.size(), 620u);
    // The four ranges hold 521, 95, 1 and 3 codes, which together make the 620 counted above.
    EXPECT_EQ(keysOf(found), codesInRanges({{1000, 1520}, {1551, 1645}, {1995, 1995}, {1997, 1999}}));
    std::size_t departures = 0;
    for (const auto& [ext, internal] : found) {
        // Both sides are promoted to int, so the subtraction cannot wrap, and an external code
        // below 1000 would give a negative number and count as a departure.
        if (internal != ext - 1000) ++departures;
    }
    // The rows that do not follow code - 1000: 1346, 1375, all of 1551..1645
    // and 1995..1999.
    EXPECT_EQ(departures, 101u);
    // A departing row can land on a code that the offset rule already gives: 1036 gives 36 by the
    // rule and 1571 gives 36 as an exception. For 607 and 723 both external codes are exceptions
    // from the 1551..1645 block.
    const std::map<uint16_t, std::set<uint16_t>> expectedShared = {
        {36, {1036, 1571}}, {308, {1308, 1375}}, {607, {1558, 1565}}, {723, {1564, 1566}}};
    EXPECT_EQ(sharedInternalCodes(found), expectedShared);
}

// Unlike PROFIBUS, the codes form one unbroken range, 1000 to 1717, which is 718 codes. The count
// of departures pins how many rows break the offset rule, but not which ones; the shared codes and
// the named translations below pin some of them.
TEST(FieldbusUnitCodes, PresentCodesAndTheOffsetRule) {
    const auto found = sweep(2);
    EXPECT_EQ(found.size(), 718u);
    EXPECT_EQ(keysOf(found), codesInRanges({{1000, 1717}}));
    std::size_t departures = 0;
    for (const auto& [ext, internal] : found) {
        if (internal != ext - 1000) ++departures;
    }
    EXPECT_EQ(departures, 131u);
    // For 602 neither external code follows the rule, as 1603 would give 603 and 1695 would give
    // 695. In the pair for 449, 1449 follows it and 1453 does not.
    const std::map<uint16_t, std::set<uint16_t>> expectedShared = {{449, {1449, 1453}}, {586, {1586, 1696}},
                                                                   {602, {1603, 1695}}, {614, {1588, 1615}},
                                                                   {675, {1676, 1689}}, {679, {1680, 1704}}};
    EXPECT_EQ(sharedInternalCodes(found), expectedShared);
}

// Rows with found set to false must carry 0 as the internal code, because the test compares that
// field in either case.
struct Case {
    uint8_t communicationType;
    uint16_t code;
    bool found;
    uint16_t internal;
};

// Spot checks that can be read without the sweeps. They include the codes just outside each
// PROFIBUS and Fieldbus range, communication types 3 and 255, which translate nothing, and code
// 1346, which gives 718 for type 1 but 346 for type 2.
TEST(CommunicationUnitCodeConvertion, NamedTranslations) {
    const Case cases[] = {
        {0, 32, true, 1},      {0, 33, true, 2},     {0, 34, true, 3},     {0, 35, true, 0},     {0, 7, true, 137},
        {1, 1137, true, 137},  {2, 1137, true, 137}, {1, 1000, true, 0},   {2, 1000, true, 0},   {1, 1346, true, 718},
        {2, 1346, true, 346},  {2, 1589, true, 588}, {2, 1717, true, 712}, {1, 1036, true, 36},  {1, 1571, true, 36},
        {1, 1610, true, 541},  {1, 1645, true, 758}, {1, 1995, true, 779}, {1, 1997, true, 614}, {1, 1999, true, 760},
        {2, 1688, true, 687},  {2, 1705, true, 700}, {0, 253, true, 779},  {0, 0, false, 0},     {0, 156, false, 0},
        {0, 252, false, 0},    {1, 999, false, 0},   {1, 1521, false, 0},  {1, 1550, false, 0},  {1, 1646, false, 0},
        {1, 1996, false, 0},   {2, 1718, false, 0},  {2, 999, false, 0},   {3, 7, false, 0},     {3, 1137, false, 0},
        {255, 1137, false, 0},
    };
    for (const Case& c : cases) {
        const Translation t = translate(c.communicationType, c.code);
        // The cast makes the message show the type as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(t.found, c.found) << int(c.communicationType) << "/" << c.code;
        // The code returned with status 42 is 0.
        EXPECT_EQ(t.internal, c.internal) << int(c.communicationType) << "/" << c.code;
    }
}

// The order matters: the status starts at 42 before a call that succeeds and is 0 before one that
// fails, so each check sees a value that the call itself had to write.
TEST(CommunicationUnitCodeConvertion, StatusIsOverwrittenAndNullIsAccepted) {
    uint16_t status = 42;
    EXPECT_EQ(OrvoDbClass::communicationUnitCodeConvertion(2, 1130, &status), 130);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(OrvoDbClass::communicationUnitCodeConvertion(3, 1130, &status), 0);
    EXPECT_EQ(status, 42);
    EXPECT_EQ(OrvoDbClass::communicationUnitCodeConvertion(0, 7, nullptr), 137);
}

// These searches return the status and deliver the code through the pointer, the reverse of
// communicationUnitCodeConvertion. One variable passes through all three failing calls, so a
// single comparison afterwards shows whether one of them changed it.
TEST(ProtocolSearches, NotFoundLeavesTheOutputUntouched) {
    uint16_t internal = 1234;
    EXPECT_EQ(OrvoCalcs::hartUnitCodesConvertionToInternal(156, &internal), 42);
    EXPECT_EQ(OrvoCalcs::profibusUnitCodesConvertionToInternal(1550, &internal), 42);
    EXPECT_EQ(OrvoCalcs::fieldbusUnitCodesConvertionToInternal(1718, &internal), 42);
    EXPECT_EQ(internal, 1234);
    // A successful search does write the output. Code 1453 breaks the offset rule, so plain
    // subtraction would give 453 instead of 449.
    EXPECT_EQ(OrvoCalcs::fieldbusUnitCodesConvertionToInternal(1453, &internal), 0);
    EXPECT_EQ(internal, 449);
}

}  // namespace
