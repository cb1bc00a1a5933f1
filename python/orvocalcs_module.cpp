// The Python extension _orvocalcs: the gas models over flat NumPy arrays, the
// configuration check of a dict, unit symbols and texts. The Python package
// orvocalcs (orvocalcs/__init__.py) broadcasts the inputs and names the
// units; this module works on arrays of one shape, all contiguous.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <orvocalcs/orvocalcs.hpp>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "orvocalc/config_reader.hpp"
#include "orvocalc/protocol_codes.hpp"
#include "orvocalc/unit_symbols.hpp"

namespace py = pybind11;
using namespace OrvoCalcs;

namespace {

using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;
using Bytes = py::array_t<uint8_t, py::array::c_style | py::array::forcecast>;

// The outputs of a model over n states.
struct Outputs {
    // New NumPy arrays with the shape of the first input. Their elements start out unset, so the
    // loop that fills an Outputs must call set for each index from 0 to the array size minus one.
    py::array_t<double> z;
    py::array_t<double> density;
    py::array_t<int32_t> status;
    // Raw pointers into the three arrays. The worker threads write through these because they run
    // without the GIL and so must not call into Python objects.
    double* zData;
    double* densityData;
    int32_t* statusData;

    // Members are initialized in the order of their declaration, so the arrays must stay declared
    // above the pointers: mutable_data is called on arrays that already exist. The pointers stay
    // valid as long as this object holds the arrays.
    explicit Outputs(const std::vector<py::ssize_t>& shape)
        : z(shape),
          density(shape),
          status(shape),
          zData(z.mutable_data()),
          densityData(density.mutable_data()),
          statusData(status.mutable_data()) {}

    // Writes element i of each array and nothing else, so threads with separate index ranges can
    // call it on one object without a lock. The status is stored next to the numbers, and a state
    // whose status reports a problem raises no Python exception.
    void set(std::size_t i, const GasResult& r) {
        zData[i] = r.compressibilityFactor;
        densityData[i] = r.density;
        statusData[i] = r.status;
    }

    // Creates a Python object and changes reference counts, so it needs the GIL. The model
    // functions call it after forEachState has returned, when the GIL is held again.
    py::tuple asTuple() const { return py::make_tuple(z, density, status); }
};

// The range constructor copies the dimensions, for example (2, 3) for a 2 by 3 array. A
// zero-dimensional array gives an empty list, which makes a zero-dimensional output, and its
// size() is still 1, so one state is computed.
std::vector<py::ssize_t> shapeOf(const Doubles& a) {
    return {a.shape(), a.shape() + a.ndim()};
}

// Compares the number of values, not the shape, because the loops pair the inputs by flat index.
// It has to run before the data pointers are used: the loops read n values from each input with no
// further bounds check.
void requireSize(const char* name, py::ssize_t size, py::ssize_t expected) {
    if (size != expected) {
        // The message names the input that differs from the first one. The translator registered
        // at the end of the module turns the exception into a Python ValueError.
        throw std::invalid_argument(std::string(name) + ": expected " + std::to_string(expected) +
                                    " values after broadcasting, got " + std::to_string(size));
    }
}

// Runs compute(i) for i in [0, n), without the GIL, over up to `threads`
// threads of about equal shares. Each thread works in its own storage.
template <typename Compute>
void forEachState(std::size_t n, int threads, Compute compute) {
    // From here until this function returns, compute may use only plain C++ data. The destructor
    // takes the GIL back on both return paths, so the caller can build Python objects right
    // afterwards.
    py::gil_scoped_release release;
    // Keeps the number of workers between 1 and n. With n = 3 and threads = 8 it is 3; threads of
    // 0 or less count as 1. With n = 0 it is still 1, which keeps the division below from dividing
    // by zero and leads to a serial loop with no passes.
    const std::size_t workers =
        std::max<std::size_t>(1, std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), n));
    // One worker runs on the calling thread, which saves starting a thread. An exception from
    // compute reaches the caller on this path, whereas one that leaves a std::thread ends the
    // process, so compute must not throw.
    if (workers == 1) {
        for (std::size_t i = 0; i < n; ++i) compute(i);
        return;
    }
    std::vector<std::thread> pool;
    // Rounded up so that the shares cover n. With n = 10 and 4 workers the share is 3, giving the
    // ranges 0 to 3, 3 to 6, 6 to 9 and 9 to 10, end excluded.
    const std::size_t share = (n + workers - 1) / workers;
    for (std::size_t w = 0; w < workers; ++w) {
        const std::size_t begin = w * share;
        // Cuts the last share at n. Rounding up can also leave a worker with nothing: n = 5 with 4
        // workers gives shares of 2, and the last worker has begin = 6 and end = 5, so its loop
        // makes no pass.
        const std::size_t end = std::min(n, begin + share);
        // Captures by value because begin and end belong to this loop pass. The copy of compute
        // still refers to the caller's variables wherever compute captured by reference, so those
        // must live until the join below.
        pool.emplace_back([=] {
            for (std::size_t i = begin; i < end; ++i) compute(i);
        });
    }
    // Waits for each thread before returning. Without the join the caller could read half-filled
    // outputs, and destroying a joinable std::thread ends the process.
    for (std::thread& t : pool) t.join();
}

