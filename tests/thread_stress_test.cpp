// Many threads at once: every thread runs its own sequence of library calls
// (all five models in both facade forms and both value forms, the
// conversions, checkConfig on records of its own and the value check), and
// every result must be bit for bit what the same sequence gives on a thread
// that runs alone. Built with ThreadSanitizer by scripts/tsan.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "config_fixtures.hpp"
#include "orvocalcs/orvocalcs.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using namespace testsupport;

// The bits of everything a call returns or leaves readable.
using Outcome = std::vector<uint64_t>;

// A facade call returns only its status; factor and density are fetched through static getters.
// The calculation is the argument of this function, so it has finished before the getters run. It
// must be made on the same thread, with no other facade calculation in between, or the getters
// could report another call's values.
Outcome facadeOutcome(int32_t status) {
    return {static_cast<uint64_t>(status), bitsOf(OrvoCalcsClass::getCompFactor()),
            bitsOf(OrvoCalcsClass::getDensity())};
}

// Takes everything from the returned struct and reads no state kept by the library. Doubles are
// stored as bits so that a NaN result equals the same NaN from the other run; compared as doubles,
// NaN would count as a mismatch every time.
Outcome valueOutcome(const GasResult& r) {
    return {static_cast<uint64_t>(r.status),      bitsOf(r.compressibilityFactor), bitsOf(r.density),
            static_cast<uint64_t>(r.densityKind), bitsOf(r.relativeDensity),       bitsOf(r.calorificValue)};
}

// Includes the number of density roots and the index of the chosen one, so a different choice of
// root shows up directly and not only through the values that follow from it.
Outcome propertiesOutcome(const GasProperties& r) {
    return {static_cast<uint64_t>(r.status),
            r.densityRootCount,
            r.densityRootIndex,
            bitsOf(r.pressureMPa),
            bitsOf(r.compressibilityFactor),
            bitsOf(r.molarDensityMolPerDm3),
            bitsOf(r.enthalpyJPerMol),
            bitsOf(r.entropyJPerMolK),
            bitsOf(r.speedOfSoundMPerS),
            bitsOf(r.isentropicExponent),
            bitsOf(r.jouleThomsonKPerMPa)};
}

// Reads the record after the check has run on it, so values written into the record are compared
// as well as the codes. The ten floats are the same quantities, in the same order, as in
// checkOutcome.
Outcome recordOutcome(uint16_t status, const OrvoDbClass& r) {
    return {status,
            r.gpd_configuration_result,
            r.gpd_warning_result,
            bitsOf(r.fcd_mass_flow_range_high_limit_value),
            bitsOf(r.fcd_mass_flow_range_low_limit_value),
            bitsOf(r.fcd_volume_flow_range_high_limit_value),
            bitsOf(r.fcd_volume_flow_range_low_limit_value),
            bitsOf(r.fcd_heat_transfer_rate_range_high_limit_value),
            bitsOf(r.fcd_heat_transfer_rate_range_low_limit_value),
            bitsOf(r.lcd_mass_range_high_limit_value),
            bitsOf(r.lcd_mass_range_low_limit_value),
            bitsOf(r.fcd_density_base_condition_value),
            bitsOf(r.fcd_temperature_base_condition_value)};
}

Outcome checkOutcome(const ConfigCheckResult& r) {
    // With braces this makes a vector of three elements. The loop adds a value and its derived
    // mark for ten quantities, which gives 23 entries.
    Outcome o{r.status, r.error.code, r.warning.code};
    for (const CheckedValue& v : {r.massFlowRangeHigh, r.massFlowRangeLow, r.volumeFlowRangeHigh, r.volumeFlowRangeLow,
                                  r.heatTransferRateRangeHigh, r.heatTransferRateRangeLow, r.massRangeHigh,
                                  r.massRangeLow, r.densityBase, r.temperatureBase}) {
        o.push_back(bitsOf(v.value));
        o.push_back(v.derived);
    }
    return o;
}

