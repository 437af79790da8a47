# Fills the folder "assets" beside the programs, and generates the packages' classes.

find_program(PYTHON python3 REQUIRED)
set(ASSET_FOLDER "${PROJECT_BINARY_DIR}/assets")
set(GENERATED_INCLUDE_FOLDER "${PROJECT_BINARY_DIR}/include")

file(GLOB_RECURSE package_files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets/packages"
  assets/packages/*.json)
list(REMOVE_ITEM package_files theme.json)
list(TRANSFORM package_files REPLACE "^([^/]+)/(.*/)?([^/]+)\\.json$"
  "${GENERATED_INCLUDE_FOLDER}/generated/\\1/\\3.h" OUTPUT_VARIABLE generated_headers)
foreach(package UIQuorvex Components Level10 DownLoad)
  list(APPEND BINDER_SOURCES "${GENERATED_INCLUDE_FOLDER}/generated/${package}Binder.cpp")
endforeach()

file(GLOB_RECURSE package_inputs CONFIGURE_DEPENDS assets/*.json assets/*.svg tools/packages/*.py)
add_custom_command(
  OUTPUT packages.stamp
  BYPRODUCTS ${generated_headers} ${BINDER_SOURCES}
  COMMAND "${PYTHON}" "${PROJECT_SOURCE_DIR}/tools/build_packages.py" --out "${PROJECT_BINARY_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E touch packages.stamp
  DEPENDS ${package_inputs} tools/build_packages.py
  COMMENT "Building the packages")
add_custom_target(packages DEPENDS packages.stamp)

file(GLOB sound_inputs CONFIGURE_DEPENDS tools/sounds/*.py)
add_custom_command(
  OUTPUT sounds.stamp
  COMMAND "${PYTHON}" "${PROJECT_SOURCE_DIR}/tools/synthesize_sounds.py" "${ASSET_FOLDER}/sounds"
  COMMAND "${CMAKE_COMMAND}" -E touch sounds.stamp
  DEPENDS ${sound_inputs} tools/synthesize_sounds.py
  COMMENT "Synthesising the sounds")
add_custom_target(sounds DEPENDS sounds.stamp)

foreach(font Quicksand-Bold.ttf wqy-microhei.ttc)
  find_file(FONT_${font} ${font} PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/quicksand truetype/wqy NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  configure_file("${FONT_${font}}" "${ASSET_FOLDER}/fonts/${font}" COPYONLY)
endforeach()
