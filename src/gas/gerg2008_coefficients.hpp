/*
 * Holds the constants of a multi-fluid Helmholtz-energy equation of state as compile-time tables,
 * with the small types that link them. A component's integer value selects its row in the
 * per-component tables, and a pure-fluid row then names the exponent family whose terms pair with
 * its coefficients by position. Mixing enters twice: through pair parameters that shape the
 * reducing density and temperature, and through departure functions that some pairs add, scaled by
 * a factor. Templates take the table lengths from the arrays, and a static assertion ties row
 * positions to the enumeration. Nothing here is mutable, so threads can read it without locking.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvocalcs/value_types.hpp"

// Coefficients of the GERG-2008 equation of state for mixtures of the 21
// natural-gas components, as published (decimal literals, full double
// precision). Every table names its components: rows are written in the
// order of Component and a static_assert checks each row against its index,
// and binary parameters name both components of the pair in the orientation
// in which they were published.
namespace OrvoCalcs::gerg2008 {

// Inside this namespace the name hides OrvoCalcs::kComponentCount, which the table of component
// names is checked against. Both describe the same enumeration, so a new component needs a row in
// each per-component table here as well.
inline constexpr int kComponentCount = 21;

// Molar gas constant, J/(mol K), and the one the ideal-gas heat capacities
// were fitted with: the ideal-gas part carries the factor R*/R.
inline constexpr double kGasConstant = 8.314472;
inline constexpr double kIdealGasConstant = 8.31451;

struct ComponentConstants {
    Component component;
    // A mixture's molar mass is the sum of mole fraction times this value: 0.9 methane and 0.1
    // ethane give 0.9 * 16.04246 + 0.1 * 30.06904 = 17.445 g/mol. Isomers share a value, as the
    // two butanes do.
    double molarMass;            // g/mol
    // delta is the density divided by the reducing density, so the pure fluid has delta = 1 at
    // this density. The reducing function raises it to the power -1/3, so it must be above zero.
    double criticalDensity;      // mol/dm3, the reducing density of the pure fluid
    // tau is the reducing temperature divided by the temperature, so it falls as the gas warms:
    // pure methane has tau = 1 at 190.564 K and 190.564 / 300 = 0.635 at 300 K.
    double criticalTemperature;  // K, the reducing temperature of the pure fluid
};

// For a pure fluid the reducing functions further down collapse to these values: with x_i = 1 just
// the term i = j is left, its parameters are 1, and (2 rho_c^(-1/3))^3 / 8 is 1/rho_c. A pure
// component is thus scaled by its own critical point.
inline constexpr ComponentConstants kComponents[kComponentCount] = {
    {Component::Methane, 16.04246, 10.139342719, 190.564},
    {Component::Nitrogen, 28.0134, 11.1839, 126.192},
    {Component::CarbonDioxide, 44.0095, 10.624978698, 304.1282},
    {Component::Ethane, 30.06904, 6.87085454, 305.322},
    {Component::Propane, 44.09562, 5.000043088, 369.825},
    {Component::Water, 18.01528, 17.87371609, 647.096},
    {Component::HydrogenSulfide, 34.08088, 10.19, 373.1},
    {Component::Hydrogen, 2.01588, 14.94, 33.19},
    {Component::CarbonMonoxide, 28.0101, 10.85, 132.86},
    {Component::Oxygen, 31.9988, 13.63, 154.595},
    {Component::IsoButane, 58.1222, 3.86014294, 407.817},
    {Component::NormalButane, 58.1222, 3.920016792, 425.125},
    {Component::IsoPentane, 72.14878, 3.271, 460.35},
    {Component::NormalPentane, 72.14878, 3.215577588, 469.7},
    {Component::NormalHexane, 86.17536, 2.705877875, 507.82},
    {Component::NormalHeptane, 100.20194, 2.315324434, 540.13},
    {Component::NormalOctane, 114.22852, 2.056404127, 569.32},
    {Component::NormalNonane, 128.2551, 1.81, 594.55},
    {Component::NormalDecane, 142.28168, 1.64, 617.7},
    {Component::Helium, 4.002602, 17.399, 5.1953},
    {Component::Argon, 39.948, 13.407429659, 150.687},
};

// ---- Pure-fluid residual parts ----------------------------------------------
//
// alpha_oi(delta, tau) = sum_k n_k delta^d_k tau^t_k exp(-delta^c_k), where
// c_k = 0 stands for a term without the exponential. Components whose
// equations share exponents share one table of them.

struct PureTerm {
    // At least 1 in each table, so the residual part vanishes as delta goes to 0 and the
    // compressibility factor goes to 1, the ideal-gas limit. Near that limit the terms with d = 1
    // dominate.
    int d;
    // Often not a whole number, so tau^t needs a real power. At a fixed temperature n_k tau^t_k is
    // constant and can be reused for each density tried.
    double t;
    // 0 is a marker and not an exponent: put into the formula literally, delta^0 = 1 would
    // multiply the term by exp(-1) = 0.368. For other values, delta times the derivative by delta
    // is the term times (d - c delta^c), so a term with d = c = 1 is largest at delta = 1.
    int c;
};

// Methane, nitrogen and ethane.
inline constexpr PureTerm kLongTerms[] = {
    {1, 0.125, 0}, {1, 1.125, 0}, {2, 0.375, 0}, {2, 1.125, 0}, {4, 0.625, 0}, {4, 1.5, 0},
    {1, 0.625, 1}, {1, 2.625, 1}, {1, 2.75, 1},  {2, 2.125, 1}, {3, 2.0, 1},   {6, 1.75, 1},
    {2, 4.5, 2},   {3, 4.75, 2},  {3, 5.0, 2},   {4, 4.0, 2},   {4, 4.5, 2},   {2, 7.5, 3},
    {3, 14.0, 3},  {4, 11.5, 3},  {5, 26.0, 6},  {6, 28.0, 6},  {6, 30.0, 6},  {7, 16.0, 6},
};
// Carbon dioxide.
inline constexpr PureTerm kCarbonDioxideTerms[] = {
    {1, 0.0, 0},   {1, 1.25, 0},  {2, 1.625, 0}, {3, 0.375, 0}, {3, 0.375, 1}, {3, 1.375, 1},
    {4, 1.125, 1}, {5, 1.375, 1}, {6, 0.125, 1}, {6, 1.625, 1}, {1, 3.75, 2},  {4, 3.5, 2},
    {1, 7.5, 3},   {1, 8.0, 3},   {3, 6.0, 3},   {3, 16.0, 3},  {4, 11.0, 3},  {5, 24.0, 5},
    {5, 26.0, 5},  {5, 28.0, 5},  {5, 24.0, 6},  {5, 26.0, 6},
};
// The 12-term form of propane, the butanes and pentanes, n-hexane to n-decane,
// hydrogen sulfide, carbon monoxide, oxygen and argon.
inline constexpr PureTerm kShortTerms[] = {
    {1, 0.25, 0},  {1, 1.125, 0}, {1, 1.5, 0},   {2, 1.375, 0}, {3, 0.25, 0}, {7, 0.875, 0},
    {2, 0.625, 1}, {5, 1.75, 1},  {1, 3.625, 2}, {4, 3.625, 2}, {3, 14.5, 3}, {4, 12.0, 3},
};
// Water.
inline constexpr PureTerm kWaterTerms[] = {
    {1, 0.5, 0},   {1, 1.25, 0},  {1, 1.875, 0}, {2, 0.125, 0}, {2, 1.5, 0}, {3, 1.0, 0}, {4, 0.75, 0}, {1, 1.5, 1},
    {5, 0.625, 1}, {5, 2.625, 1}, {1, 5.0, 2},   {2, 4.0, 2},   {4, 4.5, 2}, {4, 3.0, 3}, {1, 4.0, 5},  {1, 6.0, 5},
};
// Hydrogen.
inline constexpr PureTerm kHydrogenTerms[] = {
    {1, 0.5, 0},  {1, 0.625, 0}, {2, 0.375, 0}, {2, 0.625, 0}, {4, 1.125, 0}, {1, 2.625, 1}, {5, 0.0, 1},
    {5, 0.25, 1}, {5, 1.375, 1}, {1, 4.0, 2},   {1, 4.25, 2},  {2, 5.0, 3},   {5, 8.0, 3},   {1, 8.0, 5},
};
// Helium.
inline constexpr PureTerm kHeliumTerms[] = {
    {1, 0.0, 0},   {1, 0.125, 0}, {1, 0.75, 0}, {4, 1.0, 0}, {1, 0.75, 1}, {3, 2.625, 1},
    {5, 0.125, 1}, {5, 1.25, 1},  {5, 2.0, 1},  {2, 1.0, 2}, {1, 4.5, 3},  {2, 5.0, 3},
};