// One library call, ready to be repeated. The name appears in failure messages, and its beginning
// also decides in the second test whether the call is a value form, so renaming a call can change
// what is tested. All threads share the same Call objects, so run must not alter anything the
// callable holds.
struct Call {
    std::string name;
    std::function<Outcome()> run;
};

// Gases of the detail method: a lean and a rich one, blended by k.
Composition detailGas(int k) {
    // Components not set below stay at zero.
    Composition gas{};
    // For k = 5, w is 0.5: methane falls from 0.96 to 0.90, ethane rises from 0.01 to 0.04 and
    // propane from 0 to 0.01. At k = 0 only the first four components are present.
    const double w = 0.1 * k;
    gas[Component::Methane] = 0.96 - 0.12 * w;
    gas[Component::Nitrogen] = 0.02 + 0.02 * w;
    gas[Component::CarbonDioxide] = 0.01 + 0.01 * w;
    gas[Component::Ethane] = 0.01 + 0.06 * w;
    gas[Component::Propane] = 0.02 * w;
    gas[Component::IsoButane] = 0.005 * w;
    gas[Component::NormalButane] = 0.005 * w;
    gas[Component::Hydrogen] = 0.01 * w;
    return gas;
}

// Records of many kinds, passing and failing; each call checks a copy.
std::vector<OrvoDbClass> records() {
    // The position in this list becomes the number in the call names, so "checkConfig 5" is the
    // record with the static pressure limit of 200. Inserting a record earlier shifts those
    // numbers.
    std::vector<OrvoDbClass> all{fixtures::validFlowRecord(), fixtures::validLevelRecord(), fixtures::gasFlowRecord()};
    // Starts from the gas record and changes only the density selection, as the next one does, so
    // the three gas records take their density in different ways.
    OrvoDbClass sgergGas = fixtures::gasFlowRecord();
    sgergGas.gpd_gas_density_selection = 4;
    all.push_back(sgergGas);
    OrvoDbClass tableGas = fixtures::gasFlowRecord();
    tableGas.gpd_gas_density_selection = 3;
    all.push_back(tableGas);
    OrvoDbClass rangeAboveSensor = fixtures::validFlowRecord();
    rangeAboveSensor.gpd_static_pressure_range_high_limit_value = 200.0f;
    all.push_back(rangeAboveSensor);
    OrvoDbClass noOwnDensity = fixtures::validLevelRecord();
    // This record differs from the level fixture in two fields, calculation type and medium, while
    // most of the others change only one.
    noOwnDensity.gpd_calculation_type = 1;
    noOwnDensity.gpd_medium_selection = 9;
    all.push_back(noOwnDensity);
    OrvoDbClass water = fixtures::validFlowRecord();
    water.gpd_medium_selection = 0;
    all.push_back(water);
    OrvoDbClass unknownUnit = fixtures::validLevelRecord();
    unknownUnit.lcd_mass_unit = fixtures::kUnknownCode;
    all.push_back(unknownUnit);
    return all;
}