// Pairs one value with the unit code that holds for its whole array. The models receive the value
// as given, together with its code, and no conversion takes place in this module.
ProtocolValue at(const double* values, uint16_t unit, std::size_t i) {
    return {values[i], unit};
}

// The pattern shared by the model functions: check the sizes, allocate the outputs, take raw
// pointers, compute in parallel, return (z, density, status). The array parameter types convert
// other dtypes and layouts to contiguous ones on entry, which is what makes flat indexing valid.
py::tuple sgerg88(const Doubles& p, const Doubles& t, const Doubles& sd, const Doubles& hs, const Doubles& co2,
                  const Doubles& h2, const Bytes& ref, uint8_t comm, uint16_t pUnit, uint16_t tUnit, uint16_t dUnit,
                  int threads) {
    const py::ssize_t n = p.size();
    // The pressure array sets the number of states, and each other input must have as many values.
    // Here the pairs let the message name the input at fault.
    for (const auto& [name, a] : {std::pair{"temperature", t.size()}, std::pair{"standard_density", sd.size()},
                                  std::pair{"calorific_value", hs.size()}, std::pair{"co2", co2.size()},
                                  std::pair{"h2", h2.size()}, std::pair{"reference_condition", ref.size()}}) {
        requireSize(name, a, n);
    }
    Outputs out(shapeOf(p));
    // Taken while the GIL is held. They stay valid during the loop because the caller's array
    // arguments live until this function returns.
    const double *pd = p.data(), *td = t.data(), *sdd = sd.data(), *hsd = hs.data(), *co2d = co2.data(),
                 *h2d = h2.data();
    const uint8_t* refd = ref.data();
    forEachState(static_cast<std::size_t>(n), threads, [&](std::size_t i) {
        // The input struct is filled by position. The neighbouring doubles have the same type, so
        // swapping two of them, such as hsd and co2d, would compile and give wrong results without
        // any message.
        out.set(i, computeSgerg88(Sgerg88ProtocolInput{comm, at(pd, pUnit, i), at(td, tUnit, i), refd[i],
                                                       at(sdd, dUnit, i), hsd[i], co2d[i], h2d[i]}));
    });
    return out.asTuple();
}

py::tuple gross1(const Doubles& p, const Doubles& t, const Doubles& hs, const Doubles& sd, const Doubles& co2,
                 const Doubles& h2, const Doubles& co, const Bytes& ref, uint8_t comm, uint16_t pUnit, uint16_t tUnit,
                 uint16_t dUnit, int threads) {
    const py::ssize_t n = p.size();
    // Same check as in sgerg88, but with one shared name, so the message gives the two counts
    // without telling which input differs.
    for (py::ssize_t size : {t.size(), hs.size(), sd.size(), co2.size(), h2.size(), co.size(), ref.size()}) {
        requireSize("gross method 1 input", size, n);
    }
    Outputs out(shapeOf(p));
    const double *pd = p.data(), *td = t.data(), *hsd = hs.data(), *sdd = sd.data(), *co2d = co2.data(),
                 *h2d = h2.data(), *cod = co.data();
    const uint8_t* refd = ref.data();
    forEachState(static_cast<std::size_t>(n), threads, [&](std::size_t i) {
        // Here the calorific value comes before the standard density, the reverse of the order in
        // sgerg88. The Python arguments follow the same order as this struct.
        out.set(i, computeAga8GrossMethod1(Aga8GrossMethod1ProtocolInput{comm, at(pd, pUnit, i), at(td, tUnit, i),
                                                                         refd[i], hsd[i], at(sdd, dUnit, i), co2d[i],
                                                                         h2d[i], cod[i]}));
    });
    return out.asTuple();
}

