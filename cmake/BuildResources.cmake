# What the build asks of the machine: the fastest linker it has, and Ninja job pools sized by the
# memory free at configure time, so that a full build on all cores never runs out of memory. A
# sanitizer link of the client takes about 2.6 GB; a dozen of them at once would not fit.

#   CLIENT_LINKER: auto (mold, then lld, then the compiler's default), mold, lld or default.
set(CLIENT_LINKER auto CACHE STRING "The linker: auto, mold, lld or default")
set_property(CACHE CLIENT_LINKER PROPERTY STRINGS auto mold lld default)

include(CheckLinkerFlag)

function(_client_choose_linker out)
    if(CLIENT_LINKER STREQUAL "default")
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    if(CLIENT_LINKER STREQUAL "auto")
        set(candidates mold lld)
    else()
        set(candidates ${CLIENT_LINKER})
    endif()
    foreach(linker IN LISTS candidates)
        find_program(_client_${linker}_program NAMES ${linker} ld.${linker})
        if(_client_${linker}_program)
            check_linker_flag(CXX -fuse-ld=${linker} _client_links_with_${linker})
            if(_client_links_with_${linker})
                set(${out} ${linker} PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    if(NOT CLIENT_LINKER STREQUAL "auto")
        message(FATAL_ERROR "CLIENT_LINKER=${CLIENT_LINKER}: that linker is not installed or not usable")
    endif()
    set(${out} "" PARENT_SCOPE)
endfunction()

_client_choose_linker(_client_linker)
if(_client_linker)
    add_link_options(-fuse-ld=${_client_linker})
    message(STATUS "Linking with ${_client_linker}")
else()
    message(STATUS "Linking with the compiler's default linker")
endif()

# The sanitizers' instrumented data carries one relocation per check; packing them keeps each
# library and executable a third smaller, which matters with many build folders on one disk. Some linkers pack
# without marking the binary as needing a loader that understands packed relocations, and such a
# binary does not start, so the packing is kept only where a packed program runs.
if(CLIENT_SANITIZE)
    set(_client_pack_options -Wl,-z,pack-relative-relocs)
    if(_client_linker)
        list(APPEND _client_pack_options -fuse-ld=${_client_linker})
    endif()
    file(WRITE ${CMAKE_BINARY_DIR}/CMakeFiles/client_pack_check.cpp "int main() { return 0; }\n")
    try_run(_client_packed_runs _client_packed_builds ${CMAKE_BINARY_DIR}/CMakeFiles/client_pack_check
        ${CMAKE_BINARY_DIR}/CMakeFiles/client_pack_check.cpp LINK_OPTIONS ${_client_pack_options})
    if(_client_packed_builds AND _client_packed_runs EQUAL 0)
        add_link_options(-Wl,-z,pack-relative-relocs)
        message(STATUS "Packing relative relocations")
    else()
        message(STATUS "Not packing relative relocations: a packed program does not run with this linker")
    endif()
endif()

# Memory one job takes at its peak, in MB: instrumented builds need about twice as much.
if(CLIENT_SANITIZE OR CLIENT_FUZZ)
    set(_client_compile_mb 900)
    set(_client_link_mb 2800)
else()
    set(_client_compile_mb 800)
    set(_client_link_mb 1500)
endif()

set(_client_free_mb 0)
if(EXISTS /proc/meminfo)
    file(STRINGS /proc/meminfo _client_meminfo REGEX "^MemAvailable:")
    if(_client_meminfo MATCHES "([0-9]+) kB")
        math(EXPR _client_free_mb "${CMAKE_MATCH_1} / 1024")
    endif()
endif()
cmake_host_system_information(RESULT _client_cores QUERY NUMBER_OF_LOGICAL_CORES)

if(_client_free_mb GREATER 0)
    # Links get two fifths of the free memory, compiles what remains beside the links.
    math(EXPR _client_link_jobs "${_client_free_mb} * 2 / 5 / ${_client_link_mb}")
    math(EXPR _client_compile_jobs
        "(${_client_free_mb} - ${_client_link_jobs} * ${_client_link_mb}) / ${_client_compile_mb}")
else()
    set(_client_link_jobs 2)
    set(_client_compile_jobs ${_client_cores})
endif()
if(_client_link_jobs LESS 1)
    set(_client_link_jobs 1)
endif()
if(_client_compile_jobs LESS 1)
    set(_client_compile_jobs 1)
endif()
if(_client_compile_jobs GREATER _client_cores)
    set(_client_compile_jobs ${_client_cores})
endif()

set(CLIENT_LINK_JOBS 0 CACHE STRING "Links run at once (0: sized by the memory free at configure time)")
set(CLIENT_COMPILE_JOBS 0 CACHE STRING "Compiles run at once (0: sized by the memory free at configure time)")
if(NOT CLIENT_LINK_JOBS EQUAL 0)
    set(_client_link_jobs ${CLIENT_LINK_JOBS})
endif()
if(NOT CLIENT_COMPILE_JOBS EQUAL 0)
    set(_client_compile_jobs ${CLIENT_COMPILE_JOBS})
endif()

if(CMAKE_GENERATOR MATCHES "Ninja")
    set_property(GLOBAL APPEND PROPERTY JOB_POOLS
        client_link=${_client_link_jobs} client_compile=${_client_compile_jobs})
    set(CMAKE_JOB_POOL_LINK client_link)
    set(CMAKE_JOB_POOL_COMPILE client_compile)
    message(STATUS "Job pools: ${_client_compile_jobs} compiles and ${_client_link_jobs} links at once "
        "(${_client_free_mb} MB free)")
endif()