// Builds the list that both tests work from: 28 calls for each of 6 variants and 2 for each of 9
// records, 186 in all. Nothing in the library is calculated here; the calls run later, on the test
// threads.
std::vector<Call> libraryCalls() {
    std::vector<Call> calls;
    // Takes name and callable by value and moves them into the list, so a long name or a large
    // capture is not copied once more.
    auto add = [&](std::string name, std::function<Outcome()> run) {
        calls.push_back({std::move(name), std::move(run)});
    };
    constexpr int kVariants = 6;
    for (int k = 0; k < kVariants; ++k) {
        const std::string n = std::to_string(k);
        // States run past the models' limits in the last variants.
        const double bar = 5.0 + 25.0 * k;
        // Pressure runs from 5 to 130 bar and temperature from -5 to 65 degrees Celsius. The last
        // variant, k = 5, is therefore 13 MPa and 338.15 K in the units the other models take.
        const double celsius = -5.0 + 14.0 * k;
        const double kelvin = celsius + 273.15;
        const double mpa = bar / 10.0;
        const double standardDensity = 0.72 + 0.03 * k;
        // Gives 0 to 4 for the first five variants and 0 again for k = 5.
        const uint8_t reference = static_cast<uint8_t>(k % 5);
        const double co2 = 0.005 * k;
        const double h2 = 0.002 * k;

        // This plain form is given bar and degrees Celsius. The numbers are captured by copy
        // because the call runs long after this iteration's variables are gone.
        add("gerg88 " + n, [=] {
            return facadeOutcome(OrvoCalcsClass::gerg88Calc(bar, celsius, reference, standardDensity, 39.0, co2, h2));
        });
        // States the same pressure in kPa with its unit code: 5 bar becomes 500 kPa.
        add("gerg88 protocol " + n, [=] {
            return facadeOutcome(OrvoCalcsClass::gerg88Calc(kHart, bar * 100.0, kHartKPa, celsius, kHartCelsius,
                                                            reference, standardDensity, kHartKgPerM3, 39.0, 0, co2,
                                                            h2));
        });
        add("computeSgerg88 " + n, [=] {
            return valueOutcome(computeSgerg88(Sgerg88Input{bar, celsius, reference, standardDensity, 39.0, co2, h2}));
        });
        // Uses psi and Fahrenheit so that unit conversion runs too: 5 bar is about 72.5 psi and -5
        // degrees Celsius is 23 Fahrenheit. Rounding in the conversion may change the last bits
        // against the plain form. That does no harm, as an outcome is compared only with outcomes
        // of the same call.
        add("computeSgerg88 protocol " + n, [=] {
            return valueOutcome(computeSgerg88(Sgerg88ProtocolInput{kHart,
                                                                    {bar * 14.503773773020923, kHartPsi},
                                                                    {celsius * 1.8 + 32.0, kHartFahrenheit},
                                                                    reference,
                                                                    {standardDensity, kHartKgPerM3},
                                                                    39.0,
                                                                    co2,
                                                                    h2}));
        });

        // The gross methods are given MPa and kelvin in their plain form, unlike the bar and
        // Celsius above.
        add("gross1 " + n, [=] {
            return facadeOutcome(
                OrvoCalcsClass::aga8GrossMethod1Calc(mpa, kelvin, reference, 39.0, standardDensity, co2, h2, 0.0));
        });
        add("gross1 protocol " + n, [=] {
            return facadeOutcome(OrvoCalcsClass::aga8GrossMethod1Calc(kHart, bar, kHartBar, kelvin, kHartKelvin,
                                                                      reference, 39.0, 0, standardDensity, kHartKgPerM3,
                                                                      co2, h2, 0.0));
        });
        add("computeAga8GrossMethod1 " + n, [=] {
            return valueOutcome(computeAga8GrossMethod1(
                Aga8GrossMethod1Input{mpa, kelvin, reference, 39.0, standardDensity, co2, h2, 0.0}));
        });
        // Pairs MPa with Celsius, while the facade call above pairs bar with kelvin, so the two
        // protocol forms take different conversion paths.
        add("computeAga8GrossMethod1 protocol " + n, [=] {
            return valueOutcome(computeAga8GrossMethod1(Aga8GrossMethod1ProtocolInput{kHart,
                                                                                      {mpa, kHartMPa},
                                                                                      {celsius, kHartCelsius},
                                                                                      reference,
                                                                                      39.0,
                                                                                      {standardDensity, kHartKgPerM3},
                                                                                      co2,
                                                                                      h2,
                                                                                      0.0}));
        });

        add("gross2 " + n, [=] {
            return facadeOutcome(OrvoCalcsClass::aga8GrossMethod2Calc(mpa, kelvin, reference, standardDensity,
                                                                      0.02 + co2, co2, h2, 0.001));
        });
        add("gross2 protocol " + n, [=] {
            return facadeOutcome(OrvoCalcsClass::aga8GrossMethod2Calc(kHart, mpa, kHartMPa, kelvin, kHartKelvin,
                                                                      reference, standardDensity, kHartKgPerM3,
                                                                      0.02 + co2, co2, h2, 0.001));
        });
        add("computeAga8GrossMethod2 " + n, [=] {
            return valueOutcome(computeAga8GrossMethod2(
                Aga8GrossMethod2Input{mpa, kelvin, reference, standardDensity, 0.02 + co2, co2, h2, 0.001}));
        });
        add("computeAga8GrossMethod2 protocol " + n, [=] {
            return valueOutcome(computeAga8GrossMethod2(Aga8GrossMethod2ProtocolInput{kHart,
                                                                                      {bar, kHartBar},
                                                                                      {kelvin, kHartKelvin},
                                                                                      reference,
                                                                                      {standardDensity, kHartKgPerM3},
                                                                                      0.02 + co2,
                                                                                      co2,
                                                                                      h2,
                                                                                      0.001}));
        });

        // The plain form here is given bar together with kelvin, a third pairing. Passing mpa
        // instead would still compile but describe a state at a tenth of the pressure.
        add("nx19 " + n, [=] {
            return facadeOutcome(OrvoCalcsClass::agaNx19Calc(bar, kelvin, reference, standardDensity, 0.02 + co2, co2));
        });
        add("nx19 protocol " + n, [=] {
            return facadeOutcome(OrvoCalcsClass::agaNx19Calc(kHart, bar, kHartBar, celsius, kHartCelsius, reference,
                                                             standardDensity, kHartKgPerM3, 0.02 + co2, co2));
        });
        add("computeAgaNx19 " + n, [=] {
            return valueOutcome(computeAgaNx19(AgaNx19Input{bar, kelvin, reference, standardDensity, 0.02 + co2, co2}));
        });
        add("computeAgaNx19 protocol " + n, [=] {
            return valueOutcome(computeAgaNx19(AgaNx19ProtocolInput{kHart,
                                                                    {bar, kHartBar},
                                                                    {kelvin, kHartKelvin},
                                                                    reference,
                                                                    {standardDensity, kHartKgPerM3},
                                                                    0.02 + co2,
                                                                    co2}));
        });

        const Composition gas = detailGas(k);
        const double* x = gas.moleFraction;
        add("aga3 " + n, [=] {
            return facadeOutcome(OrvoCalcsClass::aga3Calc(mpa, kelvin, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7],
                                                          x[8], x[9], x[10], x[11], x[12], x[13], x[14], x[15], x[16],
                                                          x[17], x[18], x[19], x[20]));
        });
        add("aga3 protocol " + n, [=] {
            return facadeOutcome(OrvoCalcsClass::aga3Calc(kHart, bar, kHartBar, kelvin, kHartKelvin, x[0], x[1], x[2],
                                                          x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11], x[12],
                                                          x[13], x[14], x[15], x[16], x[17], x[18], x[19], x[20]));
        });
        // Holds its own copy of the whole composition, so each run starts from the same gas.
        add("computeAga8Detail " + n, [=] {
            return valueOutcome(computeAga8Detail(Aga8DetailInput{mpa, kelvin, gas}));
        });
        add("computeAga8Detail protocol " + n, [=] {
            return valueOutcome(
                computeAga8Detail(Aga8DetailProtocolInput{kHart, {bar, kHartBar}, {celsius, kHartCelsius}, gas}));
        });
        // The property functions keep composition terms per thread as well.
        add("computeGerg2008 " + n, [=] {
            return propertiesOutcome(computeGerg2008(Gerg2008Input{mpa, kelvin, gas, DensityRoot::Stable}));
        });
        add("computeGerg2008Density " + n, [=] {
            return valueOutcome(computeGerg2008Density(Gerg2008Input{mpa, kelvin, gas, DensityRoot::Stable}));
        });
        // Starts from a density instead of a pressure: 0.5 for k = 0 up to 3.0 for k = 5.
        add("computeGerg2008AtDensity " + n, [=] {
            return propertiesOutcome(computeGerg2008AtDensity(Gerg2008DensityInput{0.5 * (k + 1), kelvin, gas}));
        });
        add("computeAga8DetailProperties " + n, [=] {
            return propertiesOutcome(computeAga8DetailProperties(Aga8DetailInput{mpa, kelvin, gas}));
        });

        // The status is stored first and the converted value fetched after it, because the getter
        // reports what the conversion left behind. Both steps have to stay inside one call, or
        // another conversion in the shuffled sequence could come between them.
        add("pressureConvertion " + n, [=] {
            const int32_t status = OrvoCalcsClass::pressureConvertion(kHart, bar, kHartBar, kHartPsi);
            return Outcome{static_cast<uint64_t>(status), bitsOf(OrvoCalcsClass::getConvertedPressure())};
        });
        add("temperatureConvertion " + n, [=] {
            const int32_t status = OrvoCalcsClass::temperatureConvertion(kHart, celsius, kHartCelsius, kHartFahrenheit);
            return Outcome{static_cast<uint64_t>(status), bitsOf(OrvoCalcsClass::getConvertedTemperature())};
        });
        // Returns status and value together, so no getter is involved.
        add("convertPressure " + n, [=] {
            const ConversionResult r = convertPressure(kHart, bar, kHartBar, kHartKPa);
            return Outcome{static_cast<uint64_t>(r.status), bitsOf(r.value)};
        });
        add("convertTemperature " + n, [=] {
            const ConversionResult r = convertTemperature(kHart, celsius, kHartCelsius, kHartKelvin);
            return Outcome{static_cast<uint64_t>(r.status), bitsOf(r.value)};
        });
    }

    const std::vector<OrvoDbClass> all = records();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const OrvoDbClass record = all[i];
        add("checkConfig " + std::to_string(i), [record] {
            // checkConfig works on the record itself, so each run needs a fresh copy. Without it a
            // later run would start from an already checked record, and threads sharing this call
            // would write to the same one.
            OrvoDbClass copy = record;
            const uint16_t status = copy.checkConfig();
            return recordOutcome(status, copy);
        });
        // Needs no copy: the captured record is const inside the lambda and the results come back
        // in a separate struct.
        add("checkConfiguration " + std::to_string(i), [record] { return checkOutcome(checkConfiguration(record)); });
    }
    return calls;
}

