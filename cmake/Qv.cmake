# Adds every sub-folder of the current folder that holds a CMakeLists.txt.
macro(qv_sous_dossiers)
  file(GLOB _qv_sous LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_qv_dir IN LISTS _qv_sous)
    if(IS_DIRECTORY ${_qv_dir} AND EXISTS ${_qv_dir}/CMakeLists.txt)
      add_subdirectory(${_qv_dir})
    endif()
  endforeach()
endmacro()

# Sets <var> to a placeholder source of the target, so that a folder of headers still makes a
# target. Written only when its text changes: a re-configure must not rebuild it.
function(_qv_vide target var)
  set(chemin ${CMAKE_CURRENT_BINARY_DIR}/${target}_vide.cpp)
  file(CONFIGURE OUTPUT ${chemin} CONTENT "// placeholder so that a folder of headers still makes a target\n")
  set(${var} ${chemin} PARENT_SCOPE)
endfunction()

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
  _qv_vide(${target} vide)
  add_library(${target} STATIC ${sources} ${vide})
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
  _qv_vide(${name} vide)
  add_executable(${name} ${sources} ${vide})
  if(ARG_CORE)
    set(support qv_testsupport_core)
  else()
    set(support qv_testsupport)
  endif()
  target_link_libraries(${name} PRIVATE ${support} ${ARG_LIBS} GTest::gtest GTest::gmock)
  # The tests' own sources unoptimised: they build three times faster, and the code they
  # drive is the libraries', optimised as the program is.
  target_compile_options(${name} PRIVATE -O0)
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

# qv_program(<target> LIBRARY <library> [LIBS <deps>...]): a program of
# the current folder. Every source but main.cpp (sub-folders included) makes the static
# library, which links LIBS and is what the tests reach; main.cpp alone makes the
# executable, in bin/.
function(qv_program target)
  cmake_parse_arguments(ARG "" "LIBRARY" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${ARG_LIBRARY} STATIC ${sources})
  target_include_directories(${ARG_LIBRARY} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_LIBRARY} PUBLIC ${ARG_LIBS})

  add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARY})
endfunction()