py::tuple gross2(const Doubles& p, const Doubles& t, const Doubles& sd, const Doubles& n2, const Doubles& co2,
                 const Doubles& h2, const Doubles& co, const Bytes& ref, uint8_t comm, uint16_t pUnit, uint16_t tUnit,
                 uint16_t dUnit, int threads) {
    const py::ssize_t n = p.size();
    // The nitrogen array is checked here in the place where gross1 checks the calorific value;
    // this method takes no calorific value.
    for (py::ssize_t size : {t.size(), sd.size(), n2.size(), co2.size(), h2.size(), co.size(), ref.size()}) {
        requireSize("gross method 2 input", size, n);
    }
    Outputs out(shapeOf(p));
    const double *pd = p.data(), *td = t.data(), *sdd = sd.data(), *n2d = n2.data(), *co2d = co2.data(),
                 *h2d = h2.data(), *cod = co.data();
    const uint8_t* refd = ref.data();
    forEachState(static_cast<std::size_t>(n), threads, [&](std::size_t i) {
        // Nitrogen, carbon dioxide, hydrogen and carbon monoxide are plain doubles in a row, so
        // only their position tells the model which is which.
        out.set(i, computeAga8GrossMethod2(Aga8GrossMethod2ProtocolInput{comm, at(pd, pUnit, i), at(td, tUnit, i),
                                                                         refd[i], at(sdd, dUnit, i), n2d[i], co2d[i],
                                                                         h2d[i], cod[i]}));
    });
    return out.asTuple();
}

py::tuple nx19(const Doubles& p, const Doubles& t, const Doubles& sd, const Doubles& n2, const Doubles& co2,
               const Bytes& ref, uint8_t comm, uint16_t pUnit, uint16_t tUnit, uint16_t dUnit, int threads) {
    const py::ssize_t n = p.size();
    for (py::ssize_t size : {t.size(), sd.size(), n2.size(), co2.size(), ref.size()}) {
        requireSize("NX-19 input", size, n);
    }
    Outputs out(shapeOf(p));
    const double *pd = p.data(), *td = t.data(), *sdd = sd.data(), *n2d = n2.data(), *co2d = co2.data();
    const uint8_t* refd = ref.data();
    forEachState(static_cast<std::size_t>(n), threads, [&](std::size_t i) {
        // The density of the result is stored as the model returns it. The facade's nx19 below
        // reports 0.0 in that slot instead, so the two densities are not directly comparable.
        out.set(i, computeAgaNx19(AgaNx19ProtocolInput{comm, at(pd, pUnit, i), at(td, tUnit, i), refd[i],
                                                       at(sdd, dUnit, i), n2d[i], co2d[i]}));
    });
    return out.asTuple();
}

// composition: (n, 21) for one gas per state, or (1, 21) for one gas for all.
// The gases of n states: 21 fractions for all of them (one row) or one row
// per state; invalid_argument for any other shape.
class Gases {
public:
    // Keeps a pointer into the array without copying it, so the array must outlive this object.
    // With n = 1 a single row fits both meanings, and both then read the same 21 fractions.
    Gases(const Doubles& composition, py::ssize_t n) : data_(composition.data()), oneGas_(composition.shape(0) == 1) {
        if (composition.ndim() != 2 || composition.shape(1) != static_cast<py::ssize_t>(kComponentCount) ||
            (composition.shape(0) != 1 && composition.shape(0) != n)) {
            throw std::invalid_argument("composition: expected 21 fractions for all states or for each state");
        }
    }

    // Returns a fresh copy for each state and reads only constant members, so the worker threads
    // can share one Gases object.
    Composition of(std::size_t i) const {
        Composition gas{};
        // Rows lie one after another in memory. With one row per state, i = 2 skips 2 * 21 = 42
        // fractions; with one gas for all the offset stays 0 for any i.
        const double* row = data_ + (oneGas_ ? 0 : i * kComponentCount);
        std::copy(row, row + kComponentCount, gas.moleFraction);
        return gas;
    }

private:
    const double* data_;
    bool oneGas_;
};

