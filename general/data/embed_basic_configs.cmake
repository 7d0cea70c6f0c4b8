# Turns basic_configs.tsv into the rows that InitBasicConfigTable appends:
#   cmake -DIN=<tsv> -DOUT=<inc> -DNAMES=<inc> -P embed_basic_configs.cmake
# NAMES gets the initialiser of one char array holding every name, each ending in a zero byte; OUT
# the rows, each an id and the offset of its name there. Plain numbers need no relocation when the
# library loads. A line that is not "id<TAB>name" stops the build, so a damaged data file never
# reaches the table.
if(NOT IN OR NOT OUT OR NOT NAMES)
  message(FATAL_ERROR "embed_basic_configs: IN, OUT and NAMES are required")
endif()

file(STRINGS "${IN}" lines ENCODING UTF-8)
set(body "")
set(names "")
set(count 0)
set(offset 0)
set(lineNo 0)
foreach(line IN LISTS lines)
  math(EXPR lineNo "${lineNo} + 1")
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^([0-9]+)\t([^\t\"\\\\]+)$")
    message(FATAL_ERROR "${IN}:${lineNo}: not an id, a tab and a name: '${line}'")
  endif()
  set(name "${CMAKE_MATCH_2}")
  string(APPEND body "    {${CMAKE_MATCH_1}, ${offset}},\n")
  string(APPEND names "    \"${name}\\000\"\n")
  string(LENGTH "${name}" length)
  math(EXPR offset "${offset} + ${length} + 1")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${IN}: no rows")
endif()

set(header "// Generated from general/data/basic_configs.tsv by embed_basic_configs.cmake; edit the data file.\n")
# Rewrite only on change, so that a touched data file with the same rows rebuilds nothing.
function(write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${text}")
endfunction()
write_if_changed("${OUT}" "${header}${body}")
write_if_changed("${NAMES}" "${header}${names}")
