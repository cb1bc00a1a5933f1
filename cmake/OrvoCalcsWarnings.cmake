# Compiler warnings, set per target: orvocalcs_warnings(target...) turns on
# the usual set of each compiler the project knows, and makes the warnings
# errors when ORVOCALCS_WERROR is on (as in CI). A compiler not named here
# builds with its defaults.
set(_orvocalcs_gnu_like "$<OR:$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>,$<COMPILE_LANG_AND_ID:C,GNU,Clang,AppleClang>>")
set(_orvocalcs_msvc "$<OR:$<COMPILE_LANG_AND_ID:CXX,MSVC>,$<COMPILE_LANG_AND_ID:C,MSVC>>")

function(orvocalcs_warnings)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE
      "$<${_orvocalcs_gnu_like}:-Wall;-Wextra;-Wpedantic>"
      "$<${_orvocalcs_msvc}:/W4>")
    if(ORVOCALCS_WERROR)
      target_compile_options(${target} PRIVATE
        "$<${_orvocalcs_gnu_like}:-Werror>"
        "$<${_orvocalcs_msvc}:/WX>")
    endif()
  endforeach()
endfunction()