py::tuple detail(const Doubles& p, const Doubles& t, const Doubles& composition, uint8_t comm, uint16_t pUnit,
                 uint16_t tUnit, int threads) {
    const py::ssize_t n = p.size();
    requireSize("temperature", t.size(), n);
    // Built before the outputs and before the GIL is released, so a wrong shape is reported as an
    // exception on the calling thread and not inside a worker.
    const Gases gases(composition, n);
    Outputs out(shapeOf(p));
    const double *pd = p.data(), *td = t.data();
    forEachState(static_cast<std::size_t>(n), threads, [&](std::size_t i) {
        out.set(i, computeAga8Detail(Aga8DetailProtocolInput{comm, at(pd, pUnit, i), at(td, tUnit, i), gases.of(i)}));
    });
    return out.asTuple();
}

// The outputs of a property function over n states: one array per member
// of GasProperties, in its order.
struct PropertyOutputs {
    // The length of the fields list in set. A longer list would not compile, but a shorter one
    // would, with zeros for the last arrays, so this number and the list have to change together.
    static constexpr std::size_t kDoubles = 19;
    py::array_t<int32_t> status;
    py::array_t<uint8_t> rootCount;
    py::array_t<uint8_t> rootIndex;
    std::vector<py::array_t<double>> values;
    std::vector<double*> data;

    explicit PropertyOutputs(const std::vector<py::ssize_t>& shape)
        : status(shape), rootCount(shape), rootIndex(shape) {
        for (std::size_t k = 0; k < kDoubles; ++k) {
            values.emplace_back(shape);
            // The vector may move its array handles when it grows, but the NumPy buffers stay
            // where they are, so pointers stored in earlier passes remain valid.
            data.push_back(values.back().mutable_data());
        }
    }

    // The three integer pointers come from the caller, which fetches them once under the GIL. As
    // in Outputs, only element i is written, so separate index ranges need no lock.
    void set(std::size_t i, const GasProperties& r, int32_t* statusData, uint8_t* countData, uint8_t* indexData) {
        statusData[i] = r.status;
        countData[i] = r.densityRootCount;
        indexData[i] = r.densityRootIndex;
        // The position in this list decides which array a value goes to and so its place in the
        // Python tuple. Changing the order changes what Python callers read, with no error.
        const double fields[kDoubles] = {r.pressureMPa,
                                         r.compressibilityFactor,
                                         r.molarDensityMolPerDm3,
                                         r.massDensityKgPerM3,
                                         r.molarMassGPerMol,
                                         r.dPdRhoMPaDm3PerMol,
                                         r.d2PdRho2MPaDm6PerMol2,
                                         r.d2PdTdRhoMPaDm3PerMolK,
                                         r.dPdTMPaPerK,
                                         r.internalEnergyJPerMol,
                                         r.enthalpyJPerMol,
                                         r.entropyJPerMolK,
                                         r.isochoricHeatCapacityJPerMolK,
                                         r.isobaricHeatCapacityJPerMolK,
                                         r.speedOfSoundMPerS,
                                         r.gibbsEnergyJPerMol,
                                         r.jouleThomsonKPerMPa,
                                         r.isentropicExponent,
                                         r.helmholtzEnergyJPerMol};
        for (std::size_t k = 0; k < kDoubles; ++k) data[k][i] = fields[k];
    }

    // Gives 22 entries: status, root count and root index, followed by the 19 arrays of doubles.
    // It builds Python objects, so it must run with the GIL held.
    py::tuple asTuple() const {
        py::list all;
        all.append(status);
        all.append(rootCount);
        all.append(rootIndex);
        for (const auto& v : values) all.append(v);
        return py::tuple(all);
    }
};