// The exponent tables, in the order of TermFamily.
enum class TermFamily : uint8_t { Long, CarbonDioxide, Short, Water, Hydrogen, Helium };
// Has to equal the number of enumerators of TermFamily. Too small, and kFamilies has more
// initializers than elements and does not compile; too large, and the extra entry is a null
// pointer with count 0.
inline constexpr int kFamilyCount = 6;

// A view of one exponent table. It owns nothing and points at an array with static storage, so
// copies stay valid, and tables of different length can sit in one array.
struct FamilyTerms {
    const PureTerm* terms;
    // The number of terms to sum, 12 to 24 in these tables. It must not exceed kMaxPureTerms, or a
    // loop over the terms would run past the end of PureFluid::n.
    int count;
};

// Taking the array by reference keeps its length in the type, so N is deduced and the count
// follows the table when a term is added or removed. A pointer parameter would lose the length.
// kWaterTerms gives N = 16.
template <std::size_t N>
constexpr FamilyTerms familyTerms(const PureTerm (&terms)[N]) {
    return {terms, static_cast<int>(N)};
}

// Indexed by the integer value of TermFamily, so the two orders have to agree; the compiler does
// not compare them. TermFamily::Short has value 2 and reads the third entry with its 12 terms.
// Exchanged with the entry for water, its coefficients would meet the wrong exponents.
inline constexpr FamilyTerms kFamilies[kFamilyCount] = {
    familyTerms(kLongTerms),  familyTerms(kCarbonDioxideTerms), familyTerms(kShortTerms),
    familyTerms(kWaterTerms), familyTerms(kHydrogenTerms),      familyTerms(kHeliumTerms),
};

// Set by the longest family, kLongTerms with 24 terms. A longer family needs this raised first,
// because its coefficients would not fit in PureFluid::n and the initializer would not compile.
inline constexpr int kMaxPureTerms = 24;

// One component's residual equation: its own coefficients on exponents borrowed from a family.
// Evaluating it walks both lists in step. In a mixture each component's sum is taken at the common
// delta and tau of the mixture and weighted with its mole fraction.
struct PureFluid {
    Component component;
    // Chooses the exponents and also how many entries of n count. Changing it for a component
    // means replacing the whole coefficient list, since each n_k belongs to one particular set of
    // exponents.
    TermFamily family;
    // Matched to the terms by position alone. Leaving one out still compiles: the later ones move
    // up onto the wrong exponents and the last becomes 0. For methane at delta = 0.5 and tau = 1
    // the seventh term is 0.098990489 * 0.5 * exp(-0.5) = 0.0300.
    double n[kMaxPureTerms];  // n_k of the family's terms; unused entries 0
};

