#include "orvocalcs/orvo_db_class.hpp"

#include "calcs/image_as_given.hpp"
#include "calcs/range_derivation.hpp"

namespace OrvoCalcs {

OrvoDbClass::OrvoDbClass() = default;

void OrvoDbClass::Dispose() {}

uint16_t OrvoDbClass::communicationUnitCodeConvertion(uint16_t externCode, uint16_t* result) {
    return communicationUnitCodeConvertion(gpd_communication_type, externCode, result);
}

uint16_t OrvoDbClass::checkConfig() {
    gpd_configuration_result = 0;
    gpd_warning_result = 0;
    lastRangeDerivation = RangeDerivation{};

    uint16_t status = checkCommunicationUnitCodesConvertion();
    bool recordCopied = false;
    if (status == 0) {
        rangesInitialization();
        variablesAssignment();
        captureImageAsGiven();
        recordCopied = true;
        status = variablesUnitConvertion();
    }
    if (status == 0) {
        // Its result does not count: the business rules test the same tables
        // with detailed codes. What counts are the copies it leaves behind.
        splineValidation();
    }
    if (status == 0) {
        status = businessRulesValidation();
    }
    if (status == 0) {
        rangesCalculation();
    }
    // After a unit code failure the image still holds an earlier record (or
    // zeros): reading it back would overwrite the host's base density and
    // temperature with values that are not its own.
    if (recordCopied) {
        readbackParamenters();
    }
    return status;
}

}  // namespace OrvoCalcs