// The property functions (model 0 GERG-2008 at P and T, 1 GERG-2008 at a
// given molar density, 2 the detail method) over first (MPa, or mol/dm3),
// K and the compositions, one for all states or one per state.
py::tuple properties(int model, const Doubles& first, const Doubles& t, const Doubles& composition, int root,
                     int threads) {
    const py::ssize_t n = first.size();
    requireSize("temperature", t.size(), n);
    const Gases gases(composition, n);
    // Checked before the loop because the last branch inside it takes whatever is neither 0 nor 1.
    // Without this line a model of 7 would be computed by the detail method.
    if (model < 0 || model > 2) throw std::invalid_argument("unknown property model");
    PropertyOutputs out(shapeOf(first));
    int32_t* statusData = out.status.mutable_data();
    uint8_t* countData = out.rootCount.mutable_data();
    uint8_t* indexData = out.rootIndex.mutable_data();
    const double *fd = first.data(), *td = t.data();
    // The number is passed on without a range check here. It takes part in model 0 only; the other
    // two calls have no root argument.
    const auto densityRoot = static_cast<DensityRoot>(root);
    forEachState(static_cast<std::size_t>(n), threads, [&](std::size_t i) {
        const Composition gas = gases.of(i);
        GasProperties r{};
        if (model == 0) {
            r = computeGerg2008(Gerg2008Input{fd[i], td[i], gas, densityRoot});
        } else if (model == 1) {
            // For this model the first array holds molar densities in mol/dm3, not pressures. The
            // density is given, so no choice between roots is needed.
            r = computeGerg2008AtDensity(Gerg2008DensityInput{fd[i], td[i], gas});
        } else {
            // The first array is again a pressure in MPa. The method comes from the detail model,
            // and the result fills the same 22 arrays as the other two.
            r = computeAga8DetailProperties(Aga8DetailInput{fd[i], td[i], gas});
        }
        out.set(i, r, statusData, countData, indexData);
    });
    return out.asTuple();
}

// Values of a quantity into the unit a model takes, through the library's
// conversion (single precision); the identity when the unit is already it.
Doubles convertInto(const Doubles& values, int quantity, uint8_t comm, uint16_t from, uint16_t to) {
    // A new array of the same shape; the input is left unchanged. An empty input returns an empty
    // array without any conversion call, so in that case the unit codes are not looked at.
    Doubles out(shapeOf(values));
    double* o = out.mutable_data();
    const double* v = values.data();
    for (py::ssize_t i = 0; i < values.size(); ++i) {
        const ConversionResult r = convertValue(static_cast<UnitQuantity>(quantity), comm, v[i], from, to);
        // The first value that fails ends the whole call with a ValueError carrying the status
        // text, so Python gets no partly converted array. The loop keeps the GIL, so the exception
        // object can be created here.
        if (r.status != kConversionOk) throw py::value_error(conversionStatusText(r.status));
        o[i] = r.value;
    }
    return out;
}

// The reference the binding is measured against: the same detail calls in
// a plain C++ loop over the same arrays, without NumPy in between.
double detailLoopSeconds(const Doubles& p, const Doubles& t, const Doubles& composition, uint8_t comm, uint16_t pUnit,
                         uint16_t tUnit) {
    const std::size_t n = static_cast<std::size_t>(p.size());
    // Allocated before the clock starts, so that the measured time holds the calculations and not
    // the memory allocation.
    std::vector<double> z(n);
    const double *pd = p.data(), *td = t.data(), *x = composition.data();
    Composition gas{};
    // Reads one row of 21 fractions, once and outside the timed loop. The caller must pass an
    // array with at least that many values, and pressures and temperatures of equal length.
    std::copy(x, x + kComponentCount, gas.moleFraction);
    py::gil_scoped_release release;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < n; ++i) {
        z[i] = computeAga8Detail(Aga8DetailProtocolInput{comm, at(pd, pUnit, i), at(td, tUnit, i), gas})
                   .compressibilityFactor;
    }
    const auto stop = std::chrono::steady_clock::now();
    // Writing the last result to a volatile variable gives the loop a visible effect, so that the
    // compiler has less freedom to drop it. The test for empty is needed because back() of an
    // empty vector is undefined.
    volatile double keep = z.empty() ? 0.0 : z.back();
    (void)keep;
    return std::chrono::duration<double>(stop - start).count();
}

// The protocol code of a unit written as the tool writes it, for the
// quantity; ValueError when it is no unit of that quantity.
uint16_t unitCode(const std::string& quantity, const std::string& unit, uint8_t comm) {
    const std::optional<cli::Quantity> q = cli::quantityFromName(quantity);
    if (!q) throw std::invalid_argument("unknown quantity '" + quantity + "'");
    // The resolver takes a list of candidate quantities. A list of one limits the search, so a
    // symbol that belongs only to another quantity is an error here.
    const cli::Quantity quantities[] = {*q};
    const cli::UnitResolution resolved = cli::resolveUnit(quantities, unit, comm);
    // A missing code means the text could not be resolved, and the resolver's own message goes to
    // Python. The optional must be tested before it is dereferenced on the next line.
    if (!resolved.protocolCode) throw py::value_error(resolved.error);
    return *resolved.protocolCode;
}