// Helium shows the path through the tables: it stands at index 19 and names TermFamily::Helium,
// value 5, and kFamilies[5] supplies 12 terms, so n[0] to n[11] are used and n[12] to n[23] stay
// 0. Coefficients of opposite sign partly cancel in the sum, so rounding them when a row is edited
// costs more accuracy than it seems.
inline constexpr PureFluid kPureFluids[kComponentCount] = {
    {Component::Methane,
     TermFamily::Long,
     {
         0.57335704239162,     -1.676068752373,    0.23405291834916,    -0.21947376343441,    0.016369201404128,
         0.01500440638928,     0.098990489492918,  0.58382770929055,    -0.7478686756039,     0.30033302857974,
         0.20985543806568,     -0.018590151133061, -0.15782558339049,   0.12716735220791,     -0.032019743894346,
         -0.068049729364536,   0.024291412853736,  5.1440451639444E-03, -0.019084949733532,   5.5229677241291E-03,
         -4.4197392976085E-03, 0.040061416708429,  -0.033752085907575,  -2.5127658213357E-03,
     }},
    {Component::Nitrogen,
     TermFamily::Long,
     {
         0.59889711801201,     -1.6941557480731,   0.24579736191718,    -0.23722456755175,    0.017954918715141,
         0.014592875720215,    0.10008065936206,   0.73157115385532,    -0.88372272336366,    0.31887660246708,
         0.20766491728799,     -0.019379315454158, -0.16936641554983,   0.13546846041701,     -0.033066712095307,
         -0.060690817018557,   0.012797548292871,  5.8743664107299E-03, -0.018451951971969,   4.7226622042472E-03,
         -5.2024079680599E-03, 0.043563505956635,  -0.036251690750939,  -2.8974026866543E-03,
     }},
    {Component::CarbonDioxide,
     TermFamily::CarbonDioxide,
     {
         0.52646564804653,   -1.4995725042592,   0.27329786733782,   0.12949500022786,     0.15404088341841,
         -0.58186950946814,  -0.18022494838296,  -0.095389904072812, -8.0486819317679E-03, -0.03554775127309,
         -0.28079014882405,  -0.082435890081677, 0.010832427979006,  -6.7073993161097E-03, -4.6827907600524E-03,
         -0.028359911832177, 0.019500174744098,  -0.21609137507166,  0.43772794926972,     -0.22130790113593,
         0.015190189957331,  -0.0153809489533,
     }},
    {Component::Ethane,
     TermFamily::Long,
     {
         0.63596780450714,     -1.7377981785459,   0.28914060926272,   -0.33714276845694,    0.022405964699561,
         0.015715424886913,    0.11450634253745,   1.0612049379745,    -1.2855224439423,     0.39414630777652,
         0.31390924682041,     -0.021592277117247, -0.21723666564905,  -0.28999574439489,    0.42321173025732,
         0.04643410025926,     -0.13138398329741,  0.011492850364368,  -0.033387688429909,   0.015183171583644,
         -4.7610805647657E-03, 0.046917166277885,  -0.039401755804649, -3.2569956247611E-03,
     }},
    {Component::Propane,
     TermFamily::Short,
     {
         1.0403973107358,
         -2.8318404081403,
         0.84393809606294,
         -0.076559591850023,
         0.09469737305728,
         2.4796475497006E-04,
         0.2774376042287,
         -0.043846000648377,
         -0.2699106478435,
         -0.06931341308986,
         -0.029632145981653,
         0.01404012675138,
     }},
    {Component::Water,
     TermFamily::Water,
     {
         0.82728408749586,
         -1.8602220416584,
         -1.1199009613744,
         0.15635753976056,
         0.87375844859025,
         -0.36674403715731,
         0.053987893432436,
         1.0957690214499,
         0.053213037828563,
         0.013050533930825,
         -0.41079520434476,
         0.1463744334412,
         -0.055726838623719,
         -0.0112017741438,
         -6.6062758068099E-03,
         4.6918522004538E-03,
     }},
    {Component::HydrogenSulfide,
     TermFamily::Short,
     {
         0.87641,
         -2.0367,
         0.21634,
         -0.050199,
         0.066994,
         0.00019076,
         0.20227,
         -0.0045348,
         -0.2223,
         -0.034714,
         -0.014885,
         0.0074154,
     }},
    {Component::Hydrogen,
     TermFamily::Hydrogen,
     {
         5.3579928451252,
         -6.2050252530595,
         0.13830241327086,
         -0.071397954896129,
         0.015474053959733,
         -0.14976806405771,
         -0.026368723988451,
         0.056681303156066,
         -0.060063958030436,
         -0.45043942027132,
         0.424788402445,
         -0.021997640827139,
         -0.01049952137453,
         -2.8955902866816E-03,
     }},
    {Component::CarbonMonoxide,
     TermFamily::Short,
     {
         0.90554,
         -2.4515,
         0.53149,
         0.024173,
         0.072156,
         0.00018818,
         0.19405,
         -0.043268,
         -0.12778,
         -0.027896,
         -0.034154,
         0.016329,
     }},
    {Component::Oxygen,
     TermFamily::Short,
     {
         0.88878286369701,
         -2.4879433312148,
         0.59750190775886,
         9.6501817061881E-03,
         0.07197042871277,
         2.2337443000195E-04,
         0.18558686391474,
         -0.03812936803576,
         -0.15352245383006,
         -0.026726814910919,
         -0.025675298677127,
         9.5714302123668E-03,
     }},
    {Component::IsoButane,
     TermFamily::Short,
     {
         1.04293315891,
         -2.8184272548892,
         0.8617623239785,
         -0.10613619452487,
         0.098615749302134,
         2.3948208682322E-04,
         0.3033000485695,
         -0.041598156135099,
         -0.29991937470058,
         -0.080369342764109,
         -0.029761373251151,
         0.01305963030314,
     }},
    {Component::NormalButane,
     TermFamily::Short,
     {
         1.0626277411455,
         -2.862095182835,
         0.88738233403777,
         -0.12570581155345,
         0.10286308708106,
         2.5358040602654E-04,
         0.32325200233982,
         -0.037950761057432,
         -0.32534802014452,
         -0.079050969051011,
         -0.020636720547775,
         0.005705380933475,
     }},
    {Component::IsoPentane,
     TermFamily::Short,
     {
         1.0963,
         -3.0402,
         1.0317,
         -0.1541,
         0.11535,
         0.00029809,
         0.39571,
         -0.045881,
         -0.35804,
         -0.10107,
         -0.035484,
         0.018156,
     }},
    {Component::NormalPentane,
     TermFamily::Short,
     {
         1.0968643098001,
         -2.9988888298061,
         0.99516886799212,
         -0.16170708558539,
         0.11334460072775,
         2.6760595150748E-04,
         0.40979881986931,
         -0.040876423083075,
         -0.38169482469447,
         -0.10931956843993,
         -0.03207322332799,
         0.016877016216975,
     }},
    {Component::NormalHexane,
     TermFamily::Short,
     {
         1.0553238013661,
         -2.6120615890629,
         0.7661388296726,
         -0.29770320622459,
         0.11879907733358,
         2.7922861062617E-04,
         0.46347589844105,
         0.011433196980297,
         -0.48256968738131,
         -0.093750558924659,
         -6.7273247155994E-03,
         -5.1141583585428E-03,
     }},
    {Component::NormalHeptane,
     TermFamily::Short,
     {
         1.0543747645262,
         -2.6500681506144,
         0.81730047827543,
         -0.30451391253428,
         0.122538687108,
         2.7266472743928E-04,
         0.4986582568167,
         -7.1432815084176E-04,
         -0.5423689552545,
         -0.13801821610756,
         -6.1595287380011E-03,
         4.8602510393022E-04,
     }},
    {Component::NormalOctane,
     TermFamily::Short,
     {
         1.0722544875633,
         -2.4632951172003,
         0.65386674054928,
         -0.36324974085628,
         0.12713269626764,
         3.071357277793E-04,
         0.5265685698754,
         0.019362862857653,
         -0.58939426849155,
         -0.14069963991934,
         -7.8966330500036E-03,
         3.3036597968109E-03,
     }},
    {Component::NormalNonane,
     TermFamily::Short,
     {
         1.1151,
         -2.702,
         0.83416,
         -0.38828,
         0.1376,
         0.00028185,
         0.62037,
         0.015847,
         -0.61726,
         -0.15043,
         -0.012982,
         0.0044325,
     }},
    {Component::NormalDecane,
     TermFamily::Short,
     {
         1.0461,
         -2.4807,
         0.74372,
         -0.52579,
         0.15315,
         0.00032865,
         0.84178,
         0.055424,
         -0.73555,
         -0.18507,
         -0.020775,
         0.012335,
     }},
    {Component::Helium,
     TermFamily::Helium,
     {
         -0.45579024006737,
         1.2516390754925,
         -1.5438231650621,
         0.020467489707221,
         -0.34476212380781,
         -0.020858459512787,
         0.016227414711778,
         -0.057471818200892,
         0.019462416430715,
         -0.03329568012302,
         -0.010863577372367,
         -0.022173365245954,
     }},
    {Component::Argon,
     TermFamily::Short,
     {
         0.85095714803969,
         -2.400322294348,
         0.54127841476466,
         0.016919770692538,
         0.068825965019035,
         2.1428032815338E-04,
         0.17429895321992,
         -0.033654495604194,
         -0.13526799857691,
         -0.016387350791552,
         -0.024987666851475,
         8.8769204815709E-03,
     }},
};

