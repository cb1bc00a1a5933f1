/*
 * Holds the equation's constants as compile-time tables in double precision: one row per
 * component, one per term and one per interacting pair. The first two are read by position, so a
 * Component cast to int selects its parameter row and term n sits at n - 1. The pair table is a
 * list instead, whose rows name the two components they correct. A term's flags tell which
 * component parameters enter it, which links the term table to the other two. The one function
 * runs inside a static_assert, so a misplaced component or a reversed pair stops the build.
 */
#pragma once

#include <cstdint>

#include "orvocalcs/value_types.hpp"

// Coefficients of the detail characterization equation of state (AGA Report
// No. 8, 1994) as published: decimal literals, each the nearest double. The
// detail method's own Z and density (aga8_detail_coefficients.hpp) hold the
// same numbers rounded to single precision, as the device does; its property
// calculation (aga8_detail_properties.cpp) reads these instead, and so
// reproduces the published equation rather than the device. Rows are written
// in the order of Component (a static_assert checks each one), binary
// parameters name both components of the pair.
namespace OrvoCalcs::aga8detail::published {

// Sizes kComponents. With too few rows C++ would zero-fill the rest, and rowsInComponentOrder then
// fails because a filled row carries Component value 0 at a later index.
inline constexpr int kComponentCount = 21;
// Sizes kTerms, where a row is tied to its term number by position alone; the static_assert below
// looks at components and pairs, not at terms.
inline constexpr int kTermCount = 58;
// Terms 1 ... 18 carry a second virial part, terms 13 ... 58 a density part.
inline constexpr int kVirialTermCount = 18;
// Counted from 1, so the first density term is element 12 of kTerms.
inline constexpr int kFirstDensityTerm = 13;
// Follows from the other counts as 58 - 13 + 1 = 46, and has to change with them. Six terms, 13 to
// 18, belong to both parts.
inline constexpr int kDensityTermCount = 46;

// Gas constant, J/(mol K).
inline constexpr double kGasConstant = 8.31451;

// The characterization parameters of each component. A parameter the
// standard does not give is 0.
struct ComponentParameters {
    // Not needed for look-up by index; it lets the compiler check that the row stands at its own
    // index.
    Component component;
    double M;  // molar mass, g/mol
    // A pair uses E*_ij sqrt(E_i E_j). For methane and nitrogen that is 0.97164 * sqrt(151.3183 *
    // 99.73778), about 119.37 K.
    double E;  // energy parameter, K
    // A cube root of a molar volume, so (K_i K_j)^1.5 is in dm3/mol and its product with a molar
    // density has no unit.
    double K;  // size parameter, (dm3/mol)^(1/3)
    // Pairs use the mean G*_ij (G_i + G_j) / 2, so a component with G = 0 still gives a nonzero
    // value beside one that has G: methane with carbon dioxide gives 0.807653 * 0.189065 / 2,
    // about 0.0763.
    double G;  // orientation parameter
    // Pairs use the product Q_i Q_j, which is 0 unless both components have a value; here those
    // are carbon dioxide, water and hydrogen sulfide.
    double Q;  // quadrupole parameter
    // Only hydrogen has a value, so sqrt(F_i F_j) is nonzero just for hydrogen paired with itself.
    double F;  // high-temperature parameter
    // Enters as S_i S_j, nonzero only among water and hydrogen sulfide.
    double S;  // dipole parameter
    // Enters as W_i W_j, nonzero only for water with itself.
    double W;  // association parameter
};

inline constexpr ComponentParameters kComponents[kComponentCount] = {
    {Component::Methane, 16.043, 151.3183, 0.4619255, 0.0, 0.0, 0.0, 0.0, 0.0},
    {Component::Nitrogen, 28.0135, 99.73778, 0.4479153, 0.027815, 0.0, 0.0, 0.0, 0.0},
    {Component::CarbonDioxide, 44.01, 241.9606, 0.4557489, 0.189065, 0.69, 0.0, 0.0, 0.0},
    {Component::Ethane, 30.07, 244.1667, 0.5279209, 0.0793, 0.0, 0.0, 0.0, 0.0},
    {Component::Propane, 44.097, 298.1183, 0.583749, 0.141239, 0.0, 0.0, 0.0, 0.0},
    {Component::Water, 18.0153, 514.0156, 0.3825868, 0.3325, 1.06775, 0.0, 1.5822, 1.0},
    {Component::HydrogenSulfide, 34.082, 296.355, 0.4618263, 0.0885, 0.633276, 0.0, 0.39, 0.0},
    {Component::Hydrogen, 2.0159, 26.95794, 0.3514916, 0.034369, 0.0, 1.0, 0.0, 0.0},
    {Component::CarbonMonoxide, 28.01, 105.5348, 0.4533894, 0.038953, 0.0, 0.0, 0.0, 0.0},
    {Component::Oxygen, 31.9988, 122.7667, 0.4186954, 0.021, 0.0, 0.0, 0.0, 0.0},
    {Component::IsoButane, 58.123, 324.0689, 0.6406937, 0.256692, 0.0, 0.0, 0.0, 0.0},
    {Component::NormalButane, 58.123, 337.6389, 0.6341423, 0.281835, 0.0, 0.0, 0.0, 0.0},
    {Component::IsoPentane, 72.15, 365.5999, 0.6738577, 0.332267, 0.0, 0.0, 0.0, 0.0},
    {Component::NormalPentane, 72.15, 370.6823, 0.6798307, 0.366911, 0.0, 0.0, 0.0, 0.0},
    {Component::NormalHexane, 86.177, 402.636293, 0.7175118, 0.289731, 0.0, 0.0, 0.0, 0.0},
    {Component::NormalHeptane, 100.204, 427.72263, 0.7525189, 0.337542, 0.0, 0.0, 0.0, 0.0},
    {Component::NormalOctane, 114.231, 450.325022, 0.784955, 0.383381, 0.0, 0.0, 0.0, 0.0},
    {Component::NormalNonane, 128.258, 470.840891, 0.8152731, 0.427354, 0.0, 0.0, 0.0, 0.0},
    {Component::NormalDecane, 142.285, 489.558373, 0.8437826, 0.469659, 0.0, 0.0, 0.0, 0.0},
    {Component::Helium, 4.0026, 2.610111, 0.3589888, 0.0, 0.0, 0.0, 0.0, 0.0},
    {Component::Argon, 39.948, 119.6299, 0.4216551, 0.0, 0.0, 0.0, 0.0, 0.0},
};

// Term n of the equation of state, element n - 1 (n = 1 ... 58): the
// coefficient a_n, the temperature exponent u_n (a multiple of 1/2), the
// density exponents b_n, c_n and k_n (c_n is 1 exactly where k_n is not 0),
// and the flags g_n, q_n, f_n, s_n, w_n of the orientation, quadrupole,
// high-temperature, dipole and association parameters it carries.
struct Term {
    // Tiny values are not negligible, because a negative u makes the temperature factor large.
    // Term 13 for hydrogen with itself at 300 K has (26.95794 / 300)^-6, about 1.9e6, which lifts
    // 2.29129e-9 to about 0.0044.
    double a;
    // Applied as (energy / T)^u, so a negative u makes the term grow with temperature. Multiples
    // of 1/2 are exact in binary, so equal exponents can be found with ==.
    double u;
    // With reduced density D, a density term contributes its coefficient times (b - c k D^k) D^b
    // exp(-c D^k). At D = 0.5, term 14 (b 1, c 1, k 2) gives 0.5 * 0.5 * exp(-0.25), about 0.195.
    int32_t b;
    // Switches the exponential: with c = 0 the factor is plainly b D^b, so term 19 gives 2 * 0.25
    // = 0.5 at D = 0.5.
    int32_t c;
    int32_t k;
    // At most one of the five flags is set in a row. A clear flag must leave a factor of 1, not 0,
    // or the whole term would vanish.
    int32_t g;
    int32_t q;
    int32_t f;
    // Set only in terms 8 and 9, and w only in 10 to 12, so the dipole and association parameters
    // act through the second virial part alone.
    int32_t s;
    int32_t w;
};

// Terms 13 to 18 all have b = 1, so at low density their density part approaches D, the share the
// virial part already holds and which has to be subtracted once. For term 14 at D = 0.1, 0.98 *
// 0.1 * exp(-0.01) is about 0.0970, leaving about -0.0030 after subtracting 0.1.
inline constexpr Term kTerms[kTermCount] = {
    {0.1538326, 0.0, 1, 0, 0, 0, 0, 0, 0, 0},       // 1
    {1.341953, 0.5, 1, 0, 0, 0, 0, 0, 0, 0},        // 2
    {-2.998583, 1.0, 1, 0, 0, 0, 0, 0, 0, 0},       // 3
    {-0.04831228, 3.5, 1, 0, 0, 0, 0, 0, 0, 0},     // 4
    {0.3757965, -0.5, 1, 0, 0, 1, 0, 0, 0, 0},      // 5
    {-1.589575, 4.5, 1, 0, 0, 1, 0, 0, 0, 0},       // 6
    {-0.05358847, 0.5, 1, 0, 0, 0, 1, 0, 0, 0},     // 7
    {0.88659463, 7.5, 1, 0, 0, 0, 0, 0, 1, 0},      // 8
    {-0.71023704, 9.5, 1, 0, 0, 0, 0, 0, 1, 0},     // 9
    {-1.471722, 6.0, 1, 0, 0, 0, 0, 0, 0, 1},       // 10
    {1.32185035, 12.0, 1, 0, 0, 0, 0, 0, 0, 1},     // 11
    {-0.78665925, 12.5, 1, 0, 0, 0, 0, 0, 0, 1},    // 12
    {2.29129e-9, -6.0, 1, 1, 3, 0, 0, 1, 0, 0},     // 13
    {0.1576724, 2.0, 1, 1, 2, 0, 0, 0, 0, 0},       // 14
    {-0.4363864, 3.0, 1, 1, 2, 0, 0, 0, 0, 0},      // 15
    {-0.04408159, 2.0, 1, 1, 2, 0, 1, 0, 0, 0},     // 16
    {-0.003433888, 2.0, 1, 1, 4, 0, 0, 0, 0, 0},    // 17
    {0.03205905, 11.0, 1, 1, 4, 0, 0, 0, 0, 0},     // 18
    {0.02487355, -0.5, 2, 0, 0, 0, 0, 0, 0, 0},     // 19
    {0.07332279, 0.5, 2, 0, 0, 0, 0, 0, 0, 0},      // 20
    {-0.001600573, 0.0, 2, 1, 2, 0, 0, 0, 0, 0},    // 21
    {0.6424706, 4.0, 2, 1, 2, 0, 0, 0, 0, 0},       // 22
    {-0.4162601, 6.0, 2, 1, 2, 0, 0, 0, 0, 0},      // 23
    {-0.06689957, 21.0, 2, 1, 4, 0, 0, 0, 0, 0},    // 24
    {0.2791795, 23.0, 2, 1, 4, 1, 0, 0, 0, 0},      // 25
    {-0.6966051, 22.0, 2, 1, 4, 0, 1, 0, 0, 0},     // 26
    {-0.002860589, -1.0, 2, 1, 4, 0, 0, 1, 0, 0},   // 27
    {-0.008098836, -0.5, 3, 0, 0, 0, 1, 0, 0, 0},   // 28
    {3.150547, 7.0, 3, 1, 1, 1, 0, 0, 0, 0},        // 29
    {0.007224479, -1.0, 3, 1, 1, 0, 0, 1, 0, 0},    // 30
    {-0.7057529, 6.0, 3, 1, 2, 0, 0, 0, 0, 0},      // 31
    {0.5349792, 4.0, 3, 1, 2, 1, 0, 0, 0, 0},       // 32
    {-0.07931491, 1.0, 3, 1, 3, 1, 0, 0, 0, 0},     // 33
    {-1.418465, 9.0, 3, 1, 3, 1, 0, 0, 0, 0},       // 34
    {-5.99905e-17, -13.0, 3, 1, 4, 0, 0, 1, 0, 0},  // 35
    {0.1058402, 21.0, 3, 1, 4, 0, 0, 0, 0, 0},      // 36
    {0.03431729, 8.0, 3, 1, 4, 0, 1, 0, 0, 0},      // 37
    {-0.007022847, -0.5, 4, 0, 0, 0, 0, 0, 0, 0},   // 38
    {0.02495587, 0.0, 4, 0, 0, 0, 0, 0, 0, 0},      // 39
    {0.04296818, 2.0, 4, 1, 2, 0, 0, 0, 0, 0},      // 40
    {0.7465453, 7.0, 4, 1, 2, 0, 0, 0, 0, 0},       // 41
    {-0.2919613, 9.0, 4, 1, 2, 0, 1, 0, 0, 0},      // 42
    {7.294616, 22.0, 4, 1, 4, 0, 0, 0, 0, 0},       // 43
    {-9.936757, 23.0, 4, 1, 4, 0, 0, 0, 0, 0},      // 44
    {-0.005399808, 1.0, 5, 0, 0, 0, 0, 0, 0, 0},    // 45
    {-0.2432567, 9.0, 5, 1, 2, 0, 0, 0, 0, 0},      // 46
    {0.04987016, 3.0, 5, 1, 2, 0, 1, 0, 0, 0},      // 47
    {0.003733797, 8.0, 5, 1, 4, 0, 0, 0, 0, 0},     // 48
    {1.874951, 23.0, 5, 1, 4, 0, 1, 0, 0, 0},       // 49
    {0.002168144, 1.5, 6, 0, 0, 0, 0, 0, 0, 0},     // 50
    {-0.6587164, 5.0, 6, 1, 2, 1, 0, 0, 0, 0},      // 51
    {0.000205518, -0.5, 7, 0, 0, 0, 1, 0, 0, 0},    // 52
    {0.009776195, 4.0, 7, 1, 2, 0, 0, 0, 0, 0},     // 53
    {-0.02048708, 7.0, 8, 1, 1, 1, 0, 0, 0, 0},     // 54
    {0.01557322, 3.0, 8, 1, 2, 0, 0, 0, 0, 0},      // 55
    {0.006862415, 0.0, 8, 1, 2, 1, 0, 0, 0, 0},     // 56
    {-0.001226752, 1.0, 9, 1, 2, 0, 0, 0, 0, 0},    // 57
    {0.002850908, 0.0, 9, 1, 2, 0, 1, 0, 0, 0},     // 58
};

// The binary interaction parameters of the pairs the standard lists:
// energy E*_ij, conformal energy U_ij, size K_ij and orientation G*_ij, with
// the first component's index below the second's. A parameter the standard
// does not give for a listed pair is 1, as are all four for every pair not
// listed.
struct BinaryParameters {
    // Each pair is stored in one direction only, so a look-up has to put the lower index first or
    // it misses the row.
    Component first;
    Component second;
    double E;
    // U and K act through their fifth power minus 1, so 1 means no correction. Methane with
    // nitrogen gives 0.886106^5 - 1, about -0.454, for U and 1.00363^5 - 1, about 0.0183, for K.
    double U;
    double K;
    // Scales the mean of the two G values; five of the listed pairs have a value other than 1.
    double G;
};

// The length comes from the rows, so adding a pair needs no count changed. Helium and argon appear
// in no row, and no first component lies beyond hydrogen. A row may have E = 1 and still matter,
// as ethane with i-butane does through U = 1.25.
inline constexpr BinaryParameters kBinaryPairs[] = {
    {Component::Methane, Component::Nitrogen, 0.97164, 0.886106, 1.00363, 1.0},
    {Component::Methane, Component::CarbonDioxide, 0.960644, 0.963827, 0.995933, 0.807653},
    {Component::Methane, Component::Propane, 0.994635, 0.990877, 1.007619, 1.0},
    {Component::Methane, Component::Water, 0.708218, 1.0, 1.0, 1.0},
    {Component::Methane, Component::HydrogenSulfide, 0.931484, 0.736833, 1.00008, 1.0},
    {Component::Methane, Component::Hydrogen, 1.17052, 1.15639, 1.02326, 1.95731},
    {Component::Methane, Component::CarbonMonoxide, 0.990126, 1.0, 1.0, 1.0},
    {Component::Methane, Component::IsoButane, 1.01953, 1.0, 1.0, 1.0},
    {Component::Methane, Component::NormalButane, 0.989844, 0.992291, 0.997596, 1.0},
    {Component::Methane, Component::IsoPentane, 1.00235, 1.0, 1.0, 1.0},
    {Component::Methane, Component::NormalPentane, 0.999268, 1.00367, 1.002529, 1.0},
    {Component::Methane, Component::NormalHexane, 1.107274, 1.302576, 0.982962, 1.0},
    {Component::Methane, Component::NormalHeptane, 0.88088, 1.191904, 0.983565, 1.0},
    {Component::Methane, Component::NormalOctane, 0.880973, 1.205769, 0.982707, 1.0},
    {Component::Methane, Component::NormalNonane, 0.881067, 1.219634, 0.981849, 1.0},
    {Component::Methane, Component::NormalDecane, 0.881161, 1.233498, 0.980991, 1.0},
    {Component::Nitrogen, Component::CarbonDioxide, 1.02274, 0.835058, 0.982361, 0.982746},
    {Component::Nitrogen, Component::Ethane, 0.97012, 0.816431, 1.00796, 1.0},
    {Component::Nitrogen, Component::Propane, 0.945939, 0.915502, 1.0, 1.0},
    {Component::Nitrogen, Component::Water, 0.746954, 1.0, 1.0, 1.0},
    {Component::Nitrogen, Component::HydrogenSulfide, 0.902271, 0.993476, 0.942596, 1.0},
    {Component::Nitrogen, Component::Hydrogen, 1.08632, 0.408838, 1.03227, 1.0},
    {Component::Nitrogen, Component::CarbonMonoxide, 1.00571, 1.0, 1.0, 1.0},
    {Component::Nitrogen, Component::Oxygen, 1.021, 1.0, 1.0, 1.0},
    {Component::Nitrogen, Component::IsoButane, 0.946914, 1.0, 1.0, 1.0},
    {Component::Nitrogen, Component::NormalButane, 0.973384, 0.993556, 1.0, 1.0},
    {Component::Nitrogen, Component::IsoPentane, 0.95934, 1.0, 1.0, 1.0},
    {Component::Nitrogen, Component::NormalPentane, 0.94552, 1.0, 1.0, 1.0},
    {Component::CarbonDioxide, Component::Ethane, 0.925053, 0.96987, 1.00851, 0.370296},
    {Component::CarbonDioxide, Component::Propane, 0.960237, 1.0, 1.0, 1.0},
    {Component::CarbonDioxide, Component::Water, 0.849408, 1.0, 1.0, 1.67309},
    {Component::CarbonDioxide, Component::HydrogenSulfide, 0.955052, 1.04529, 1.00779, 1.0},
    {Component::CarbonDioxide, Component::Hydrogen, 1.28179, 1.0, 1.0, 1.0},
    {Component::CarbonDioxide, Component::CarbonMonoxide, 1.5, 0.9, 1.0, 1.0},
    {Component::CarbonDioxide, Component::IsoButane, 0.906849, 1.0, 1.0, 1.0},
    {Component::CarbonDioxide, Component::NormalButane, 0.897362, 1.0, 1.0, 1.0},
    {Component::CarbonDioxide, Component::IsoPentane, 0.726255, 1.0, 1.0, 1.0},
    {Component::CarbonDioxide, Component::NormalPentane, 0.859764, 1.0, 1.0, 1.0},
    {Component::CarbonDioxide, Component::NormalHexane, 0.855134, 1.066638, 0.910183, 1.0},
    {Component::CarbonDioxide, Component::NormalHeptane, 0.831229, 1.077634, 0.895362, 1.0},
    {Component::CarbonDioxide, Component::NormalOctane, 0.80831, 1.088178, 0.881152, 1.0},
    {Component::CarbonDioxide, Component::NormalNonane, 0.786323, 1.098291, 0.86752, 1.0},
    {Component::CarbonDioxide, Component::NormalDecane, 0.765171, 1.108021, 0.854406, 1.0},
    {Component::Ethane, Component::Propane, 1.02256, 1.065173, 0.986893, 1.0},
    {Component::Ethane, Component::Water, 0.693168, 1.0, 1.0, 1.0},
    {Component::Ethane, Component::HydrogenSulfide, 0.946871, 0.971926, 0.999969, 1.0},
    {Component::Ethane, Component::Hydrogen, 1.16446, 1.61666, 1.02034, 1.0},
    {Component::Ethane, Component::IsoButane, 1.0, 1.25, 1.0, 1.0},
    {Component::Ethane, Component::NormalButane, 1.01306, 1.25, 1.0, 1.0},
    {Component::Ethane, Component::IsoPentane, 1.0, 1.25, 1.0, 1.0},
    {Component::Ethane, Component::NormalPentane, 1.00532, 1.25, 1.0, 1.0},
    {Component::Propane, Component::Hydrogen, 1.034787, 1.0, 1.0, 1.0},
    {Component::Propane, Component::NormalButane, 1.0049, 1.0, 1.0, 1.0},
    {Component::HydrogenSulfide, Component::NormalHexane, 1.008692, 1.028973, 0.96813, 1.0},
    {Component::HydrogenSulfide, Component::NormalHeptane, 1.010126, 1.033754, 0.96287, 1.0},
    {Component::HydrogenSulfide, Component::NormalOctane, 1.011501, 1.038338, 0.957828, 1.0},
    {Component::HydrogenSulfide, Component::NormalNonane, 1.012821, 1.042735, 0.952441, 1.0},
    {Component::HydrogenSulfide, Component::NormalDecane, 1.014089, 1.046966, 0.948338, 1.0},
    {Component::Hydrogen, Component::CarbonMonoxide, 1.1, 1.0, 1.0, 1.0},
    {Component::Hydrogen, Component::IsoButane, 1.3, 1.0, 1.0, 1.0},
    {Component::Hydrogen, Component::NormalButane, 1.3, 1.0, 1.0, 1.0},
};

constexpr bool rowsInComponentOrder() {
    for (int i = 0; i < kComponentCount; ++i) {
        // Swapping the methane and nitrogen rows, for example, puts value 1 at index 0 and fails
        // at once.
        if (static_cast<int>(kComponents[i].component) != i) return false;
    }
    for (const BinaryParameters& pair : kBinaryPairs) {
        // The strict comparison also rejects a component paired with itself.
        if (!(pair.first < pair.second)) return false;
    }
    return true;
}
static_assert(rowsInComponentOrder(), "detail method component rows out of order");

}  // namespace OrvoCalcs::aga8detail::published
