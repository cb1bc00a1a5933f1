# The folder dependencies of src/, checked on every #include "..." of every
# file there (run as: cmake -DSOURCE_DIR=<repository> -P check_layering.cmake):
#
#   calcs     the public classes and APIs: may include any folder
#   config    may include config, numerics, gas, units
#   numerics  may include numerics, gas, units, and of config only the device
#             parameter image (config/device_parameter_image.hpp), the one
#             piece the two folders share
#   gas       the bottom: gas only
#   units     the bottom: units only
#
# Every folder may include the public headers (orvocalcs/...). Nothing in
# src/ includes the tool (tools/, orvocalc/) or the tests.
set(allowed_calcs calcs config numerics gas units)
set(allowed_config config numerics gas units)
set(allowed_numerics numerics gas units)
set(allowed_gas gas)
set(allowed_units units)
set(shared_config_header "config/device_parameter_image.hpp")

file(GLOB_RECURSE sources "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.hpp")
set(violations "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH relative "${SOURCE_DIR}/src" "${source}")
  string(REGEX MATCH "^[^/]+" folder "${relative}")
  if(NOT DEFINED allowed_${folder})
    string(APPEND violations "  src/${relative}: folder '${folder}' has no place in the layering\n")
    continue()
  endif()
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
    string(REGEX MATCH "^[^/]+" target "${included}")
    if(target STREQUAL "orvocalcs")
      continue()
    endif()
    if(NOT included MATCHES "/")
      string(APPEND violations "  src/${relative}: \"${included}\" is not named by its folder\n")
      continue()
    endif()
    list(FIND allowed_${folder} "${target}" position)
    if(position EQUAL -1)
      if(folder STREQUAL "numerics" AND included STREQUAL shared_config_header)
        continue()
      endif()
      string(APPEND violations "  src/${relative} includes \"${included}\": ${folder} may not depend on ${target}\n")
    endif()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Folder dependencies broken:\n${violations}")
endif()
list(LENGTH sources count)
message(STATUS "layering: ${count} files of src/ keep their folder dependencies")