// The order in which one thread makes its calls: every call, shuffled by the
// thread's own seed, several rounds.
std::vector<std::size_t> sequenceOf(std::size_t thread, std::size_t callCount, int rounds) {
    std::vector<std::size_t> sequence;
    // The seed is fixed by the thread number, 1000 for thread 0 and 1001 for thread 1. The order
    // differs between threads but is the same on every run, so a reported position can be found
    // again.
    std::mt19937 random(static_cast<uint32_t>(1000 + thread));
    for (int r = 0; r < rounds; ++r) {
        std::vector<std::size_t> round(callCount);
        // A round starts as 0, 1, 2 and so on and is then shuffled, so each call occurs exactly
        // once per round. With 186 calls and 20 rounds a sequence has 3720 entries.
        for (std::size_t i = 0; i < callCount; ++i) round[i] = i;
        std::shuffle(round.begin(), round.end(), random);
        sequence.insert(sequence.end(), round.begin(), round.end());
    }
    return sequence;
}

// Runs the calls on the calling thread, one after the other, so each sees whatever state the
// earlier ones left on that thread. Outcome i belongs to entry i of the sequence, not to call i of
// the list.
std::vector<Outcome> runSequence(const std::vector<Call>& calls, const std::vector<std::size_t>& sequence) {
    std::vector<Outcome> outcomes;
    outcomes.reserve(sequence.size());
    for (const std::size_t i : sequence) outcomes.push_back(calls[i].run());
    return outcomes;
}

