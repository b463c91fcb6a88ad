# Module and test helpers shared by every module.
#
# A module is a folder with src/ (public classes), src/impl/ (implementation),
# optionally tests/ (Qt Test programs) and benchmarks/ (Google Benchmark programs).
# Each module becomes one static library named after its folder.

set(QM_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# Compile options for the project's own targets (never for third-party code).
function(qm_target_defaults target)
  target_compile_definitions(${target} PRIVATE
    QT_MESSAGELOGCONTEXT            # file, line and function in release builds too
    QT_NO_CAST_FROM_BYTEARRAY
    QT_USE_QSTRINGBUILDER
  )
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(QM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Ninja's autogen step does not notice files that a glob newly adds, so their
# moc files would be missing: when a target's file list changes, drop its
# autogen time stamp so that the step runs again.
function(qm_autogen_on_new_files target files)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  string(REPLACE ";" "\n" content "${files}")
  set(old_content "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old_content)
  endif()
  if(NOT old_content STREQUAL content)
    file(WRITE ${list_file} "${content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# Qt's test library without the absolute source and build folders that its
# CMake target compiles into every test: those would make a clone in another
# folder miss the compiler cache for every test source.
if(QM_BUILD_TESTS AND NOT TARGET qm_qt_test)
  add_library(qm_qt_test INTERFACE)
  target_link_libraries(qm_qt_test INTERFACE $<TARGET_FILE:Qt6::Test> Qt6::Core)
  get_target_property(qm_qt_test_includes Qt6::Test INTERFACE_INCLUDE_DIRECTORIES)
  target_include_directories(qm_qt_test SYSTEM INTERFACE ${qm_qt_test_includes})
  target_compile_definitions(qm_qt_test INTERFACE QT_TESTLIB_LIB QT_TESTCASE_BUILDDIR=".")
endif()

# Adds every direct child folder that has a CMakeLists.txt.
function(qm_add_child_directories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt
       AND NOT child MATCHES "^(build|third_party|\\.)")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# qm_add_module(<name> [OBJECT]
#   [PUBLIC_DEPS <targets...>]    linked publicly (used in public headers)
#   [PRIVATE_DEPS <targets...>]
#   [TEST_DEPS <targets...>]      extra libraries for this module's tests
#   [EXTRA_SOURCES <files...>])
# Sources are src/*.cpp, src/impl/*.cpp and src/**/*.cpp, plus src/<name>.qrc when present.
# OBJECT makes an object library: every program that links it gets all of its
# objects, so code that registers itself before main (a platform layer) is never
# dropped the way a static library drops objects nothing refers to.
function(qm_add_module name)
  cmake_parse_arguments(ARG "OBJECT" "" "PUBLIC_DEPS;PRIVATE_DEPS;TEST_DEPS;EXTRA_SOURCES" ${ARGN})
  set(kind STATIC)
  if(ARG_OBJECT)
    set(kind OBJECT)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/src/*.qrc)
  add_library(${name} ${kind} ${sources} ${ARG_EXTRA_SOURCES})
  qm_autogen_on_new_files(${name} "${sources}")
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  qm_target_defaults(${name})

  if(QM_BUILD_TESTS AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    qm_add_module_tests(${name} ${ARG_TEST_DEPS})
  endif()
  if(QM_BUILD_BENCHMARKS AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/benchmarks)
    file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/benchmarks/bench_*.cpp)
    foreach(bench IN LISTS benches)
      get_filename_component(bench_name ${bench} NAME_WE)
      add_executable(${bench_name} ${bench})
      target_link_libraries(${bench_name} PRIVATE ${name} benchmark::benchmark benchmark::benchmark_main)
      qm_target_defaults(${bench_name})
      set_property(GLOBAL APPEND PROPERTY QM_BENCHMARKS ${bench_name})
    endforeach()
  endif()
endfunction()

# Every tests/tst_*.cpp is one Qt Test program; tests/xtst_*.cpp need a real
# X server and run under xvfb-run. A test program may have helper sources
# tests/<test name>/*.cpp; fixtures live in tests/ and are found through the
# environment variable QM_TEST_SOURCE_DIR.
function(qm_add_module_tests module)
  file(GLOB tests CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/xtst_*.cpp)
  foreach(test IN LISTS tests)
    get_filename_component(test_name ${test} NAME_WE)
    set(labels "")
    if(test_name MATCHES "^xtst_")
      set(labels xserver)
    endif()
    qm_add_qt_test(${test_name} SOURCES ${test} LIBS ${module} ${ARGN} LABELS ${labels})
  endforeach()
endfunction()

# qm_add_qt_test(<name> SOURCES <files...> LIBS <targets...> [LABELS xserver])
# Registers a Qt Test program with CTest. Each run gets its own empty HOME and
# XDG folders; "xserver" tests run under xvfb-run, the others offscreen.
function(qm_add_qt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/${name}/*.cpp)
  add_executable(${name} ${ARG_SOURCES} ${helpers})
  qm_autogen_on_new_files(${name} "${ARG_SOURCES};${helpers}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qm_qt_test)
  # The shared fake servers and fixtures, wherever their folder sorts.
  target_link_libraries(${name} PRIVATE $<TARGET_NAME_IF_EXISTS:test_support>)
  qm_target_defaults(${name})
  set(mode offscreen)
  if("xserver" IN_LIST ARG_LABELS)
    set(mode xserver)
  endif()
  add_test(NAME ${name}
    COMMAND ${QM_CMAKE_DIR}/run-test.sh ${mode} $<TARGET_FILE:${name}>
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300
    ENVIRONMENT "QM_TEST_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}/tests")
endfunction()