// Filters the library's table and keeps its order. A known quantity without entries gives an empty
// list, while an unknown name raises ValueError.
std::vector<std::string> unitSymbols(const std::string& quantity) {
    const std::optional<cli::Quantity> q = cli::quantityFromName(quantity);
    if (!q) throw std::invalid_argument("unknown quantity '" + quantity + "'");
    std::vector<std::string> symbols;
    for (const cli::UnitSymbol& s : cli::unitSymbols()) {
        if (s.quantity == *q) symbols.emplace_back(s.symbol);
    }
    return symbols;
}

// Python should test "derived" first: the value is None when there is none, so a missing value
// cannot be mistaken for 0. The key "not_derivable" exists only in that case and holds the reason
// code.
py::dict checkedValue(const CheckedValue& v) {
    py::dict out;
    out["value"] = v.derived ? py::cast(static_cast<double>(v.value)) : py::none();
    out["derived"] = v.derived;
    if (!v.derived) out["not_derivable"] = v.notDerived;
    return out;
}

// The attribute name and the text are looked up from the index and the detail. Callers test
// code.code first, because a code of 0 stands for no result and is shown as None.
py::dict resultCode(const CheckResultCode& code) {
    py::dict out;
    out["code"] = code.code;
    out["attribute_index"] = code.attributeIndex;
    out["detail"] = code.detail;
    out["attribute"] = attributeName(code.attributeIndex);
    out["text"] = resultText(code.attributeIndex, code.detail);
    return out;
}

