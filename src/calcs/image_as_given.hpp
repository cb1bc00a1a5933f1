#pragma once

#include "config/device_parameter_image.hpp"

namespace OrvoCalcs {

// The two image blocks the rules read, as the record filled them, before the
// unit normalisation converted them: the value API takes the host's own
// numbers of a finding from here. Kept only while a check asks for it
// (wanted), so that checkConfig itself does no extra work.
struct ImageAsGiven {
    bool wanted;
    bool captured;
    _T_FLOW_EXTERNAL external;
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT staticDefault;
};

extern constinit thread_local ImageAsGiven imageAsGiven;

// Copies the two blocks when a copy is wanted.
void captureImageAsGiven();

// The value that the image field at `field` held before the normalisation;
// the field's current value when it lies outside the two blocks or no copy
// was taken.
float valueAsGiven(const float* field);

}  // namespace OrvoCalcs
