#pragma once

namespace OrvoCalcs {

// The gas models keep the results of recent inputs per thread (the detail
// method's composition terms, search starts and states; the gross methods'
// characterizations; SGERG-88's gas at normal conditions). Results never
// depend on them. These empty the calling thread's caches, so that a test
// can compare a sequence of calls with the same sequence computed in full.
namespace aga8detail {
void clearCaches();
void clearPropertyCaches();
}  // namespace aga8detail
namespace gerg2008 {
void clearCaches();
}
namespace aga8gross {
void clearCharacterizations();
}
namespace sgerg88 {
void clearNormalStates();
}

inline void clearGasModelCaches() {
    aga8detail::clearCaches();
    aga8gross::clearCharacterizations();
    sgerg88::clearNormalStates();
    aga8detail::clearPropertyCaches();
    gerg2008::clearCaches();
}

}  // namespace OrvoCalcs
