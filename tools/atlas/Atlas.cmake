# Building sprite atlases with the `atlas` tool.
#
#   marigold_add_atlas(NAME HudAtlas MANIFEST <file> [OUTPUT_DIR <dir>] [SCALES 1 2])
#       one atlas: pages and indexes in OUTPUT_DIR (default ${MARIGOLD_SHARE_DIR}/atlases),
#       rebuilt when the manifest, a file it includes, an SVG it names or an icon set it
#       uses changes, or when the tool itself is rebuilt.
#   marigold_add_atlas_target(NAMES <sprites.md>)
#       the `atlases` target (part of the default build): every atlas, verified, and every
#       sprite name the game asks for checked against the indexes.

if(NOT DEFINED MARIGOLD_SHARE_DIR)
  set(MARIGOLD_SHARE_DIR ${CMAKE_BINARY_DIR}/share/marigold)
endif()
get_filename_component(_marigold_default_assets "${CMAKE_CURRENT_LIST_DIR}/../../assets" ABSOLUTE)
set(MARIGOLD_ASSETS_DIR ${_marigold_default_assets} CACHE PATH "Folder of the art sources (SVG, manifests, npm sets)")

# Appends to OUT_VAR every source file a manifest names: its includes (recursively), the
# "svg" files of its layers and templates, and the icon sets of its "icon" layers.
function(_marigold_atlas_sources manifest out_var)
  set(files ${manifest})
  file(READ ${manifest} doc)
  get_filename_component(dir ${manifest} DIRECTORY)

  set(layer_lists "")
  string(JSON n ERROR_VARIABLE err LENGTH "${doc}" sprites)
  if(NOT err AND n GREATER 0)
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      string(JSON layers ERROR_VARIABLE err GET "${doc}" sprites ${i} layers)
      if(NOT err)
        list(APPEND layer_lists "${layers}")
      endif()
    endforeach()
  endif()
  string(JSON n ERROR_VARIABLE err LENGTH "${doc}" templates)
  if(NOT err AND n GREATER 0)
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      string(JSON key MEMBER "${doc}" templates ${i})
      string(JSON layers ERROR_VARIABLE err GET "${doc}" templates ${key} layers)
      if(NOT err)
        list(APPEND layer_lists "${layers}")
      endif()
    endforeach()
  endif()

  foreach(layers IN LISTS layer_lists)
    string(JSON n LENGTH "${layers}")
    if(n EQUAL 0)
      continue()
    endif()
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      string(JSON svg ERROR_VARIABLE err GET "${layers}" ${i} svg)
      if(NOT err)
        list(APPEND files ${MARIGOLD_ASSETS_DIR}/${svg})
      endif()
      string(JSON icon ERROR_VARIABLE err GET "${layers}" ${i} icon)
      if(NOT err)
        string(REGEX REPLACE ":.*" "" prefix "${icon}")
        list(APPEND files ${MARIGOLD_ASSETS_DIR}/node_modules/@iconify-json/${prefix}/icons.json)
      endif()
    endforeach()
  endforeach()

  string(JSON n ERROR_VARIABLE err LENGTH "${doc}" include)
  if(NOT err AND n GREATER 0)
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      string(JSON inc GET "${doc}" include ${i})
      _marigold_atlas_sources(${dir}/${inc} inc_files)
      list(APPEND files ${inc_files})
    endforeach()
  endif()

  list(REMOVE_DUPLICATES files)
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

function(marigold_add_atlas)
  cmake_parse_arguments(ARG "" "NAME;MANIFEST;OUTPUT_DIR" "SCALES" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_MANIFEST)
    message(FATAL_ERROR "marigold_add_atlas needs NAME and MANIFEST")
  endif()
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR ${MARIGOLD_SHARE_DIR}/atlases)
  endif()
  if(NOT ARG_SCALES)
    set(ARG_SCALES 1 2)
  endif()

  set(outputs "")
  foreach(scale IN LISTS ARG_SCALES)
    if(scale EQUAL 1)
      list(APPEND outputs ${ARG_OUTPUT_DIR}/${ARG_NAME}.json)
    else()
      list(APPEND outputs ${ARG_OUTPUT_DIR}/${ARG_NAME}@${scale}x.json)
    endif()
  endforeach()
  list(JOIN ARG_SCALES "," scales_arg)

  _marigold_atlas_sources(${ARG_MANIFEST} sources)
  foreach(f IN LISTS sources)
    if(f MATCHES "node_modules")
      # A missing icon set is reported by the tool itself, with the way to install it.
      if(NOT EXISTS ${f})
        message(WARNING "Atlas ${ARG_NAME}: ${f} is missing; run scripts/setup-deps (npm ci in assets/)")
        list(REMOVE_ITEM sources ${f})
      endif()
    elseif(f MATCHES "\\.json$")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${f})
    endif()
  endforeach()

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND atlas --manifest ${ARG_MANIFEST} --assets ${MARIGOLD_ASSETS_DIR} --out ${ARG_OUTPUT_DIR}
            --scales ${scales_arg}
    DEPENDS atlas ${sources}
    COMMENT "Building atlas ${ARG_NAME}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY MARIGOLD_ATLAS_INDEXES ${outputs})
endfunction()

function(marigold_add_atlas_target)
  cmake_parse_arguments(ARG "" "NAMES;OUTPUT_DIR" "" ${ARGN})
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR ${MARIGOLD_SHARE_DIR}/atlases)
  endif()
  get_property(indexes GLOBAL PROPERTY MARIGOLD_ATLAS_INDEXES)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/atlases.checked)
  set(check_names "")
  if(ARG_NAMES)
    set(check_names COMMAND atlas --check-names ${ARG_NAMES} --dir ${ARG_OUTPUT_DIR})
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND atlas --verify ${indexes}
    ${check_names}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS atlas ${indexes} ${ARG_NAMES}
    COMMENT "Checking the atlases"
    VERBATIM)
  add_custom_target(atlases ALL DEPENDS ${stamp})
endfunction()
