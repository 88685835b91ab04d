# marigold_add_sounds(TABLE <sounds.tsv> [OUTPUT_DIR <dir>] [TARGET <name>])
#
# Synthesises every sound listed in the table with soundgen into <dir>/<name>.wav
# (plus <dir>/index.tsv). OUTPUT_DIR defaults to ${MARIGOLD_SHARE_DIR}/sounds, and
# MARIGOLD_SHARE_DIR to ${CMAKE_BINARY_DIR}/share/marigold. The files are rebuilt when
# the table, a recipe it names or the tool changes; TARGET (default "sounds") builds them
# and is part of the default build.
function(marigold_add_sounds)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TABLE;OUTPUT_DIR;TARGET" "")
  if(NOT ARG_TABLE)
    message(FATAL_ERROR "marigold_add_sounds: TABLE is required")
  endif()
  if(NOT ARG_OUTPUT_DIR)
    if(NOT MARIGOLD_SHARE_DIR)
      set(MARIGOLD_SHARE_DIR ${CMAKE_BINARY_DIR}/share/marigold)
    endif()
    set(ARG_OUTPUT_DIR ${MARIGOLD_SHARE_DIR}/sounds)
  endif()
  if(NOT ARG_TARGET)
    set(ARG_TARGET sounds)
  endif()
  get_filename_component(table "${ARG_TABLE}" ABSOLUTE)
  get_filename_component(table_dir "${table}" DIRECTORY)

  # The outputs are known at configure time, so a new row in the table reconfigures.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
  file(STRINGS "${table}" rows)
  set(outputs "")
  set(recipes "")
  foreach(row IN LISTS rows)
    if(row STREQUAL "" OR row MATCHES "^#" OR row MATCHES "^name\t")
      continue()
    endif()
    if(NOT row MATCHES "^([^\t]+)\t([^\t]+)\t")
      message(FATAL_ERROR "marigold_add_sounds: ${table}: bad row '${row}'")
    endif()
    list(APPEND outputs "${ARG_OUTPUT_DIR}/${CMAKE_MATCH_1}.wav")
    list(APPEND recipes "${table_dir}/${CMAKE_MATCH_2}")
  endforeach()
  list(REMOVE_DUPLICATES recipes)

  add_custom_command(
    OUTPUT ${outputs} "${ARG_OUTPUT_DIR}/index.tsv"
    COMMAND soundgen --table "${table}" --out "${ARG_OUTPUT_DIR}"
    DEPENDS soundgen "${table}" ${recipes}
    COMMENT "Synthesising the game's sounds"
    VERBATIM)
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${outputs} "${ARG_OUTPUT_DIR}/index.tsv")
endfunction()