// ---- Reducing functions -------------------------------------------------------
//
// 1/rho_r = sum_ij x_i x_j beta_v gamma_v (x_i + x_j)/(beta_v^2 x_i + x_j)
//           (rho_c,i^(-1/3) + rho_c,j^(-1/3))^3 / 8
// T_r     = sum_ij x_i x_j beta_T gamma_T (x_i + x_j)/(beta_T^2 x_i + x_j)
//           (T_c,i T_c,j)^(1/2)
// with i = first, j = second as listed here (the pair taken the other way
// round has 1/beta and the same gamma). Pairs not listed have all four
// parameters 1.

struct ReducingPair {
    // The component i of the formulas. It need not have the lower index: isobutane (10) is listed
    // before hydrogen (7). A lookup therefore has to allow for both orders and invert the betas
    // when it meets the pair reversed.
    Component first;
    // The component j of the formulas. The factor beta (x_i + x_j) / (beta^2 x_i + x_j) keeps its
    // value when i and j are exchanged and beta becomes 1/beta, so in the sum over both orders a
    // pair counts as twice one term.
    Component second;
    // Skews the volume term with composition. The factor tends to beta when the first component is
    // a trace and to 1/beta when the second is: decane and hydrogen, with 1.695358382, give 1.695
    // for a trace of decane and 0.590 for a trace of hydrogen.
    double betaV;
    // Scales the pair's molar volume at any composition. Methane and isopentane have the combined
    // volume ((10.139^(-1/3) + 3.271^(-1/3)) / 2)^3 = 0.183 dm3/mol, which 1.343685343 raises to
    // 0.246. A larger value means a lower reducing density.
    double gammaV;
    // Does for the reducing temperature what betaV does for the volume. Nitrogen and helium have
    // 0.692868765: the factor is 0.693 for a trace of nitrogen but 1 / 0.692868765 = 1.443 for a
    // trace of helium, so the orientation matters.
    double betaT;
    // Scales the geometric mean of the critical temperatures. For methane and helium that mean is
    // (190.564 * 5.1953)^(1/2) = 31.5 K, and 3.159776855 raises it to 99.4 K. Values below 1, as
    // for propane and water, lower it.
    double gammaT;
};