// Runs each sequence twice, first on a thread with no other test thread running and then on all
// threads at once, and compares the outcomes position by position. State leaking from one thread
// to another would show as a difference.
TEST(ThreadStress, EveryThreadGetsTheResultsOfItsSequenceRunAlone) {
    const std::vector<Call> calls = libraryCalls();
    // hardware_concurrency may return 0 when the number is unknown; the minimum of 8 covers that
    // and also forces threads to share cores on small machines.
    const std::size_t threadCount = std::max<std::size_t>(8, std::thread::hardware_concurrency());
    constexpr int kRounds = 20;

    std::vector<std::vector<std::size_t>> sequences;
    std::vector<std::vector<Outcome>> expected(threadCount);
    for (std::size_t t = 0; t < threadCount; ++t) {
        // Added before the thread starts, because the thread reads this entry. The thread is
        // joined before the next entry is added, since growing the vector may move its elements.
        sequences.push_back(sequenceOf(t, calls.size(), kRounds));
        // A fresh thread of its own, one at a time: what a single-threaded
        // process gives for this sequence.
        std::thread([&, t] { expected[t] = runSequence(calls, sequences[t]); }).join();
    }

    // Sized before the threads start, so each thread assigns its own element and no lock is
    // needed.
    std::vector<std::vector<Outcome>> actual(threadCount);
    // Starting gate. Without it the first threads could be done before the last ones exist, and
    // little would overlap.
    std::atomic<std::size_t> ready{0};
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            // Each thread reports in and then waits until all have done so. The number of threads
            // started must equal threadCount, or the wait never ends.
            ++ready;
            while (ready.load() < threadCount) std::this_thread::yield();
            actual[t] = runSequence(calls, sequences[t]);
        });
    }
    // All threads have to be joined before their outcomes are read below.
    for (std::thread& thread : threads) thread.join();

    std::size_t mismatches = 0;
    for (std::size_t t = 0; t < threadCount; ++t) {
        for (std::size_t i = 0; i < sequences[t].size(); ++i) {
            if (actual[t][i] != expected[t][i]) {
                // Every mismatch is counted but only the first ten are described, so one fault
                // that affects many calls does not flood the output.
                if (++mismatches <= 10) {
                    // The number is the position in this thread's sequence; the name is looked up
                    // through the sequence to show which call it was.
                    ADD_FAILURE() << "thread " << t << ", call " << i << " (" << calls[sequences[t][i]].name
                                  << ") differs from the same sequence run alone";
                }
            }
        }
    }
    // With 8 threads the total is 8 x 3720 = 29760 calls.
    EXPECT_EQ(mismatches, 0U) << "of " << threadCount * sequences[0].size() << " calls";
}

