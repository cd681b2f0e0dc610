# Bundles built from fixture folders at build time (bundles are never committed).
#
#   client_bundle(<name> DIR <folder below the source root>)
#
# packs the folder into ${CMAKE_BINARY_DIR}/bundles/<name>.bundle (the name without ".bundle", as
# the asset loader names bundles) and adds the target bundle_<name> that builds it. Depend on
# bundle_<name> from whatever reads the file; CLIENT_BUNDLE_DIR is that folder. Declaring the same
# bundle again (tests and the realm both need the fixture bundles) reuses the first declaration.
set(CLIENT_BUNDLE_DIR ${CMAKE_BINARY_DIR}/bundles CACHE INTERNAL "Folder of the bundles built from fixtures")

function(client_bundle name)
    cmake_parse_arguments(ARG "" "DIR" "" ${ARGN})
    if(NOT ARG_DIR)
        message(FATAL_ERROR "client_bundle(${name}): DIR is required")
    endif()
    if(TARGET bundle_${name})
        return()
    endif()
    set(folder ${PROJECT_SOURCE_DIR}/${ARG_DIR})
    set(output ${CLIENT_BUNDLE_DIR}/${name}.bundle)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CLIENT_BUNDLE_DIR}
        COMMAND bundle_pack ${output} ${folder}
        DEPENDS bundle_pack ${inputs}
        COMMENT "Packing ${ARG_DIR} into ${name}.bundle"
        VERBATIM)
    add_custom_target(bundle_${name} ALL DEPENDS ${output})
endfunction()