// Equal parts of methane and nitrogen show how T_r comes about: the pure terms give 0.25 *
// (190.564 + 126.192) = 79.19 K, the geometric mean of 155.07 K becomes 151.86 K with the
// parameters, and 2 * 0.25 of that is 75.93 K, so T_r = 155.12 K. The rows do not follow the order
// of Component. An absent pair, such as helium and argon, is no error and uses the plain means.
inline constexpr ReducingPair kReducingPairs[] = {
    {Component::Methane, Component::Nitrogen, 0.998721377, 1.013950311, 0.99809883, 0.979273013},
    {Component::Methane, Component::CarbonDioxide, 0.999518072, 1.002806594, 1.02262449, 0.975665369},
    {Component::Methane, Component::Ethane, 0.997547866, 1.006617867, 0.996336508, 1.049707697},
    {Component::Methane, Component::Propane, 1.00482707, 1.038470657, 0.989680305, 1.098655531},
    {Component::Methane, Component::IsoButane, 1.011240388, 1.054319053, 0.980315756, 1.161117729},
    {Component::Methane, Component::NormalButane, 0.979105972, 1.045375122, 0.99417491, 1.171607691},
    {Component::Methane, Component::IsoPentane, 1.0, 1.343685343, 1.0, 1.188899743},
    {Component::Methane, Component::NormalPentane, 0.94833012, 1.124508039, 0.992127525, 1.249173968},
    {Component::Methane, Component::NormalHexane, 0.958015294, 1.052643846, 0.981844797, 1.330570181},
    {Component::Methane, Component::NormalHeptane, 0.962050831, 1.156655935, 0.977431529, 1.379850328},
    {Component::Methane, Component::NormalOctane, 0.994740603, 1.116549372, 0.957473785, 1.449245409},
    {Component::Methane, Component::NormalNonane, 1.002852287, 1.141895355, 0.947716769, 1.528532478},
    {Component::Methane, Component::NormalDecane, 1.033086292, 1.146089637, 0.937777823, 1.568231489},
    {Component::Methane, Component::Hydrogen, 1.0, 1.018702573, 1.0, 1.352643115},
    {Component::Methane, Component::Oxygen, 1.0, 1.0, 1.0, 0.95},
    {Component::Methane, Component::CarbonMonoxide, 0.997340772, 1.006102927, 0.987411732, 0.987473033},
    {Component::Methane, Component::Water, 1.012783169, 1.585018334, 1.063333913, 0.775810513},
    {Component::Methane, Component::HydrogenSulfide, 1.012599087, 1.040161207, 1.011090031, 0.961155729},
    {Component::Methane, Component::Helium, 1.0, 0.881405683, 1.0, 3.159776855},
    {Component::Methane, Component::Argon, 1.034630259, 1.014678542, 0.990954281, 0.989843388},
    {Component::Nitrogen, Component::CarbonDioxide, 0.977794634, 1.047578256, 1.005894529, 1.107654104},
    {Component::Nitrogen, Component::Ethane, 0.978880168, 1.042352891, 1.007671428, 1.098650964},
    {Component::Nitrogen, Component::Propane, 0.974424681, 1.081025408, 1.002677329, 1.201264026},
    {Component::Nitrogen, Component::IsoButane, 0.98641583, 1.100576129, 0.99286813, 1.284462634},
    {Component::Nitrogen, Component::NormalButane, 0.99608261, 1.146949309, 0.994515234, 1.304886838},
    {Component::Nitrogen, Component::IsoPentane, 1.0, 1.154135439, 1.0, 1.38177077},
    {Component::Nitrogen, Component::NormalPentane, 1.0, 1.078877166, 1.0, 1.419029041},
    {Component::Nitrogen, Component::NormalHexane, 1.0, 1.195952177, 1.0, 1.472607971},
    {Component::Nitrogen, Component::NormalHeptane, 1.0, 1.40455409, 1.0, 1.520975334},
    {Component::Nitrogen, Component::NormalOctane, 1.0, 1.186067025, 1.0, 1.733280051},
    {Component::Nitrogen, Component::NormalNonane, 1.0, 1.100405929, 0.95637945, 1.749119996},
    {Component::Nitrogen, Component::NormalDecane, 1.0, 1.0, 0.957934447, 1.822157123},
    {Component::Nitrogen, Component::Hydrogen, 0.972532065, 0.970115357, 0.946134337, 1.175696583},
    {Component::Nitrogen, Component::Oxygen, 0.99952177, 0.997082328, 0.997190589, 0.995157044},
    {Component::Nitrogen, Component::CarbonMonoxide, 1.0, 1.008690943, 1.0, 0.993425388},
    {Component::Nitrogen, Component::Water, 1.0, 1.094749685, 1.0, 0.968808467},
    {Component::Nitrogen, Component::HydrogenSulfide, 0.910394249, 1.256844157, 1.004692366, 0.9601742},
    {Component::Nitrogen, Component::Helium, 0.969501055, 0.932629867, 0.692868765, 1.47183158},
    {Component::Nitrogen, Component::Argon, 1.004166412, 1.002212182, 0.999069843, 0.990034831},
    {Component::CarbonDioxide, Component::Ethane, 1.002525718, 1.032876701, 1.013871147, 0.90094953},
    {Component::CarbonDioxide, Component::Propane, 0.996898004, 1.047596298, 1.033620538, 0.908772477},
    {Component::CarbonDioxide, Component::IsoButane, 1.076551882, 1.081909003, 1.023339824, 0.929982936},
    {Component::CarbonDioxide, Component::NormalButane, 1.174760923, 1.222437324, 1.018171004, 0.911498231},
    {Component::CarbonDioxide, Component::IsoPentane, 1.060793104, 1.116793198, 1.019180957, 0.961218039},
    {Component::CarbonDioxide, Component::NormalPentane, 1.024311498, 1.068406078, 1.027000795, 0.979217302},
    {Component::CarbonDioxide, Component::NormalHexane, 1.0, 0.851343711, 1.0, 1.038675574},
    {Component::CarbonDioxide, Component::NormalHeptane, 1.205469976, 1.164585914, 1.011806317, 1.046169823},
    {Component::CarbonDioxide, Component::NormalOctane, 1.026169373, 1.104043935, 1.02969078, 1.074455386},
    {Component::CarbonDioxide, Component::NormalNonane, 1.0, 0.973386152, 1.00768862, 1.140671202},
    {Component::CarbonDioxide, Component::NormalDecane, 1.000151132, 1.183394668, 1.02002879, 1.145512213},
    {Component::CarbonDioxide, Component::Hydrogen, 0.904142159, 1.15279255, 0.942320195, 1.782924792},
    {Component::CarbonDioxide, Component::Water, 0.949055959, 1.542328793, 0.997372205, 0.775453996},
    {Component::CarbonDioxide, Component::HydrogenSulfide, 0.906630564, 1.024085837, 1.016034583, 0.92601888},
    {Component::CarbonDioxide, Component::Helium, 0.846647561, 0.864141549, 0.76837763, 3.207456948},
    {Component::CarbonDioxide, Component::Argon, 1.008392428, 1.029205465, 0.996512863, 1.050971635},
    {Component::Ethane, Component::Propane, 0.997607277, 1.00303472, 0.996199694, 1.01473019},
    {Component::Ethane, Component::IsoButane, 1.0, 1.006616886, 1.0, 1.033283811},
    {Component::Ethane, Component::NormalButane, 0.999157205, 1.006179146, 0.999130554, 1.034832749},
    {Component::Ethane, Component::IsoPentane, 1.0, 1.045439935, 1.0, 1.021150247},
    {Component::Ethane, Component::NormalPentane, 0.993851009, 1.026085655, 0.998688946, 1.066665676},
    {Component::Ethane, Component::NormalHexane, 1.0, 1.169701102, 1.0, 1.092177796},
    {Component::Ethane, Component::NormalHeptane, 1.0, 1.057666085, 1.0, 1.134532014},
    {Component::Ethane, Component::NormalOctane, 1.007469726, 1.071917985, 0.984068272, 1.168636194},
    {Component::Ethane, Component::NormalNonane, 1.0, 1.14353473, 1.0, 1.05603303},
    {Component::Ethane, Component::NormalDecane, 0.995676258, 1.098361281, 0.970918061, 1.237191558},
    {Component::Ethane, Component::Hydrogen, 0.925367171, 1.10607204, 0.932969831, 1.902008495},
    {Component::Ethane, Component::CarbonMonoxide, 1.0, 1.201417898, 1.0, 1.069224728},
    {Component::Ethane, Component::HydrogenSulfide, 1.010817909, 1.030988277, 0.990197354, 0.90273666},
    {Component::Propane, Component::IsoButane, 0.999243146, 1.001156119, 0.998012298, 1.005250774},
    {Component::Propane, Component::NormalButane, 0.999795868, 1.003264179, 1.000310289, 1.007392782},
    {Component::Propane, Component::IsoPentane, 1.040459289, 0.999432118, 0.994364425, 1.0032695},
    {Component::Propane, Component::NormalPentane, 1.044919431, 1.019921513, 0.996484021, 1.008344412},
    {Component::Propane, Component::NormalHexane, 1.0, 1.057872566, 1.0, 1.025657518},
    {Component::Propane, Component::NormalHeptane, 1.0, 1.079648053, 1.0, 1.050044169},
    {Component::Propane, Component::NormalOctane, 1.0, 1.102764612, 1.0, 1.063694129},
    {Component::Propane, Component::NormalNonane, 1.0, 1.199769134, 1.0, 1.109973833},
    {Component::Propane, Component::NormalDecane, 0.984104227, 1.053040574, 0.985331233, 1.140905252},
    {Component::Propane, Component::Hydrogen, 1.0, 1.07400611, 1.0, 2.308215191},
    {Component::Propane, Component::CarbonMonoxide, 1.0, 1.108143673, 1.0, 1.197564208},
    {Component::Propane, Component::Water, 1.0, 1.011759763, 1.0, 0.600340961},
    {Component::Propane, Component::HydrogenSulfide, 0.936811219, 1.010593999, 0.992573556, 0.905829247},
    {Component::IsoButane, Component::NormalButane, 0.999120311, 1.00041444, 0.999922459, 1.001432824},
    {Component::IsoButane, Component::IsoPentane, 1.0, 1.002284353, 1.0, 1.001835788},
    {Component::IsoButane, Component::NormalPentane, 1.0, 1.002779804, 1.0, 1.002495889},
    {Component::IsoButane, Component::NormalHexane, 1.0, 1.010493989, 1.0, 1.006018054},
    {Component::IsoButane, Component::NormalHeptane, 1.0, 1.021668316, 1.0, 1.00988576},
    {Component::IsoButane, Component::NormalOctane, 1.0, 1.032807063, 1.0, 1.013945424},
    {Component::IsoButane, Component::NormalNonane, 1.0, 1.047298475, 1.0, 1.017817492},
    {Component::IsoButane, Component::NormalDecane, 1.0, 1.060243344, 1.0, 1.021624748},
    {Component::IsoButane, Component::Hydrogen, 1.0, 1.147595688, 1.0, 1.895305393},
    {Component::IsoButane, Component::CarbonMonoxide, 1.0, 1.087272232, 1.0, 1.161390082},
    {Component::IsoButane, Component::HydrogenSulfide, 1.012994431, 0.988591117, 0.974550548, 0.937130844},
    {Component::NormalButane, Component::IsoPentane, 1.0, 1.002728434, 1.0, 1.000792201},
    {Component::NormalButane, Component::NormalPentane, 1.0, 1.01815965, 1.0, 1.00214364},
    {Component::NormalButane, Component::NormalHexane, 1.0, 1.034995284, 1.0, 1.00915706},
    {Component::NormalButane, Component::NormalHeptane, 1.0, 1.019174227, 1.0, 1.021283378},
    {Component::NormalButane, Component::NormalOctane, 1.0, 1.046905515, 1.0, 1.033180106},
    {Component::NormalButane, Component::NormalNonane, 1.0, 1.049219137, 1.0, 1.014096448},
    {Component::NormalButane, Component::NormalDecane, 0.976951968, 1.027845529, 0.993688386, 1.076466918},
    {Component::NormalButane, Component::Hydrogen, 1.0, 1.232939523, 1.0, 2.509259945},
    {Component::NormalButane, Component::CarbonMonoxide, 1.0, 1.084740904, 1.0, 1.173916162},
    {Component::NormalButane, Component::Water, 1.0, 1.223638763, 1.0, 0.615512682},
    {Component::NormalButane, Component::HydrogenSulfide, 0.908113163, 1.033366041, 0.985962886, 0.926156602},
    {Component::NormalButane, Component::Argon, 1.0, 1.214638734, 1.0, 1.245039498},
    {Component::IsoPentane, Component::NormalPentane, 1.0, 1.000024335, 1.0, 1.000050537},
    {Component::IsoPentane, Component::NormalHexane, 1.0, 1.002995876, 1.0, 1.001204174},
    {Component::IsoPentane, Component::NormalHeptane, 1.0, 1.009928206, 1.0, 1.003194615},
    {Component::IsoPentane, Component::NormalOctane, 1.0, 1.017880545, 1.0, 1.00564748},
    {Component::IsoPentane, Component::NormalNonane, 1.0, 1.028994325, 1.0, 1.008191499},
    {Component::IsoPentane, Component::NormalDecane, 1.0, 1.039372957, 1.0, 1.010825138},
    {Component::IsoPentane, Component::Hydrogen, 1.0, 1.184340443, 1.0, 1.996386669},
    {Component::IsoPentane, Component::CarbonMonoxide, 1.0, 1.116694577, 1.0, 1.199326059},
    {Component::IsoPentane, Component::HydrogenSulfide, 1.0, 0.835763343, 1.0, 0.982651529},
    {Component::NormalPentane, Component::NormalHexane, 1.0, 1.002480637, 1.0, 1.000761237},
    {Component::NormalPentane, Component::NormalHeptane, 1.0, 1.008972412, 1.0, 1.002441051},
    {Component::NormalPentane, Component::NormalOctane, 1.0, 1.069223964, 1.0, 1.016422347},
    {Component::NormalPentane, Component::NormalNonane, 1.0, 1.034910633, 1.0, 1.103421755},
    {Component::NormalPentane, Component::NormalDecane, 1.0, 1.016370338, 1.0, 1.049035838},
    {Component::NormalPentane, Component::Hydrogen, 1.0, 1.188334783, 1.0, 2.013859174},
    {Component::NormalPentane, Component::CarbonMonoxide, 1.0, 1.119954454, 1.0, 1.206043295},
    {Component::NormalPentane, Component::Water, 1.0, 0.95667731, 1.0, 0.447666011},
    {Component::NormalPentane, Component::HydrogenSulfide, 0.984613203, 1.076539234, 0.962006651, 0.959065662},
    {Component::NormalHexane, Component::NormalHeptane, 1.0, 1.001508227, 1.0, 0.999762786},
    {Component::NormalHexane, Component::NormalOctane, 1.0, 1.006268954, 1.0, 1.001633952},
    {Component::NormalHexane, Component::NormalNonane, 1.0, 1.02076168, 1.0, 1.055369591},
    {Component::NormalHexane, Component::NormalDecane, 1.001516371, 1.013511439, 0.99764101, 1.028939539},
    {Component::NormalHexane, Component::Hydrogen, 1.0, 1.243461678, 1.0, 3.021197546},
    {Component::NormalHexane, Component::CarbonMonoxide, 1.0, 1.155145836, 1.0, 1.233272781},
    {Component::NormalHexane, Component::Water, 1.0, 1.170217596, 1.0, 0.569681333},
    {Component::NormalHexane, Component::HydrogenSulfide, 0.754473958, 1.339283552, 0.985891113, 0.956075596},
    {Component::NormalHeptane, Component::NormalOctane, 1.0, 1.006767176, 1.0, 0.998793111},
    {Component::NormalHeptane, Component::NormalNonane, 1.0, 1.001370076, 1.0, 1.001150096},
    {Component::NormalHeptane, Component::NormalDecane, 1.0, 1.002972346, 1.0, 1.002229938},
    {Component::NormalHeptane, Component::Hydrogen, 1.0, 1.159131722, 1.0, 3.169143057},
    {Component::NormalHeptane, Component::CarbonMonoxide, 1.0, 1.190354273, 1.0, 1.256123503},
    {Component::NormalHeptane, Component::HydrogenSulfide, 0.828967164, 1.087956749, 0.988937417, 1.013453092},
    {Component::NormalOctane, Component::NormalNonane, 1.0, 1.001357085, 1.0, 1.000235044},
    {Component::NormalOctane, Component::NormalDecane, 1.0, 1.002553544, 1.0, 1.007186267},
    {Component::NormalOctane, Component::Hydrogen, 1.0, 1.305249405, 1.0, 2.191555216},
    {Component::NormalOctane, Component::CarbonMonoxide, 1.0, 1.219206702, 1.0, 1.276565536},
    {Component::NormalOctane, Component::Water, 1.0, 0.599484191, 1.0, 0.662072469},
    {Component::NormalNonane, Component::NormalDecane, 1.0, 1.00081052, 1.0, 1.000182392},
    {Component::NormalNonane, Component::Hydrogen, 1.0, 1.342647661, 1.0, 2.23435404},
    {Component::NormalNonane, Component::CarbonMonoxide, 1.0, 1.252151449, 1.0, 1.294070556},
    {Component::NormalNonane, Component::HydrogenSulfide, 1.0, 1.082905109, 1.0, 1.086557826},
    {Component::NormalDecane, Component::Hydrogen, 1.695358382, 1.120233729, 1.064818089, 3.786003724},
    {Component::NormalDecane, Component::CarbonMonoxide, 1.0, 0.87018496, 1.049594632, 1.803567587},
    {Component::NormalDecane, Component::Water, 1.0, 0.551405318, 0.897162268, 0.740416402},
    {Component::NormalDecane, Component::HydrogenSulfide, 0.975187766, 1.171714677, 0.973091413, 1.103693489},
    {Component::Hydrogen, Component::CarbonMonoxide, 1.0, 1.121416201, 1.0, 1.377504607},
    {Component::Oxygen, Component::Water, 1.0, 1.143174289, 1.0, 0.964767932},
    {Component::Oxygen, Component::Argon, 0.999746847, 0.993907223, 1.000023103, 0.990430423},
    {Component::CarbonMonoxide, Component::HydrogenSulfide, 0.795660392, 1.101731308, 1.025536736, 1.022749748},
    {Component::CarbonMonoxide, Component::Argon, 1.0, 1.159720623, 1.0, 0.954215746},
    {Component::Water, Component::HydrogenSulfide, 1.0, 1.014832832, 1.0, 0.940587083},
    {Component::Water, Component::Argon, 1.0, 1.038993495, 1.0, 1.070941866},
};

