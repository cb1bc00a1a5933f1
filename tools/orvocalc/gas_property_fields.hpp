/*
 * Holds the table that lets the report writers print, label and serialise gas properties in one
 * loop each. Each row ties the names of a property to a pointer to its member in GasProperties, so
 * a row added here appears in the text, CSV and JSON reports without further code.
 */
#pragma once

#include <orvocalcs/gas_properties.hpp>

#include <span>
#include <string_view>

namespace OrvoCalcs::cli {

// Every property the tool prints after Z and density, in its order: the
// label and unit it prints, the name in its JSON report, the name in the web
// interface, the member's C++ name, and the member.
struct GasPropertyField {
    std::string_view label;
    // Empty for a dimensionless property; the writers then leave out the unit and its brackets.
    std::string_view unit;
    // Must be unique, because a repeated key would overwrite the earlier value in the JSON object.
    std::string_view json;
    std::string_view script;
    std::string_view field;
    // Applied to a result as `properties.*member`, which reads the double this row describes.
    double OrvoCalcs::GasProperties::*member;
};

// Row order is output order, and the CSV header and rows both follow it, so moving a row moves a
// column. The five texts of a row are positional and of one type: swapping two still compiles but
// mislabels the output.
inline constexpr GasPropertyField kGasPropertyFields[] = {
    {"pressure", "MPa", "pressure_mpa", "pressure", "pressureMPa", &GasProperties::pressureMPa},
    {"molar density", "mol/dm3", "molar_density_mol_per_dm3", "molarDensity", "molarDensityMolPerDm3",
     &GasProperties::molarDensityMolPerDm3},
    {"molar mass", "g/mol", "molar_mass_g_per_mol", "molarMass", "molarMassGPerMol", &GasProperties::molarMassGPerMol},
    {"dP/drho", "MPa dm3/mol", "dp_drho_mpa_dm3_per_mol", "dPdRho", "dPdRhoMPaDm3PerMol",
     &GasProperties::dPdRhoMPaDm3PerMol},
    {"d2P/drho2", "MPa dm6/mol2", "d2p_drho2_mpa_dm6_per_mol2", "d2PdRho2", "d2PdRho2MPaDm6PerMol2",
     &GasProperties::d2PdRho2MPaDm6PerMol2},
    {"d2P/dT drho", "MPa dm3/(mol K)", "d2p_dt_drho_mpa_dm3_per_mol_k", "d2PdTdRho", "d2PdTdRhoMPaDm3PerMolK",
     &GasProperties::d2PdTdRhoMPaDm3PerMolK},
    {"dP/dT", "MPa/K", "dp_dt_mpa_per_k", "dPdT", "dPdTMPaPerK", &GasProperties::dPdTMPaPerK},
    {"internal energy", "J/mol", "internal_energy_j_per_mol", "internalEnergy", "internalEnergyJPerMol",
     &GasProperties::internalEnergyJPerMol},
    {"enthalpy", "J/mol", "enthalpy_j_per_mol", "enthalpy", "enthalpyJPerMol", &GasProperties::enthalpyJPerMol},
    {"entropy", "J/(mol K)", "entropy_j_per_mol_k", "entropy", "entropyJPerMolK", &GasProperties::entropyJPerMolK},
    {"isochoric heat capacity", "J/(mol K)", "cv_j_per_mol_k", "isochoricHeatCapacity", "isochoricHeatCapacityJPerMolK",
     &GasProperties::isochoricHeatCapacityJPerMolK},
    {"isobaric heat capacity", "J/(mol K)", "cp_j_per_mol_k", "isobaricHeatCapacity", "isobaricHeatCapacityJPerMolK",
     &GasProperties::isobaricHeatCapacityJPerMolK},
    {"speed of sound", "m/s", "speed_of_sound_m_per_s", "speedOfSound", "speedOfSoundMPerS",
     &GasProperties::speedOfSoundMPerS},
    {"Gibbs energy", "J/mol", "gibbs_energy_j_per_mol", "gibbsEnergy", "gibbsEnergyJPerMol",
     &GasProperties::gibbsEnergyJPerMol},
    {"Joule-Thomson coefficient", "K/MPa", "joule_thomson_k_per_mpa", "jouleThomson", "jouleThomsonKPerMPa",
     &GasProperties::jouleThomsonKPerMPa},
    {"isentropic exponent", "", "isentropic_exponent", "isentropicExponent", "isentropicExponent",
     &GasProperties::isentropicExponent},
    {"Helmholtz energy", "J/mol", "helmholtz_energy_j_per_mol", "helmholtzEnergy", "helmholtzEnergyJPerMol",
     &GasProperties::helmholtzEnergyJPerMol},
};

}  // namespace OrvoCalcs::cli
