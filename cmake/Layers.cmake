# The layers of the tree: every library target of ours says which folder it is and which of our
# targets it builds on. Configure fails on a cycle among them, and the test include_layers fails on
# an #include that reaches a folder its target does not build on, so that the picture in the README
# stays true as the tree grows.

#   client_layer(<target> DIR <folder> [DEPS <targets and libraries>...])
function(client_layer target)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY CLIENT_LAYER_TARGETS ${target})
    set_property(GLOBAL PROPERTY CLIENT_LAYER_DIR_${target} ${ARG_DIR})
    set_property(GLOBAL PROPERTY CLIENT_LAYER_DEPS_${target} ${ARG_DEPS})
endfunction()

# Our targets among the dependencies of `target` (libraries from outside are not layers).
function(_client_layer_children target out)
    get_property(all GLOBAL PROPERTY CLIENT_LAYER_TARGETS)
    get_property(deps GLOBAL PROPERTY CLIENT_LAYER_DEPS_${target})
    set(children)
    foreach(dep IN LISTS deps)
        if(dep IN_LIST all)
            list(APPEND children ${dep})
        endif()
    endforeach()
    set(${out} ${children} PARENT_SCOPE)
endfunction()

# Depth-first walk; `path` is the chain of targets being visited, so meeting one of them again
# is a cycle, reported with the whole chain.
function(_client_layer_visit target path)
    get_property(done GLOBAL PROPERTY CLIENT_LAYER_CLOSED_${target} SET)
    if(done)
        return()
    endif()
    if(target IN_LIST path)
        list(APPEND path ${target})
        list(JOIN path " -> " chain)
        message(FATAL_ERROR "The target graph has a cycle: ${chain}")
    endif()
    list(APPEND path ${target})
    _client_layer_children(${target} children)
    set(closure ${children})
    foreach(child IN LISTS children)
        _client_layer_visit(${child} "${path}")
        get_property(below GLOBAL PROPERTY CLIENT_LAYER_CLOSED_${child})
        list(APPEND closure ${below})
    endforeach()
    list(REMOVE_DUPLICATES closure)
    set_property(GLOBAL PROPERTY CLIENT_LAYER_CLOSED_${target} "${closure}")
endfunction()

# Checks the graph and writes, for the include test, each folder with the folders it may include.
function(client_check_layers)
    get_property(all GLOBAL PROPERTY CLIENT_LAYER_TARGETS)
    set(map "")
    foreach(target IN LISTS all)
        _client_layer_visit(${target} "")
    endforeach()
    foreach(target IN LISTS all)
        get_property(dir GLOBAL PROPERTY CLIENT_LAYER_DIR_${target})
        get_property(closure GLOBAL PROPERTY CLIENT_LAYER_CLOSED_${target})
        set(allowed ${dir})
        foreach(below IN LISTS closure)
            get_property(belowDir GLOBAL PROPERTY CLIENT_LAYER_DIR_${below})
            list(APPEND allowed ${belowDir})
        endforeach()
        list(JOIN allowed "," allowedText)
        string(APPEND map "${dir}=${allowedText}\n")
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${map}")
    if(CLIENT_TESTS)
        add_test(NAME include_layers
                 COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DMAP=${CMAKE_BINARY_DIR}/layers.txt
                         -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
        # The checks themselves, on a tree made to break them.
        set(stray ${PROJECT_SOURCE_DIR}/fixtures/layers/stray)
        add_test(NAME include_layers_see_a_stray_include
                 COMMAND ${CMAKE_COMMAND} -DROOT=${stray} -DMAP=${stray}/layers.txt
                         -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
        set_tests_properties(include_layers_see_a_stray_include PROPERTIES PASS_REGULAR_EXPRESSION
            "src/low/Low.h: includes \"high/High.h\" of src/high, which src/low does not build on")
        add_test(NAME target_layers_see_a_cycle
                 COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}
                         -P ${PROJECT_SOURCE_DIR}/fixtures/layers/Cycle.cmake
                 WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/layer-check)
        file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/layer-check)
        set_tests_properties(target_layers_see_a_cycle PROPERTIES PASS_REGULAR_EXPRESSION
            "The target graph has a cycle: low -> high -> low")
    endif()
endfunction()