// ---- Departure functions --------------------------------------------------------
//
// alpha_ij(delta, tau) = sum_k n_k delta^d_k tau^t_k
//                        exp(-eta_k (delta - epsilon_k)^2 - beta_k (delta - gamma_k)),
// where eta_k = beta_k = 0 (and epsilon_k = gamma_k = 0) stands for a term
// without the exponential. The pair (i, j) adds x_i x_j F_ij alpha_ij.

struct DepartureTerm {
    // The amplitude for a pair with F = 1. Pairs that share a function scale its whole sum by F
    // and not the single terms.
    double n;
    // At least 1 in each row, so a departure function fades out with the density, as the
    // pure-fluid parts do.
    int d;
    // May be zero or negative. The methane and hydrogen function has a term with t = -1, where
    // tau^-1 = T / T_r grows with temperature, so code must not assume that powers of tau fade as
    // the gas gets hotter.
    double t;
    // Weight of the quadratic part of the exponent. Zero here does not by itself mark a plain
    // term: rows with eta = 0 and beta = 3 still carry exp(-3 (delta - gamma)). With both at zero
    // the exponent is 0 and the factor 1, so the general formula covers plain terms too, unlike c
    // = 0 in PureTerm.
    double eta;
    // Centre of the quadratic part, 0.5 in each row with an exponential; it has no effect where
    // eta = 0.
    double epsilon;
    // Weight of the linear part, which can make the exponent positive: with eta = beta = 1 and
    // epsilon = gamma = 0.5 it is +0.25 at delta = 0, 0 at 0.5 and -0.75 at 1, so the factor runs
    // from 1.284 through 1 to 0.472.
    double beta;
    // The delta at which the linear part changes sign. With eta = 0 and beta = 3 the factor is 1
    // at delta = 0.5 and exp(-1.5) = 0.223 at delta = 1. It is unrelated to gammaV and gammaT.
    double gamma;
};

