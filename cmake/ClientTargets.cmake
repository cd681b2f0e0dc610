include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# Every test executable links most of the client. Linked statically, a sanitizer build holds a
# hundred copies of it, each a few hundred MB; shared, it holds one.
if(CLIENT_SHARED_LIBS)
    set(CLIENT_LIBRARY_KIND SHARED)
else()
    set(CLIENT_LIBRARY_KIND STATIC)
endif()

# The client's libraries compile their files in batches (CLIENT_UNITY, CMakeLists.txt). Every
# library target calls this, the ones that name their sources themselves too. A file that cannot
# share a batch gets SKIP_UNITY_BUILD_INCLUSION in its folder's CMakeLists.txt, with the reason.
function(client_unity target)
    if(CLIENT_UNITY)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${CLIENT_UNITY_BATCH})
        # g++ takes a type of a file's anonymous namespace, used by a class of the same file, for one
        # a header gives to every includer; in a batch every file is an included one.
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
endfunction()

# One library target per subsystem or host-service folder. The sources are the folder's .cpp files,
# sub-folders included, so a file added to a folder needs no edit here.
#
#   client_library(<target> DIR <folder> [DEPS <targets and libraries>...])
function(client_library target)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    client_layer(${target} DIR ${ARG_DIR} DEPS ${ARG_DEPS})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
    if(sources)
        add_library(${target} ${CLIENT_LIBRARY_KIND} ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
        client_unity(${target})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# The suite's temporary folder: every test sees it as TMPDIR, so that what a test leaves behind
# goes with the folder at the end of the run instead of piling up in the user's $TMPDIR.
set(CLIENT_TEST_TMPDIR ${CMAKE_BINARY_DIR}/test-tmp)

# The optimisation of the tests' own files (CLIENT_OPTIMIZE_TESTS, CMakeLists.txt): after the
# build type's flags, so that this level wins.
function(client_test_level target)
    if(NOT CLIENT_OPTIMIZE_TESTS)
        target_compile_options(${target} PRIVATE
            $<$<AND:$<NOT:$<CONFIG:Debug>>,$<CXX_COMPILER_ID:GNU>>:-Og>
            $<$<AND:$<NOT:$<CONFIG:Debug>>,$<CXX_COMPILER_ID:Clang>>:-O0>)
    endif()
endfunction()

# One GoogleTest executable per tested folder; every test runs as its own CTest case (and process),
# so singletons start fresh in each.
#
#   client_tests(<name> DIR <tests folder> DEPS <targets>...)
function(client_tests name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
    # A sub-folder with a CMakeLists.txt of its own declares its own test executable.
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*/CMakeLists.txt)
    foreach(own_list IN LISTS own_lists)
        get_filename_component(own_dir ${own_list} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${own_dir}/")
    endforeach()
    if(NOT sources)
        return()
    endif()
    # Each test process keeps its temporary files in a folder of its own (tests/support/).
    if(NOT TARGET test_process_folder)
        add_library(test_process_folder OBJECT ${PROJECT_SOURCE_DIR}/tests/support/ProcessTempFolder.cpp)
        client_test_level(test_process_folder)
        if(CLIENT_PCH_TESTS)
            # The one header every test executable reuses (CMakeLists.txt says why). The compilers
            # take it only where it was built with the same optimisation, position-independence
            # and definitions of the macros it saw, so this target compiles as a test does: its
            # level, GoogleTest's definitions, and no test-specific macro. The client's own most
            # included headers (host/scene, host/widgets) were tried in it too and saved nothing.
            target_link_libraries(test_process_folder PRIVATE GTest::gtest)
            target_precompile_headers(test_process_folder PRIVATE
                <gtest/gtest.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
                <algorithm> <any> <array> <atomic> <chrono> <cmath> <cstdint> <filesystem> <fstream>
                <functional> <limits> <map> <memory> <mutex> <optional> <set> <sstream> <stdexcept>
                <string> <string_view> <thread> <unordered_map> <utility> <vector>)
        endif()
    endif()
    add_executable(test_${name} ${sources})
    target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test_${name} PRIVATE test_process_folder ${ARG_DEPS} GTest::gtest GTest::gmock
        GTest::gtest_main)
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(CLIENT_UNITY_TESTS)
        set_target_properties(test_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
    client_test_level(test_${name})
    if(CLIENT_PCH_TESTS)
        target_precompile_headers(test_${name} REUSE_FROM test_process_folder)
    endif()
    target_compile_definitions(test_${name} PRIVATE
        CLIENT_SOURCE_DIR="${PROJECT_SOURCE_DIR}" CLIENT_BINARY_DIR="${CMAKE_BINARY_DIR}")
    # Each test's temporary files go to the suite's own folder (tests/CMakeLists.txt).
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 120 ENVIRONMENT "TMPDIR=${CLIENT_TEST_TMPDIR}"
        FIXTURES_REQUIRED client_test_tmpdir)
endfunction()

#   client_bench(<name> SOURCES <files> DEPS <targets>...)
function(client_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(bench_${name} ${ARG_SOURCES})
    target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
    set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# libFuzzer targets; the test script runs each for a bounded number of inputs over its seeds.
#
#   client_fuzz(<name> SOURCES <files> DEPS <targets>...)
function(client_fuzz name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(fuzz_${name} ${ARG_SOURCES})
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()

# Adds every immediate sub-folder that has a CMakeLists.txt, so a new subsystem or service folder
# joins the build by existing.
macro(client_add_subdirs)
    file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT _children)
    foreach(_child IN LISTS _children)
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
            add_subdirectory(${_child})
        endif()
    endforeach()
endmacro()
