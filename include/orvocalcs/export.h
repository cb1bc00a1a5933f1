#ifndef ORVOCALCS_EXPORT_H
#define ORVOCALCS_EXPORT_H

/* ORVOCALCS_API marks what the library exports: every function and class of
   the public headers, and nothing else (the library is built with hidden
   visibility). C and C++ alike. ORVOCALCS_STATIC is defined for a host of
   the static library (the CMake target does it); it matters on Windows
   only. */
#if defined(_WIN32)
#if defined(ORVOCALCS_STATIC)
#define ORVOCALCS_API
#elif defined(ORVOCALCS_BUILDING)
#define ORVOCALCS_API __declspec(dllexport)
#else
#define ORVOCALCS_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define ORVOCALCS_API __attribute__((visibility("default")))
#else
#define ORVOCALCS_API
#endif

#endif
