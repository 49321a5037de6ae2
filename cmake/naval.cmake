# Small helpers so that every folder owns its own CMakeLists.txt.

# Adds every subfolder of DIR that has a CMakeLists.txt, in name order; folders without one are
# searched further down, so tests/platform/net/CMakeLists.txt is found without a file in between.
function(naval_add_subdirectories dir)
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
    add_subdirectory(${dir})
    return()
  endif()
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/${dir}" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*")
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}")
      naval_add_subdirectories(${dir}/${child})
    endif()
  endforeach()
endfunction()

# naval_add_library(<target> [DEPS <targets...>] [SOURCES <files...>])
# Without SOURCES, takes every .cpp of the current folder. Include paths are rooted at the
# repository, so code includes "platform/net/codec.h".
function(naval_add_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# naval_add_test(<target> [SERIAL] [DEPS <targets...>] [SOURCES <files...>])
# A GoogleTest binary from every .cpp of the current folder; cases are registered with ctest.
# SERIAL runs its cases alone: for end-to-end runs whose wall-clock waits meet game time, which
# falls behind when every core is busy with other tests.
function(naval_add_test target)
  cmake_parse_arguments(ARG "SERIAL" "" "DEPS;SOURCES" ${ARGN})
  set(serial FALSE)
  if(ARG_SERIAL)
    set(serial TRUE)
  endif()
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    NAVAL_ASSETS_DIR="${NAVAL_ASSETS_DIR}"
    NAVAL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    NAVAL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120 RUN_SERIAL ${serial})
endfunction()