// The check of a configuration given as the JSON text of the tool's files.
py::dict checkConfig(const std::string& json) {
    OrvoDbClass record;
    // The reader fills the record and returns its errors as a list. They are joined into one
    // message, one per line, so a user sees them together and not one per attempt.
    const std::vector<std::string> errors = cli::readConfigText(json, record);
    if (!errors.empty()) {
        std::string message = "not a usable configuration:";
        for (const std::string& e : errors) message += "\n  " + e;
        throw py::value_error(message);
    }
    ConfigCheckResult r;
    {
        // The inner block ends the release before the first Python dict is made. The check itself
        // works on plain C++ objects, so other Python threads can run meanwhile.
        py::gil_scoped_release release;
        r = checkConfiguration(record);
    }
    py::dict out;
    out["status"] = r.status;
    out["passed"] = r.status == 0;
    out["status_text"] = checkStatusText(r.status);
    // Both branches must have one common type, hence the py::object around the dict. A code of 0
    // becomes None, so Python can test simply whether there is an error.
    out["error"] = r.error.code != 0 ? py::object(resultCode(r.error)) : py::none();
    out["warning"] = r.warning.code != 0 ? py::object(resultCode(r.warning)) : py::none();
    // An empty text means the status names no unit field, and the key is then left out. Python
    // code has to look it up with get or a membership test.
    if (*unitFieldOfCheckStatus(r.status) != '\0') out["unit_field"] = unitFieldOfCheckStatus(r.status);
    py::list findings;
    // Only the first findingCount entries of the fixed array are valid, so the loop must not run
    // over the whole array.
    for (std::size_t i = 0; i < r.findingCount; ++i) {
        const CheckFinding& f = r.findings[i];
        py::dict finding;
        finding["severity"] = f.severity == FindingSeverity::Warning ? "warning" : "error";
        finding["attribute_index"] = f.attributeIndex;
        finding["attribute"] = attributeName(f.attributeIndex);
        // A negative element marks a finding that is not about one table element. It becomes None,
        // so that Python does not use it as an index from the end.
        finding["element"] = f.element < 0 ? py::none() : py::cast(f.element);
        finding["detail"] = f.detail;
        finding["text"] = f.text;
        py::list fields;
        std::string list = f.fields;
        // Splits the text at each comma followed by a space. For "a, b" the first pass finds the
        // comma at 1, adds "a" and continues at 3; the second finds none, adds "b" and sets start
        // to the size, which ends the loop. An empty text gives an empty list.
        for (std::size_t start = 0; start < list.size();) {
            const std::size_t comma = list.find(", ", start);
            fields.append(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            start = comma == std::string::npos ? list.size() : comma + 2;
        }
        finding["fields"] = fields;
        finding["value"] = f.hasValue ? py::cast(static_cast<double>(f.value)) : py::none();
        finding["limit"] = f.hasLimit ? py::cast(static_cast<double>(f.limit)) : py::none();
        // The quantities in which the label of a unit code is looked up. A finding with a unit of
        // a quantity outside this list needs that quantity added here.
        const cli::Quantity all[] = {
            cli::Quantity::kPressure, cli::Quantity::kTemperature, cli::Quantity::kDensity,
            cli::Quantity::kMassFlow, cli::Quantity::kVolumeFlow,  cli::Quantity::kHeatTransferRate,
            cli::Quantity::kLevel,    cli::Quantity::kDiameter,    cli::Quantity::kVolume,
            cli::Quantity::kMass,     cli::Quantity::kViscosity};
        // A code other than 0 is turned into a label using the communication type of the checked
        // record. With code 0 the finding's own unit text is used, and "unit_code" is None.
        finding["unit"] =
            f.unitCode != 0 ? cli::unitLabel(all, record.gpd_communication_type, f.unitCode) : std::string(f.unit);
        finding["unit_code"] = f.unitCode != 0 ? py::cast(f.unitCode) : py::none();
        findings.append(finding);
    }
    out["findings"] = findings;
    py::dict derived;
    // The keys are the names of the record's attributes, so Python can match a derived limit with
    // the configuration it came from.
    derived["fcd_mass_flow_range_high_limit_value"] = checkedValue(r.massFlowRangeHigh);
    derived["fcd_mass_flow_range_low_limit_value"] = checkedValue(r.massFlowRangeLow);
    derived["fcd_volume_flow_range_high_limit_value"] = checkedValue(r.volumeFlowRangeHigh);
    derived["fcd_volume_flow_range_low_limit_value"] = checkedValue(r.volumeFlowRangeLow);
    derived["fcd_heat_transfer_rate_range_high_limit_value"] = checkedValue(r.heatTransferRateRangeHigh);
    derived["fcd_heat_transfer_rate_range_low_limit_value"] = checkedValue(r.heatTransferRateRangeLow);
    derived["lcd_mass_range_high_limit_value"] = checkedValue(r.massRangeHigh);
    derived["lcd_mass_range_low_limit_value"] = checkedValue(r.massRangeLow);
    out["derived_ranges"] = derived;
    py::dict readBack;
    // These two values are kept apart from the derived ranges, but have the same form, including
    // None when there is no value.
    readBack["fcd_density_base_condition_value"] = checkedValue(r.densityBase);
    readBack["fcd_temperature_base_condition_value"] = checkedValue(r.temperatureBase);
    out["read_back"] = readBack;
    return out;
}

// The facade's result of one call: the oracle of the tests.
py::tuple facadeResult(int32_t status, bool writesDensity) {
    // The getters read static state left by the latest calculation. The status argument is
    // evaluated before this body runs, so the calculation in the caller's argument list is
    // finished when the getters are called. With writesDensity false, getDensity is not called.
    return py::make_tuple(OrvoCalcsClass::getCompFactor(), writesDensity ? OrvoCalcsClass::getDensity() : 0.0, status);
}

}  // namespace