// Methane and nitrogen.
inline constexpr DepartureTerm kMethaneNitrogen[] = {
    {-9.8038985517335E-03, 1, 0.0, 0.0, 0.0, 0.0, 0.0}, {4.2487270143005E-04, 4, 1.85, 0.0, 0.0, 0.0, 0.0},
    {-0.034800214576142, 1, 7.85, 1.0, 0.5, 1.0, 0.5},  {-0.13333813013896, 2, 5.4, 1.0, 0.5, 1.0, 0.5},
    {-0.011993694974627, 2, 0.0, 0.25, 0.5, 2.5, 0.5},  {0.069243379775168, 2, 0.75, 0.0, 0.5, 3.0, 0.5},
    {-0.31022508148249, 2, 2.8, 0.0, 0.5, 3.0, 0.5},    {0.24495491753226, 2, 4.45, 0.0, 0.5, 3.0, 0.5},
    {0.22369816716981, 3, 4.25, 0.0, 0.5, 3.0, 0.5},
};
// Methane and carbon dioxide.
inline constexpr DepartureTerm kMethaneCarbonDioxide[] = {
    {-0.10859387354942, 1, 2.6, 0.0, 0.0, 0.0, 0.0},    {0.080228576727389, 2, 1.95, 0.0, 0.0, 0.0, 0.0},
    {-9.3303985115717E-03, 3, 0.0, 0.0, 0.0, 0.0, 0.0}, {0.040989274005848, 1, 3.95, 1.0, 0.5, 1.0, 0.5},
    {-0.24338019772494, 2, 7.95, 0.5, 0.5, 2.0, 0.5},   {0.23855347281124, 3, 8.0, 0.0, 0.5, 3.0, 0.5},
};
// Methane and ethane.
inline constexpr DepartureTerm kMethaneEthane[] = {
    {-8.0926050298746E-04, 3, 0.65, 0.0, 0.0, 0.0, 0.0}, {-7.5381925080059E-04, 4, 1.55, 0.0, 0.0, 0.0, 0.0},
    {-0.041618768891219, 1, 3.1, 1.0, 0.5, 1.0, 0.5},    {-0.23452173681569, 2, 5.9, 1.0, 0.5, 1.0, 0.5},
    {0.14003840584586, 2, 7.05, 1.0, 0.5, 1.0, 0.5},     {0.063281744807738, 2, 3.35, 0.875, 0.5, 1.25, 0.5},
    {-0.034660425848809, 2, 1.2, 0.75, 0.5, 1.5, 0.5},   {-0.23918747334251, 2, 5.8, 0.5, 0.5, 2.0, 0.5},
    {1.9855255066891E-03, 2, 2.7, 0.0, 0.5, 3.0, 0.5},   {6.1777746171555, 3, 0.45, 0.0, 0.5, 3.0, 0.5},
    {-6.9575358271105, 3, 0.55, 0.0, 0.5, 3.0, 0.5},     {1.0630185306388, 3, 1.95, 0.0, 0.5, 3.0, 0.5},
};
// Methane and propane.
inline constexpr DepartureTerm kMethanePropane[] = {
    {0.013746429958576, 3, 1.85, 0.0, 0.0, 0.0, 0.0},   {-7.4425012129552E-03, 3, 3.95, 0.0, 0.0, 0.0, 0.0},
    {-4.5516600213685E-03, 4, 0.0, 0.0, 0.0, 0.0, 0.0}, {-5.4546603350237E-03, 4, 1.85, 0.0, 0.0, 0.0, 0.0},
    {2.3682016824471E-03, 4, 3.85, 0.0, 0.0, 0.0, 0.0}, {0.18007763721438, 1, 5.25, 0.25, 0.5, 0.75, 0.5},
    {-0.44773942932486, 1, 3.85, 0.25, 0.5, 1.0, 0.5},  {0.0193273748882, 1, 0.2, 0.0, 0.5, 2.0, 0.5},
    {-0.30632197804624, 2, 6.5, 0.0, 0.5, 3.0, 0.5},
};
// Nitrogen and carbon dioxide.
inline constexpr DepartureTerm kNitrogenCarbonDioxide[] = {
    {0.28661625028399, 2, 1.85, 0.0, 0.0, 0.0, 0.0},   {-0.10919833861247, 3, 1.4, 0.0, 0.0, 0.0, 0.0},
    {-1.137403208227, 1, 3.2, 0.25, 0.5, 0.75, 0.5},   {0.76580544237358, 1, 2.5, 0.25, 0.5, 1.0, 0.5},
    {4.2638000926819E-03, 1, 8.0, 0.0, 0.5, 2.0, 0.5}, {0.17673538204534, 2, 3.75, 0.0, 0.5, 3.0, 0.5},
};
// Nitrogen and ethane.
inline constexpr DepartureTerm kNitrogenEthane[] = {
    {-0.47376518126608, 2, 0.0, 0.0, 0.0, 0.0, 0.0},    {0.48961193461001, 2, 0.05, 0.0, 0.0, 0.0, 0.0},
    {-5.7011062090535E-03, 3, 0.0, 0.0, 0.0, 0.0, 0.0}, {-0.1996682004132, 1, 3.65, 1.0, 0.5, 1.0, 0.5},
    {-0.69411103101723, 2, 4.9, 1.0, 0.5, 1.0, 0.5},    {0.69226192739021, 2, 4.45, 0.875, 0.5, 1.25, 0.5},
};
// Methane and hydrogen.
inline constexpr DepartureTerm kMethaneHydrogen[] = {
    {-0.25157134971934, 1, 2.0, 0.0, 0.0, 0.0, 0.0},
    {-6.2203841111983E-03, 3, -1.0, 0.0, 0.0, 0.0, 0.0},
    {0.088850315184396, 3, 1.75, 0.0, 0.0, 0.0, 0.0},
    {-0.035592212573239, 4, 1.4, 0.0, 0.0, 0.0, 0.0},
};
// The generalized function of the pairs of methane, ethane, propane and the butanes.
inline constexpr DepartureTerm kGeneralized[] = {
    {2.5574776844118, 1, 1.0, 0.0, 0.0, 0.0, 0.0},    {-7.9846357136353, 1, 1.55, 0.0, 0.0, 0.0, 0.0},
    {4.7859131465806, 1, 1.7, 0.0, 0.0, 0.0, 0.0},    {-0.73265392369587, 2, 0.25, 0.0, 0.0, 0.0, 0.0},
    {1.3805471345312, 2, 1.35, 0.0, 0.0, 0.0, 0.0},   {0.28349603476365, 3, 0.0, 0.0, 0.0, 0.0, 0.0},
    {-0.49087385940425, 3, 1.25, 0.0, 0.0, 0.0, 0.0}, {-0.10291888921447, 4, 0.0, 0.0, 0.0, 0.0, 0.0},
    {0.11836314681968, 4, 0.7, 0.0, 0.0, 0.0, 0.0},   {5.5527385721943E-05, 4, 5.4, 0.0, 0.0, 0.0, 0.0},
};