// The value forms need no sequence: the same inputs give the same result on
// every thread, whatever else ran there before.
TEST(ThreadStress, ValueFormsDependOnTheirInputsAlone) {
    const std::vector<Call> calls = libraryCalls();
    std::vector<std::size_t> valueCalls;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string& name = calls[i].name;
        // rfind with position 0 tests for a prefix. The full word checkConfiguration is needed,
        // since checkConfig alone would also match the calls that work on a record in place. This
        // selects 105 of the 186 calls.
        if (name.rfind("compute", 0) == 0 || name.rfind("convert", 0) == 0 ||
            name.rfind("checkConfiguration", 0) == 0) {
            valueCalls.push_back(i);
        }
    }
    // Has a slot for every call, so an index means the same here as in the list. Slots of calls
    // that are not value forms stay empty, which later marks them as not to be compared; a real
    // outcome has at least two entries.
    std::vector<Outcome> alone(calls.size());
    std::thread([&] {
        for (const std::size_t i : valueCalls) alone[i] = calls[i].run();
    }).join();

    // Each thread runs every call, facade ones in between, in its own order.
    const std::size_t threadCount = 8;
    std::vector<std::thread> threads;
    // Atomic because the threads count at the same time. They only count, and the one assertion is
    // made after they are joined.
    std::atomic<std::size_t> mismatches{0};
    for (std::size_t t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            // Adding 100 gives seeds 1100 to 1107, so these orders differ from those of the first
            // eight threads in the test above. Two rounds bring each value call up twice per
            // thread, usually after different calls.
            for (const std::size_t i : sequenceOf(t + 100, calls.size(), 2)) {
                // Facade calls are run as well, although their outcomes are not compared, because
                // they change the state that a value form must not depend on.
                const Outcome outcome = calls[i].run();
                if (!alone[i].empty() && outcome != alone[i]) ++mismatches;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // With 8 threads, two rounds and 105 value calls, this stands for 1680 comparisons.
    EXPECT_EQ(mismatches.load(), 0U);
}

}  // namespace
}  // namespace OrvoCalcs
