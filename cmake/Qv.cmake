# Adds every sub-folder of the current folder that holds a CMakeLists.txt.
macro(qv_sous_dossiers)
  file(GLOB _qv_sous LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_qv_dir IN LISTS _qv_sous)
    if(IS_DIRECTORY ${_qv_dir} AND EXISTS ${_qv_dir}/CMakeLists.txt)
      add_subdirectory(${_qv_dir})
    endif()
  endforeach()
endmacro()

# qv_library(<target> [LIBS <deps>...])
# A static library made of every .cpp/.h/.qrc of the current folder, so that adding a file
# never means editing a list. Sub-folders with a CMakeLists.txt of their own are separate
# targets (the browser and chart layers, for instance).
function(qv_library target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  # A folder may hold only headers for a while.
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${target}_vide.cpp "// placeholder so that a folder of headers still makes a target\n")
  add_library(${target} STATIC ${sources} ${CMAKE_CURRENT_BINARY_DIR}/${target}_vide.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# qv_test(<name> [CORE] [TIMEOUT <s>] [LIBS <deps>...]): one GoogleTest program made of the
# .cpp files of the current folder (not its sub-folders), registered with CTest. CORE: the
# program runs on a QCoreApplication and links no widgets, as its libraries do not.
# TIMEOUT: the limit of each of its tests, for trials longer than the default one.
function(qv_test name)
  cmake_parse_arguments(ARG "CORE" "TIMEOUT" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_vide.cpp "// placeholder so that a folder of headers still makes a target\n")
  add_executable(${name} ${sources} ${CMAKE_CURRENT_BINARY_DIR}/${name}_vide.cpp)
  if(ARG_CORE)
    set(support qv_testsupport_core)
  else()
    set(support qv_testsupport)
  endif()
  target_link_libraries(${name} PRIVATE ${support} ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
      QV_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
      QV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(limite)
  if(ARG_TIMEOUT)
    set(limite TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${limite})
endfunction()

# qv_program(<target> <output name> [LIBS <deps>...]): an executable of the current folder.
function(qv_program target outname)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_executable(${target} ${sources})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${outname}
      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
endfunction()
