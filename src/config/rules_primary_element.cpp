// Rule checks of the primary element data: the tube diameter D (mm), the
// diameter ratio beta and the Reynolds number Re at base conditions, each
// against the limits of the configured primary element.
//
// A value outside its element's limits is an error, or only a warning while
// it still lies in a wide band that every element shares. The Reynolds number
// is tested only when no viscosity is configured.
//
// Comparisons and products are made in double precision on the widened
// single-precision values; a value that is not a number fails every test and
// lies in no band.

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/result_texts.hpp"
#include "config/rule_checks.hpp"
#include "config/rule_findings.hpp"
#include "config/rule_functions.hpp"

namespace OrvoCalcs {

using namespace rulechecks;
namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// A closed interval, or no test at all.
struct Limit {
    bool tested;
    double low;
    double high;
};

constexpr Limit kNoTest = {false, 0.0, 0.0};
constexpr Limit within(double low, double high) {
    return {true, low, high};
}
constexpr Limit atLeast(double low) {
    return {true, low, kUnbounded};
}

bool passes(Limit limit, double v) {
    return !limit.tested || isWithin(v, limit.low, limit.high);
}

// The bound of limit that v breaks: the high one for a value above it, the
// low one otherwise (NaN included).
double brokenBound(Limit limit, double v) {
    return v > limit.high ? limit.high : limit.low;
}

// How an element tests its Reynolds number.
enum class ReynoldsTest : uint8_t {
    None,
    Limit,            // within the element's Reynolds limit
    OrificeByRatio,   // a higher minimum for small diameter ratios
    NozzleByRatio,    // the minimum grows with beta squared above beta 0.56
    NozzleByDiameter  // the minimum grows with beta squared times D
};

struct ElementLimits {
    Limit diameter;
    Limit diameterTimesRatio;  // D * beta, mm
    Limit ratio;
    ReynoldsTest reynoldsTest;
    Limit reynolds;  // for ReynoldsTest::Limit
};

// The bounds of beta that the device holds in single precision.
constexpr double kBeta0p1 = static_cast<double>(0.1f);
constexpr double kBeta0p15 = static_cast<double>(0.15f);
constexpr double kBeta0p2 = static_cast<double>(0.2f);
constexpr double kBeta0p3 = static_cast<double>(0.3f);
constexpr double kBeta0p316 = static_cast<double>(0.316f);
constexpr double kBeta0p4 = static_cast<double>(0.4f);
constexpr double kBeta0p7 = static_cast<double>(0.7f);
constexpr double kBeta0p775 = static_cast<double>(0.775f);
constexpr double kBeta0p8 = static_cast<double>(0.8f);

constexpr ElementLimits kOrifice = {within(50.0, 500.0), kNoTest, within(kBeta0p3, kBeta0p8),
                                    ReynoldsTest::OrificeByRatio, kNoTest};
constexpr ElementLimits kNozzle = {within(50.0, 1000.0), atLeast(12.5), within(kBeta0p1, 0.75),
                                   ReynoldsTest::NozzleByRatio, kNoTest};
constexpr ElementLimits kNozzleByDiameter = {within(50.0, 1000.0), atLeast(12.5), within(kBeta0p1, 0.75),
                                             ReynoldsTest::NozzleByDiameter, kNoTest};
// 11.429999351501465 is the D x beta limit as held: the single-precision
// product 50.8f x 0.225f, one step below the float nearest 11.43.
constexpr ElementLimits kElement8 = {atLeast(static_cast<double>(50.8f)), atLeast(11.429999351501465),
                                     within(kBeta0p1, 0.75), ReynoldsTest::None, kNoTest};
constexpr ElementLimits kElement10 = {within(25.0, 40.0), kNoTest, within(kBeta0p15, kBeta0p7), ReynoldsTest::Limit,
                                      atLeast(1000.0)};
constexpr ElementLimits kElement11 = {kNoTest, within(12.0, 40.0), within(kBeta0p1, kBeta0p8), ReynoldsTest::Limit,
                                      atLeast(1000.0)};
constexpr ElementLimits kElement12 = {kNoTest, kNoTest, kNoTest, ReynoldsTest::Limit, atLeast(4000.0)};
constexpr ElementLimits kUntested = {kNoTest, kNoTest, kNoTest, ReynoldsTest::None, kNoTest};
constexpr ElementLimits kElement14 = {within(50.0, 630.0), kNoTest, within(kBeta0p2, kBeta0p8), ReynoldsTest::Limit,
                                      within(1e4, 1e7)};
constexpr ElementLimits kElement18 = {within(100.0, 800.0), kNoTest, within(kBeta0p3, 0.75), ReynoldsTest::Limit,
                                      within(2e5, 2e6)};
constexpr ElementLimits kElement19 = {within(50.0, 250.0), kNoTest, within(kBeta0p4, 0.75), ReynoldsTest::Limit,
                                      within(2e5, 1e6)};
constexpr ElementLimits kElement20 = {within(200.0, 1200.0), kNoTest, within(kBeta0p4, kBeta0p7), ReynoldsTest::Limit,
                                      within(2e5, 2e6)};
constexpr ElementLimits kElement21 = {within(65.0, 500.0), atLeast(50.0), within(kBeta0p316, kBeta0p775),
                                      ReynoldsTest::Limit, within(1.5e5, 2e6)};
constexpr ElementLimits kElement22 = {within(100.0, 1200.0), kNoTest, within(kBeta0p3, 0.75), ReynoldsTest::Limit,
                                      within(2e5, 6e6)};
constexpr ElementLimits kElement23 = {within(50.0, 250.0), kNoTest, within(kBeta0p3, 0.75), ReynoldsTest::Limit,
                                      within(2e5, 6e6)};

// Indexed by primary element code; codes past the table are not tested.
constexpr ElementLimits kElementLimits[] = {
    /*  0 */ kOrifice,   /*  1 */ kOrifice,   /*  2 */ kNozzle,           /*  3 */ kNozzleByDiameter,
    /*  4 */ kNozzle,    /*  5 */ kNozzle,    /*  6 */ kNozzleByDiameter, /*  7 */ kNozzle,
    /*  8 */ kElement8,  /*  9 */ kElement8,  /* 10 */ kElement10,        /* 11 */ kElement11,
    /* 12 */ kElement12, /* 13 */ kUntested,  /* 14 */ kElement14,        /* 15 */ kElement14,
    /* 16 */ kElement14, /* 17 */ kElement14, /* 18 */ kElement18,        /* 19 */ kElement19,
    /* 20 */ kElement20, /* 21 */ kElement21, /* 22 */ kElement22,        /* 23 */ kElement23,
    /* 24 */ kElement22, /* 25 */ kElement21,
};

const ElementLimits& limitsOf(uint8_t element) {
    return element < std::size(kElementLimits) ? kElementLimits[element] : kUntested;
}

// The wide bands within which a value outside its element's limits is only a
// warning.
constexpr double kDiameterBandLow = 5.0;    // exclusive
constexpr double kRatioBandLow = 0.01;      // exclusive
constexpr double kRatioBandHigh = 0.9;      // exclusive
constexpr double kReynoldsBandLow = 100.0;  // exclusive

uint16_t judge(bool passed, bool inWideBand) {
    if (passed) {
        return kRulePassed;
    }
    return inWideBand ? kRuleWarning : kRuleErrorNoDetail;
}

// Orifice: a higher minimum for 0.3 <= beta < 0.44.
constexpr double kOrificeSmallRatioLow = 0.3;
constexpr double kOrificeSmallRatioHigh = 0.44;  // exclusive
constexpr Limit kOrificeSmallRatioReynolds = within(7e4, 1e7);
constexpr Limit kOrificeReynolds = within(2e4, 1e7);

bool isSmallOrificeRatio(double beta) {
    return isAtLeast(beta, kOrificeSmallRatioLow) && isBelow(beta, kOrificeSmallRatioHigh);
}

// Nozzles: a fixed minimum, or one that grows with beta squared (and D).
constexpr double kNozzleReynoldsLow = 5000.0;
constexpr double kNozzleRatioLow = 0.1;
constexpr double kNozzleRatioSplit = 0.56;
constexpr double kNozzleLargeRatioFactor = 16000.0;
constexpr double kNozzleDiameterFactor = 170.0;

// The Reynolds number limit that re breaks, for a failing re; NaN when none
// can be named (a diameter ratio outside every band of the element).
double brokenReynoldsLimit(const ElementLimits& limits, double re, double diameter, double beta) {
    const double betaSquared = beta * beta;
    switch (limits.reynoldsTest) {
        case ReynoldsTest::Limit:
            return brokenBound(limits.reynolds, re);
        case ReynoldsTest::OrificeByRatio: {
            const bool smallRatio = isSmallOrificeRatio(beta);
            return brokenBound(smallRatio ? kOrificeSmallRatioReynolds : kOrificeReynolds, re);
        }
        case ReynoldsTest::NozzleByRatio:
            if (isWithin(beta, kNozzleRatioLow, kNozzleRatioSplit)) return kNozzleReynoldsLow;
            if (isAbove(beta, kNozzleRatioSplit)) return kNozzleLargeRatioFactor * betaSquared;
            return std::numeric_limits<double>::quiet_NaN();
        case ReynoldsTest::NozzleByDiameter: {
            // Both minima must hold: the larger one is what re must reach.
            const double byDiameter = kNozzleDiameterFactor * betaSquared * diameter;
            return byDiameter > kNozzleReynoldsLow ? byDiameter : kNozzleReynoldsLow;
        }
        case ReynoldsTest::None:
            break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

bool reynoldsPasses(const ElementLimits& limits, double re, double diameter, double beta) {
    const double betaSquared = beta * beta;
    switch (limits.reynoldsTest) {
        case ReynoldsTest::Limit:
            return passes(limits.reynolds, re);
        case ReynoldsTest::OrificeByRatio: {
            const bool smallRatio = isSmallOrificeRatio(beta);
            return passes(smallRatio ? kOrificeSmallRatioReynolds : kOrificeReynolds, re);
        }
        case ReynoldsTest::NozzleByRatio:
            return (isAtLeast(re, kNozzleReynoldsLow) && isWithin(beta, kNozzleRatioLow, kNozzleRatioSplit)) ||
                   (isAbove(re, kNozzleLargeRatioFactor * betaSquared) && isAbove(beta, kNozzleRatioSplit));
        case ReynoldsTest::NozzleByDiameter:
            return isAtLeast(re, kNozzleReynoldsLow) && isAtLeast(re, kNozzleDiameterFactor * betaSquared * diameter);
        case ReynoldsTest::None:
            return true;
    }
    return true;
}

}  // namespace

uint16_t flowTubeBaseDia_PutRules(uint16_t, int16_t, void* ptrValue) {
    const double diameter = valueAt(ptrValue);
    const double beta = image().diamter_ratio_value;
    const ElementLimits& limits = limitsOf(image().primary_element);
    const bool diameterPasses = passes(limits.diameter, diameter);
    const bool passed = diameterPasses && passes(limits.diameterTimesRatio, diameter * beta);
    if (!passed) {
        const ComparedValue value = imageValue(fieldAt(ptrValue));
        if (!diameterPasses) {
            noteRuleFailure(value, computedValue(brokenBound(limits.diameter, diameter)));
        } else {
            // The limit of D x beta, shown as the limit it sets on D at this beta.
            noteRuleFailure(value, computedValue(brokenBound(limits.diameterTimesRatio, diameter * beta) / beta),
                            kNoElement, kResultVariantDiameterTimesRatio);
        }
    }
    return judge(passed, isAbove(diameter, kDiameterBandLow));
}

uint16_t flowDiaRatio_PutRules(uint16_t, int16_t, void* ptrValue) {
    const double beta = valueAt(ptrValue);
    const Limit& ratio = limitsOf(image().primary_element).ratio;
    const bool passed = passes(ratio, beta);
    if (!passed) {
        noteRuleFailure(imageValue(fieldAt(ptrValue)), computedValue(brokenBound(ratio, beta)), kNoElement, 0,
                        FindingScale::Plain);
    }
    return judge(passed, isAbove(beta, kRatioBandLow) && isBelow(beta, kRatioBandHigh));
}

uint16_t flowReyNrBase_PutRules(uint16_t, int16_t, void* ptrValue) {
    if (image().viscosity_enable != 0) {
        return kRulePassed;
    }
    const double re = valueAt(ptrValue);
    const double diameter = image().tube_diameter_base_condition_value;
    const double beta = image().diamter_ratio_value;
    const ElementLimits& limits = limitsOf(image().primary_element);
    const bool passed = reynoldsPasses(limits, re, diameter, beta);
    if (!passed) {
        const ComparedValue value = imageValue(fieldAt(ptrValue));
        const double limit = brokenReynoldsLimit(limits, re, diameter, beta);
        if (!std::isnan(limit)) {
            noteRuleFailure(value, computedValue(limit), kNoElement, 0, FindingScale::Plain);
        } else {
            noteRuleFailure(value, kNoElement, 0, FindingScale::Plain);
        }
    }
    return judge(passed, isAbove(re, kReynoldsBandLow));
}

}  // namespace OrvoCalcs
