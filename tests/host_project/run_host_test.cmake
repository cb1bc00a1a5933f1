# Installs the built library into a scratch prefix, then configures, builds and
# runs the host project against it, in the form HOST_FORM names (static or
# shared through find_package(OrvoCalcs), or pkgconfig), and checks that the
# host linked that form. HOST_FORM buildtree installs nothing: the host finds
# the package in the build tree and links its default (static) form.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run_step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "step failed (${rc}): ${ARGN}")
  endif()
endfunction()

if(HOST_FORM STREQUAL "buildtree")
  set(package -DOrvoCalcs_DIR=${BUILD_DIR})
  set(HOST_FORM static)
else()
  run_step(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
  set(package -DCMAKE_PREFIX_PATH=${prefix})
endif()
run_step(${CMAKE_COMMAND} -S ${HOST_SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
         ${package} -DCMAKE_BUILD_TYPE=Release -DHOST_FORM=${HOST_FORM})
run_step(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run_step(${WORK_DIR}/build/host)

execute_process(COMMAND readelf -d ${WORK_DIR}/build/host OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
string(FIND "${dynamic}" "liborvocalcs.so" needed)
if(HOST_FORM STREQUAL "static" AND NOT needed EQUAL -1)
  message(FATAL_ERROR "the static host needs liborvocalcs.so")
elseif(NOT HOST_FORM STREQUAL "static" AND needed EQUAL -1)
  message(FATAL_ERROR "the ${HOST_FORM} host does not use liborvocalcs.so")
endif()
