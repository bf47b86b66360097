# Layers and their arrows. Each layer below the front ends is a static library
# kestrune_<folder> whose include root holds a link to its own folder only, so
# a source sees its own layer's headers and those of the layers it links: an
# include that runs upward or sideways fails to build.

# Gives `target` the include root of `folder`.
function(kestrune_layer_root target scope folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# kestrune_add_layer(<folder> SOURCES <file>... [LINKS <target>...])
function(kestrune_add_layer folder)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
  set(target kestrune_${folder})
  add_library(${target} STATIC ${L_SOURCES})
  kestrune_layer_root(${target} PUBLIC ${folder})
  target_link_libraries(${target} PUBLIC kestrune_settings ${L_LINKS})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  set_property(GLOBAL APPEND PROPERTY KESTRUNE_LAYERS ${target})
endfunction()
