# add_layer(NAME [ON LOWER_LAYER] [EXCEPT FILE...]): a library of all the sources in src/NAME.
#
# Its include folder holds nothing but a link to src/NAME, so a layer sees its own headers and those
# beneath it, and an include that points upward fails to build.
function(add_layer name)
  cmake_parse_arguments(layer "" "ON" "EXCEPT" ${ARGN})
  set(folder "${PROJECT_SOURCE_DIR}/src/${name}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  foreach(file IN LISTS layer_EXCEPT)
    list(REMOVE_ITEM sources "${folder}/${file}")
  endforeach()

  set(view "${PROJECT_BINARY_DIR}/layers/${name}")
  file(MAKE_DIRECTORY "${view}")
  file(CREATE_LINK "${folder}" "${view}/${name}" SYMBOLIC)

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${view}")
  if(layer_ON)
    target_link_libraries(${name} PUBLIC ${layer_ON})
  endif()
endfunction()
