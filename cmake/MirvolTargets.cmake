# mirvol_library(<target> DIR <folder> [DEPS ...] [EXCLUDE_UI | ONLY_UI])
#
# Builds every .cpp below <folder> (except *_test.cpp and *_main.cpp) into a
# static library and every *_test.cpp into one GoogleTest binary registered
# with ctest. New files are picked up without touching any CMakeLists.txt.
# A folder without sources yet becomes an interface library, so dependents
# can already name it.
function(mirvol_library target)
  cmake_parse_arguments(ARG "EXCLUDE_UI;ONLY_UI" "DIR" "DEPS" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/${ARG_DIR})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER all EXCLUDE REGEX "/program/")
  if(ARG_EXCLUDE_UI)
    list(FILTER all EXCLUDE REGEX "/ui/")
  elseif(ARG_ONLY_UI)
    list(FILTER all INCLUDE REGEX "/ui/")
  endif()
  set(tests ${all})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  set(sources ${all})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")

  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()

  if(ARG_ONLY_UI AND sources)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()

  if(tests)
    add_executable(${target}_tests ${tests})
    if(ARG_ONLY_UI)
      set_target_properties(${target}_tests PROPERTIES AUTOMOC ON)
    endif()
    target_link_libraries(${target}_tests PRIVATE ${target} GTest::gmock GTest::gtest_main)
    if(NOT target STREQUAL tivask_testing)
      target_link_libraries(${target}_tests PRIVATE tivask_testing)
    endif()
    target_compile_definitions(${target}_tests PRIVATE
      MIRVOL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" MIRVOL_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${target}_tests DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
