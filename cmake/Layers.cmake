# Layer rules: a target of a lower layer may link only what its layer allows. The check runs at the
# end of the configuration, once every target_link_libraries call has been made, and refuses to
# configure when a layer links anything else.

function(_yh_check_layer_links target)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(links ${target} ${property})
        if(NOT links)
            continue()
        endif()
        foreach(link IN LISTS links)
            if(NOT link IN_LIST ARGN)
                message(FATAL_ERROR
                    "Target '${target}' may link only: ${ARGN}; it links '${link}'. "
                    "Move the code that needs '${link}' to a higher layer.")
            endif()
        endforeach()
    endforeach()
endfunction()

# yh_restrict_links(target ALLOWED...): `target` may link the ALLOWED targets and nothing else.
function(yh_restrict_links target)
    # A deferred call expands its arguments when it runs, so the values are written into it now.
    string(JOIN " " allowed ${ARGN})
    cmake_language(EVAL CODE
        "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL _yh_check_layer_links ${target} ${allowed})")
endfunction()