// The name must equal the file name of the extension, or the import fails. The functions are
// registered without argument names, so Python passes the arguments by position, in the order of
// the C++ parameters.
PYBIND11_MODULE(_orvocalcs, m) {
    m.doc() = "OrvoCalcs: natural-gas compressibility and device configuration checks (extension module)";
    m.def("sgerg88", &sgerg88);
    m.def("gross1", &gross1);
    m.def("gross2", &gross2);
    m.def("nx19", &nx19);
    m.def("detail", &detail);
    m.def("properties", &properties);
    m.def("convert_into", &convertInto);
    m.def("detail_loop_seconds", &detailLoopSeconds);
    m.def("unit_code", &unitCode);
    m.def("unit_symbols", &unitSymbols);
    m.def("check_config_json", &checkConfig);
    m.def("gas_status_text", [](int model, int32_t status) {
        // The bounds are checked before the cast. The upper bound is the last model by name, so a
        // model added after it stays unknown here until this line and the same test in
        // gas_model_name are changed.
        if (model < 0 || model > static_cast<int>(GasModel::Aga8DetailProperties))
            throw py::value_error("unknown model");
        return std::string(gasStatusText(static_cast<GasModel>(model), status));
    });
    m.def("gas_model_name", [](int model) {
        if (model < 0 || model > static_cast<int>(GasModel::Aga8DetailProperties))
            throw py::value_error("unknown model");
        return std::string(gasModelName(static_cast<GasModel>(model)));
    });
    // The integer widths are part of the interface: pybind11 refuses a number that does not fit,
    // so a status of 70000 gives a TypeError and is not cut to 16 bits.
    m.def("check_status_text", [](uint16_t status) { return std::string(checkStatusText(status)); });
    m.def("result_text", [](uint16_t a, uint8_t d) { return std::string(resultText(a, d)); });
    m.def("component_names", [] {
        std::vector<std::string> names;
        // The position of a name in the list is the component's number, the same number that
        // find_component returns.
        for (std::size_t i = 0; i < kComponentCount; ++i) names.emplace_back(componentName(static_cast<Component>(i)));
        return names;
    });
    m.def("find_component", [](const std::string& name) {
        Component c{};
        // The lookup reports success by its return value and writes the component through the
        // pointer, so c is used only after a true result.
        if (!findComponent(name.c_str(), &c)) throw py::value_error("unknown component '" + name + "'");
        return static_cast<int>(c);
    });

    // The facade, one call at a time: what the C++ classes give.
    py::module_ facade = m.def_submodule("facade", "the C++ OrvoCalcsClass calls, for comparison");
    facade.def("sgerg88", [](uint8_t comm, double p, uint16_t pu, double t, uint16_t tu, uint8_t ref, double sd,
                             uint16_t du, double hs, double co2, double h2) {
        // The 0 after the calorific value is a fixed argument that Python cannot set. These facade
        // functions do not release the GIL, so another Python thread cannot run a facade call
        // between the calculation and the getters.
        return facadeResult(OrvoCalcsClass::gerg88Calc(comm, p, pu, t, tu, ref, sd, du, hs, 0, co2, h2), true);
    });
    facade.def("gross1", [](uint8_t comm, double p, uint16_t pu, double t, uint16_t tu, uint8_t ref, double hs,
                            double sd, uint16_t du, double co2, double h2, double co) {
        return facadeResult(OrvoCalcsClass::aga8GrossMethod1Calc(comm, p, pu, t, tu, ref, hs, 0, sd, du, co2, h2, co),
                            true);
    });
    facade.def("gross2", [](uint8_t comm, double p, uint16_t pu, double t, uint16_t tu, uint8_t ref, double sd,
                            uint16_t du, double n2, double co2, double h2, double co) {
        return facadeResult(OrvoCalcsClass::aga8GrossMethod2Calc(comm, p, pu, t, tu, ref, sd, du, n2, co2, h2, co),
                            true);
    });
    facade.def("nx19", [](uint8_t comm, double p, uint16_t pu, double t, uint16_t tu, uint8_t ref, double sd,
                          uint16_t du, double n2, double co2) {
        return facadeResult(OrvoCalcsClass::agaNx19Calc(comm, p, pu, t, tu, ref, sd, du, n2, co2), false);
    });
    facade.def("detail", [](uint8_t comm, double p, uint16_t pu, double t, uint16_t tu, std::vector<double> x) {
        // Needed before the direct indexing below, which runs up to x[20] and has no bounds check
        // of its own.
        if (x.size() != kComponentCount) throw py::value_error("21 fractions");
        return facadeResult(
            OrvoCalcsClass::aga3Calc(comm, p, pu, t, tu, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9],
                                     x[10], x[11], x[12], x[13], x[14], x[15], x[16], x[17], x[18], x[19], x[20]),
            true);
    });

    // Called by pybind11 with the exception that left a bound function. An exception of another
    // type passes through the rethrow and goes on to the next translator, so py::value_error and
    // others keep their usual handling.
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p) std::rethrow_exception(p);
        } catch (const std::invalid_argument& e) {
            PyErr_SetString(PyExc_ValueError, e.what());
        }
    });
}
