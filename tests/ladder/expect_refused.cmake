# Builds the cases of the layer ladder: each of ALLOWED must build; each of REFUSED includes one
# header, which exists, from a layer that does not link that header's own, and must fail to build
# for want of it. A case NAME is the target ladder_NAME built from NAME.cpp beside this script.
# The lists are separated by commas; BUILD_DIR is the build folder, SOURCE_DIR the project's.
function(build name)
  # The compiler's own words, whatever the language of the machine.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
                          ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ladder_${name}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(result ${result} PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" ALLOWED "${ALLOWED}")
string(REPLACE "," ";" REFUSED "${REFUSED}")

foreach(name IN LISTS ALLOWED)
  build(${name})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} includes only from below its layer, yet does not build:\n"
                        "${output}")
  endif()
endforeach()

foreach(name IN LISTS REFUSED)
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp include REGEX "^#include \"")
  string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${include}")
  if(NOT EXISTS ${SOURCE_DIR}/${header})
    message(FATAL_ERROR "${name}: ${header} is not in the source tree; the case proves nothing")
  endif()
  build(${name})
  if(result EQUAL 0)
    message(FATAL_ERROR "${name} built, yet it includes ${header} from a layer it does not link")
  endif()
  string(FIND "${output}" "${header}: No such file" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name} failed, but not for want of ${header}:\n${output}")
  endif()
  message(STATUS "${name}: refused, ${header} is not to be found")
endforeach()