// The values index kDepartureFunctions, so they start at 0 and stay consecutive. A new function
// goes into this enumeration, that array and the count together, at the same position.
enum class DepartureFunction : uint8_t {
    MethaneNitrogen,
    MethaneCarbonDioxide,
    MethaneEthane,
    MethanePropane,
    NitrogenCarbonDioxide,
    NitrogenEthane,
    MethaneHydrogen,
    // Shared by eight rows of kDeparturePairs. Changing a term of kGeneralized therefore moves all
    // eight pairs, while changing an F moves one.
    Generalized,
};
// Sizes kDepartureFunctions, where Generalized, value 7, reads the last entry.
inline constexpr int kDepartureFunctionCount = 8;

// The counterpart of FamilyTerms, also a view that owns nothing. Here the coefficient is part of
// each term, so there is no second list to keep in step and no fixed maximum length.
struct DepartureTerms {
    const DepartureTerm* terms;
    int count;
};

// The same length deduction as familyTerms, for the other term type: kMethaneNitrogen gives N = 9,
// kMethaneEthane gives 12.
template <std::size_t N>
constexpr DepartureTerms departureTerms(const DepartureTerm (&terms)[N]) {
    return {terms, static_cast<int>(N)};
}

// In the order of DepartureFunction.
inline constexpr DepartureTerms kDepartureFunctions[kDepartureFunctionCount] = {
    departureTerms(kMethaneNitrogen), departureTerms(kMethaneCarbonDioxide),  departureTerms(kMethaneEthane),
    departureTerms(kMethanePropane),  departureTerms(kNitrogenCarbonDioxide), departureTerms(kNitrogenEthane),
    departureTerms(kMethaneHydrogen), departureTerms(kGeneralized),
};

// Says which departure function a pair adds and how strongly. The product x_i x_j is the same in
// either order, so the orientation has no effect on the value, unlike in ReducingPair. The pair is
// added once, not once for each order, so there is no factor of 2.
struct DeparturePair {
    Component first;
    Component second;
    // Equal parts of methane and isobutane weight their function with 0.5 * 0.5 * 0.771035405688 =
    // 0.193. It may be negative: propane with isobutane has -0.0551609771024, so the shared
    // function enters with its sign reversed.
    double F;
    // Selects the terms through kDepartureFunctions. Pairs with the same function need its sum
    // just once at a given delta and tau, and differ afterwards by F and the mole fractions.
    DepartureFunction function;
};

// A pair that is not listed adds no departure term and is described by the reducing functions
// alone, as methane with isopentane is. Functions that belong to one pair have F = 1, because
// their strength is already in n. Deleting a row still compiles, but changes the results of
// mixtures that hold both components.
inline constexpr DeparturePair kDeparturePairs[] = {
    {Component::Methane, Component::Nitrogen, 1.0, DepartureFunction::MethaneNitrogen},
    {Component::Methane, Component::CarbonDioxide, 1.0, DepartureFunction::MethaneCarbonDioxide},
    {Component::Methane, Component::Ethane, 1.0, DepartureFunction::MethaneEthane},
    {Component::Methane, Component::Propane, 1.0, DepartureFunction::MethanePropane},
    {Component::Methane, Component::IsoButane, 0.771035405688, DepartureFunction::Generalized},
    {Component::Methane, Component::NormalButane, 1.0, DepartureFunction::Generalized},
    {Component::Methane, Component::Hydrogen, 1.0, DepartureFunction::MethaneHydrogen},
    {Component::Nitrogen, Component::CarbonDioxide, 1.0, DepartureFunction::NitrogenCarbonDioxide},
    {Component::Nitrogen, Component::Ethane, 1.0, DepartureFunction::NitrogenEthane},
    {Component::Ethane, Component::Propane, 0.13042476515, DepartureFunction::Generalized},
    {Component::Ethane, Component::IsoButane, 0.260632376098, DepartureFunction::Generalized},
    {Component::Ethane, Component::NormalButane, 0.281570073085, DepartureFunction::Generalized},
    {Component::Propane, Component::IsoButane, -0.0551609771024, DepartureFunction::Generalized},
    {Component::Propane, Component::NormalButane, 0.0312572600489, DepartureFunction::Generalized},
    {Component::IsoButane, Component::NormalButane, -0.0551240293009, DepartureFunction::Generalized},
};

// Each row of the per-component tables stands at the index of its component.
constexpr bool rowsInComponentOrder() {
    for (int i = 0; i < kComponentCount; ++i) {
        // The label must equal the position in both tables. With ethane and propane exchanged in
        // kComponents, index 3 would hold Component::Propane, value 4, and fail. A missing row
        // fails too: the array keeps 21 entries, the last is zero-filled, and its component reads
        // as 0, methane, at index 20.
        if (static_cast<int>(kComponents[i].component) != i || static_cast<int>(kPureFluids[i].component) != i) {
            return false;
        }
    }
    return true;
}
// Without this a misplaced row would give one component the constants of another, and the results
// could still look plausible. It compares labels and not the numbers beside them. The pair tables
// need no such check of position, since their rows name both components.
static_assert(rowsInComponentOrder(), "GERG-2008 component rows out of order");

}  // namespace OrvoCalcs::gerg2008
