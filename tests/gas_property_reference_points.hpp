/*
 * Holds expected results as compile-time tables and turns their short gas lists into full
 * compositions. A gas is a list of component and fraction pairs; a state points to such a list and
 * carries one block of outputs for each of the two models. A test loops over the states, builds
 * the gas with compositionOf from the pointer and the count, runs its model, and compares with
 * that model's block after converting units. The tables are constant and live as long as the
 * program, so the pointers between them stay valid.
 */
#pragma once

// States computed with the public reference implementation of GERG-2008
// and of the detail method's properties: inputs and every output, in the
// reference's units (kPa, mol/dm3, J/mol, J/(mol K), m/s, K/kPa), for a
// test gas of all 21 components and two natural gases of the detail
// method's tables. Each state has a single density root. The reference
// gives no Helmholtz energy and no d2P/dT drho for the detail method (0
// here).

#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "orvocalcs/value_types.hpp"

namespace OrvoCalcs::reference {

// Naming the component beside its value makes the order of a list irrelevant and lets it leave out
// absent components.
struct Fraction {
    Component component;
    double value;
};

// Starts from an empty composition and writes the listed fractions, so components not listed stay
// at zero. If a component is listed twice the later value wins; nothing is added up or scaled to a
// sum of 1.
inline Composition compositionOf(const Fraction* fractions, std::size_t count) {
    Composition c{};
    for (std::size_t i = 0; i < count; ++i) c[fractions[i].component] = fractions[i].value;
    return c;
}

// The braces' temporary array lives only until the call ends, which is enough because the values
// are copied into the result.
inline Composition compositionOf(std::initializer_list<Fraction> fractions) {
    return compositionOf(fractions.begin(), fractions.size());
}

// The 21 fractions add up to 1, so a model that divides by the sum changes them by rounding at
// most.
inline constexpr Fraction kAllComponents[] = {
    {Component::Methane, 0.77824},
    {Component::Nitrogen, 0.02},
    {Component::CarbonDioxide, 0.06},
    {Component::Ethane, 0.08},
    {Component::Propane, 0.03},
    {Component::IsoButane, 0.0015},
    {Component::NormalButane, 0.003},
    {Component::IsoPentane, 0.0005},
    {Component::NormalPentane, 0.00165},
    {Component::NormalHexane, 0.00215},
    {Component::NormalHeptane, 0.00088},
    {Component::NormalOctane, 0.00024},
    {Component::NormalNonane, 0.00015},
    {Component::NormalDecane, 9e-05},
    {Component::Hydrogen, 0.004},
    {Component::Oxygen, 0.005},
    {Component::CarbonMonoxide, 0.002},
    {Component::Water, 0.0001},
    {Component::HydrogenSulfide, 0.0025},
    {Component::Helium, 0.007},
    {Component::Argon, 0.001},
};
inline constexpr Fraction kGulfCoast[] = {
    {Component::Methane, 0.965222},      {Component::Nitrogen, 0.002595},   {Component::CarbonDioxide, 0.005956},
    {Component::Ethane, 0.018186},       {Component::Propane, 0.004596},    {Component::IsoButane, 0.000977},
    {Component::NormalButane, 0.001007}, {Component::IsoPentane, 0.000473}, {Component::NormalPentane, 0.000324},
    {Component::NormalHexane, 0.000664},
};
inline constexpr Fraction kEkofisk[] = {
    {Component::Methane, 0.859063},      {Component::Nitrogen, 0.010068},   {Component::CarbonDioxide, 0.014954},
    {Component::Ethane, 0.084919},       {Component::Propane, 0.023015},    {Component::IsoButane, 0.003486},
    {Component::NormalButane, 0.003506}, {Component::IsoPentane, 0.000509}, {Component::NormalPentane, 0.00048},
};

// The outputs of one model at one state.
struct Outputs {
    double molarMass;  // g/mol
    double density;    // mol/dm3
    // P / (rho R T). In the first state 50000 / (12.79828626 * 8.314472 * 400) = 1.17469.
    double z;
    // Pressures are in kPa, so a derivative in MPa has to be multiplied by 1000 before it is
    // compared.
    double dPdD;    // kPa dm3/mol
    double d2PdD2;  // kPa dm6/mol2
    // Stands at 0 in the detail blocks, where it means no value rather than a derivative of zero.
    double d2PdTD;  // kPa dm3/(mol K)
    double dPdT;    // kPa/K
    double U, H, S, Cv, Cp, W, G;
    // A coefficient in K/MPa is divided by 1000 to compare: 7.1556e-05 here is 0.071556 K/MPa.
    double jouleThomson;  // K/kPa
    // (Cp / Cv) rho (dP/drho) / P. In the first state 1.49772 * 12.798286 * 7000.694 / 50000 =
    // 2.68382.
    double kappa;
    // U - T S. In the first state -2746.493 + 400 * 38.575904 = 12683.869. Stands at 0 in the
    // detail blocks.
    double A;
};

struct State {
    const char* name;
    double temperatureK;
    double pressureKPa;
    // Points to one of the lists above and does not own it. The length is lost in the pointer, so
    // fractionCount must be the std::size of the same list.
    const Fraction* fractions;
    std::size_t fractionCount;
    Outputs gerg2008;
    Outputs detail;
};

// The initialisers go by position: the GERG-2008 block comes first, then the detail block. The
// models differ even in molar mass (20.54274 against 20.54333 g/mol), so a result fits only its
// own block at the tight tolerances used.
inline constexpr State kStates[] = {
    {"all components, 400 K, 50 MPa",
     400.0,
     50000.0,
     kAllComponents,
     std::size(kAllComponents),
     {20.5427445016, 12.79828626082062, 1.1746906663837169, 7000.6940301933255, 1129.5266552148412, 34.309428436792146,
      235.98322925930964, -2746.492901212531, 1160.2801605109717, -38.57590392409089, 39.02948218156372,
      58.45522051000367, 714.4248840596024, 16590.64173014733, 7.15562958148097e-05, 2.6838202550580323,
      12683.868668423826},
     {20.54333051, 12.807924036488005, 1.1738013641473262, 6971.387690924084, 1118.8036366395193, 0.0,
      235.66414930682123, -2739.134175817224, 1164.6990962694103, -38.54882684677112, 39.12076154430332,
      58.54617672380668, 712.63936840579, 16584.229834977858, 7.432969304794694e-05, 2.6725092251846054, 0.0}},
    {"all components, 250 K, 1 MPa",
     250.0,
     1000.0,
     kAllComponents,
     std::size(kAllComponents),
     {20.5427445016, 0.503408911787057, 0.9556622182423249, 1896.3241061680014, -349.7602758774063, 9.189248506881569,
      4.405558830427448, -4096.713328574713, -2110.2566398162885, -18.727722161574174, 28.908977261439034,
      39.00586793416278, 352.91950370021, 2571.673900577255, 0.007829481786269413, 1.2880439553784095,
      585.2172118188304},
     {20.54333051, 0.5038083715911592, 0.9549001281384029, 1893.5699570340341, -352.86371953185545, 0.0,
      4.410335033655047, -4100.193214379116, -2115.3115482771086, -18.7410259450536, 28.749369686453104,
      38.86681950389857, 353.0047820036609, 2569.944937986291, 0.00795409464792708, 1.2897258672576648, 0.0}},
    {"gulf coast, 300 K, 6 MPa",
     300.0,
     6000.0,
     kGulfCoast,
     std::size(kGulfCoast),
     {16.798887173580006, 2.6856963406885868, 0.8956501709311394, 2020.3463934261013, -124.1701779523833,
      11.556044509110786, 26.695924415733227, -3200.853655089595, -966.7961746889431, -34.57460770946012,
      29.289215048200838, 43.96061414899064, 424.86472131252435, 9405.586138149092, 0.0040315992414713085,
      1.357336450856415, 7171.528657748439},
     {16.799439080499997, 2.6865469545332847, 0.8953624982764795, 2019.3831309003635, -123.95421323348188, 0.0,
      26.711930015099608, -3203.8936258300573, -970.5434921666256, -34.58447529754471, 29.34302538034338,
      44.02972444977363, 424.70024402247435, 9404.799097096786, 0.004033478461693242, 1.3567598628141795, 0.0}},
    {"gulf coast, 250 K, 1 MPa",
     250.0,
     1000.0,
     kGulfCoast,
     std::size(kGulfCoast),
     {16.798887173580006, 0.49825766521824, 0.965542350684468, 1937.0347854781035, -274.1236433807836,
      9.020364265889825, 4.319130431602273, -3953.28168891223, -1946.2879790171828, -24.261650298465685,
      26.870094778717505, 36.56820800336748, 396.13726011965315, 4119.12459559924, 0.0065191020100581285,
      1.313487332712871, 2112.1308857041913},
     {16.799439080499997, 0.49833807399237057, 0.9653821445659064, 1936.423693894445, -275.05069816639485, 0.0,
      4.321924833021903, -3954.9236457025527, -1948.2537719988838, -24.268213072350505, 26.88132625736786,
      36.59192258273318, 396.11389012473325, 4118.799496088743, 0.006562985258947158, 1.3135874600716553, 0.0}},
    {"ekofisk, 300 K, 6 MPa",
     300.0,
     6000.0,
     kEkofisk,
     std::size(kEkofisk),
     {18.767679857060003, 2.779648061517025, 0.865377318772532, 1884.4053698722107, -152.62259413506968,
      12.064584554312177, 28.3973328397656, -3367.811363389707, -1209.2647174789192, -31.97809219689167,
      31.792655714644866, 48.40849950370247, 391.0022714762401, 8384.162941588582, 0.004655424174348919,
      1.3292531837033148, 6225.616295677794},
     {18.768272317999994, 2.7803650075109854, 0.8651502182087093, 1884.2147338588406, -151.96829456102193, 0.0,
      28.407473890480876, -3372.1479678731866, -1214.1579256336381, -31.990404854059058, 31.849107943341085,
      48.46992860705528, 390.87743819876795, 8382.963530584078, 0.004650743034993216, 1.328789128937574, 0.0}},
};

}  // namespace OrvoCalcs::reference
