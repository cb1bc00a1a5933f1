# The sources of the orvocalc tool that the web page uses (the configuration
# reader, unit symbols, model table and what they need), for the WebAssembly
# module and for the page tests' native reference. The tool's files change
# often, so they are not listed here: every tools/orvocalc/*.cpp is taken
# except main.cpp and the files that need CLI11, the command-line parser,
# directly or through a header of the tool. They go into an archive, from
# which the linker takes only what is used.
function(orvocalc_tool_sources root out)
  set(dir "${root}/tools/orvocalc")
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(REMOVE_ITEM sources "${dir}/main.cpp")
  set(kept)
  foreach(source IN LISTS sources)
    # The file and the tool's headers it includes, transitively.
    set(pending "${source}")
    set(seen)
    set(needs_cli FALSE)
    while(pending)
      list(POP_FRONT pending file)
      if(file IN_LIST seen OR NOT EXISTS "${file}")
        continue()
      endif()
      list(APPEND seen "${file}")
      file(READ "${file}" text)
      if(text MATCHES "#include[ \t]*<CLI/")
        set(needs_cli TRUE)
        break()
      endif()
      string(REGEX MATCHALL "#include[ \t]*\"orvocalc/[A-Za-z0-9_]+\\.hpp\"" includes "${text}")
      foreach(include IN LISTS includes)
        string(REGEX REPLACE ".*\"orvocalc/([A-Za-z0-9_]+\\.hpp)\"" "${dir}/\\1" header "${include}")
        list(APPEND pending "${header}")
      endforeach()
    endwhile()
    if(NOT needs_cli)
      list(APPEND kept "${source}")
    endif()
  endforeach()
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()
